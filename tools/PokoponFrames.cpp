// pokopon-frames: plays a seeded game without a screen, with the real drawing, and writes the
// visible playfield as PNG at the chosen Timer1 ticks, to look at what the game draws.
#include "core/GameState.h"
#include "platform/qt/QtSurface.h"
#include "simulation/KeyFor.h"
#include "simulation/OffscreenWindow.h"
#include "simulation/SimulatedClock.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

// A phase without a case of its own comes back as "idle", so a new phase would print as idle until
// it is added here.
const char* PhaseName(int phase) {
    switch (phase) {
    case pokopon::PhaseGreeting:
        return "greeting";
    case pokopon::PhaseOpening:
        return "opening";
    case pokopon::PhaseSweep:
        return "sweep";
    case pokopon::PhasePlay:
        return "play";
    default:
        return "idle";
    }
}

// Leaves through std::exit, so objects local to main are not destroyed. Being noreturn, it lets
// callers use a parsed value after the check without an else branch.
[[noreturn]] void Fail(const QString& message) {
    std::fprintf(stderr, "pokopon-frames: %s\n", qPrintable(message));
    std::exit(2);
}

// Both bounds are accepted. The ok flag is needed because toInt gives 0 for text it cannot read,
// and 0 is a valid value for some options, such as the seed.
int IntOption(const QCommandLineParser& parser, const QString& name, int low, int high) {
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (!ok || value < low || value > high) {
        Fail(QStringLiteral("--%1 wants a whole number from %2 to %3").arg(name).arg(low).arg(high));
    }
    return value;
}

} // namespace

int main(int argc, char** argv) {
    // The platform plugin is chosen when QGuiApplication is constructed, so this has to come
    // first. A value already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Plays a seeded game without a screen and writes the visible playfield as PNG at chosen ticks.");
    parser.addHelpOption();
    parser.addOptions({
        {"width", "Playfield width in pixels.", "pixels", "1280"},
        {"height", "Playfield height in pixels.", "pixels", "720"},
        {"scale",
         "Device pixels per pixel of the form (1, 1.25, 1.5, 2...); width and height stay the form's.",
         "ratio", "1"},
        {"seed", "Seed of the random generator.", "number", "1"},
        {"moles", "Moles in the game (4 to 12).", "count", "8"},
        {"kind", "Character set (0 to 6).", "index", "4"},
        {"time", "Length of play in seconds (10 to 60).", "seconds", "30"},
        {"whack-every", "Whack a mole every this many play ticks; 0 never.", "ticks", "25"},
        {"ticks", "Comma-separated Timer1 ticks to write, counted from the start.", "list", "1"},
        {"out", "Folder for the PNG files.", "folder", "."},
    });
    parser.process(app);

    // The set drops repeats and sorts: "5,1,5" becomes 1 and 5. Each tick is removed once it is
    // reached, so what remains after the game was never reached.
    std::set<std::int64_t> wanted;
    for (const QString& item : parser.value("ticks").split(',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qlonglong tick = item.trimmed().toLongLong(&ok);
        if (!ok || tick < 1) {
            Fail(QStringLiteral("--ticks wants positive whole numbers, not '%1'").arg(item));
        }
        wanted.insert(tick);
    }
    const QDir out(parser.value("out"));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        Fail(QStringLiteral("cannot make the folder %1").arg(out.path()));
    }

    pokopon::GameState s;
    // The upper bound is the largest int, so the cast to unsigned keeps the value.
    s.Rng.Seed(static_cast<std::uint32_t>(IntOption(parser, "seed", 0, 0x7FFFFFFF)));
    s.PokCount = IntOption(parser, "moles", 4, 12);
    s.LimitTime = IntOption(parser, "time", 10, 60);
    bool scaleOk = false;
    const double ratio = parser.value("scale").toDouble(&scaleOk);
    if (!scaleOk || ratio < 0.25 || ratio > 8) {
        Fail(QStringLiteral("--scale wants a ratio from 0.25 to 8"));
    }
    pokopon::OffscreenWindow window(s, IntOption(parser, "width", 650, 16384),
                                    IntOption(parser, "height", 650, 16384), {},
                                    pokopon::Scale::FromRatio(ratio));
    window.ItemIndex = IntOption(parser, "kind", 0, 6);
    pokopon::SimulatedClock clock(s, window.Ops());

    // Now and then the player whacks the first mole that shows a letter; frames are written after
    // the chosen Timer1 ticks.
    const int whackEvery = IntOption(parser, "whack-every", 0, 100000);
    std::int64_t playTicks = 0;
    std::int64_t lastTick = 0;
    bool writeFailed = false;
    // Runs inside PlayGame and holds the locals above by reference. It is also called after events
    // that are not Timer1 ticks, so an unchanged tick count means there is nothing to do; without
    // that check one tick could be counted twice towards the next whack.
    clock.AfterEvent = [&](pokopon::SimulatedClock& c) {
        if (c.Timer1Ticks == lastTick) {
            return;
        }
        lastTick = c.Timer1Ticks;
        // The order of the tests matters: only ticks in the play phase are counted, and an
        // interval of 0 never reaches the remainder. With 25, whacks fall on play ticks 25, 50,
        // 75; if no mole shows a letter then, that turn is skipped.
        if (s.Phase == pokopon::PhasePlay && whackEvery > 0 && ++playTicks % whackEvery == 0) {
            for (int i = 0; i < s.PokCount; ++i) {
                if (!s.Slot(i).Text.empty()) {
                    c.PressAt(c.Now(), pokopon::KeyFor(s.Slot(i).Text));
                    break;
                }
            }
        }
        // erase returns 0 for a tick that was not asked for.
        if (wanted.erase(lastTick) == 0) {
            return;
        }
        // Padding to five digits keeps the files in tick order by name: tick 7 gives
        // frame-00007.png.
        const QString file = out.filePath(QStringLiteral("frame-%1.png").arg(lastTick, 5, 10, QChar('0')));
        if (!pokopon::ImageOf(window.Field().DispImage().PlatformSurface()).save(file)) {
            std::fprintf(stderr, "pokopon-frames: cannot write %s\n", qPrintable(file));
            writeFailed = true;
        }
        std::printf("tick %lld %s points %d misses %d -> %s\n", static_cast<long long>(lastTick),
                    PhaseName(s.Phase), s.Points, s.MissTouches, qPrintable(file));
    };
    clock.PlayGame();
    // A failed write takes precedence over ticks that were not reached.
    if (writeFailed) {
        return 2;
    }
    // The first element is the smallest tick left: with 30 and 900 wanted and a game ending at
    // 800, it names 900, and the frame for 30 has already been handled.
    if (!wanted.empty()) {
        std::fprintf(stderr, "pokopon-frames: the game ended at tick %lld, before tick %lld\n",
                     static_cast<long long>(lastTick), static_cast<long long>(*wanted.begin()));
        return 1;
    }
    return 0;
}
