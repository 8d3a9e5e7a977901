// A whole round in the real window on a real desktop, its keys typed on the desktop's own keyboard
// by another program, as a player's would come: through the compositor or the X server, to the
// window that has the keyboard focus. Run by the desktop lanes, which name the typing program in
// POKOPON_TEST_TYPER (a command line to which the keys are added as one argument) and may name a
// screenshot program in POKOPON_TEST_CAMERA (a command line to which a file name is added) and a
// folder for its pictures in POKOPON_TEST_SHOTS; without a typer the test skips.
#include "FormFixture.h"
#include "simulation/KeyFor.h"

#include <QDir>
#include <QProcess>

#include <cctype>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace pokopon::testing {
namespace {

QStringList CommandLine(const char* variable) {
    return QString::fromLocal8Bit(qgetenv(variable)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Runs `command` with `argument` added and waits for it, the window handling its events meanwhile.
bool RunToTheEnd(QStringList command, const QString& argument) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    const QString program = command.takeFirst();
    process.start(program, command << argument);
    return WaitFor([&] { return process.state() == QProcess::NotRunning; }, 20000) &&
           process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The screen as it is now, where the lane takes pictures.
void TakeShot(const char* name) {
    const QStringList camera = CommandLine("POKOPON_TEST_CAMERA");
    const QString shots = QString::fromLocal8Bit(qgetenv("POKOPON_TEST_SHOTS"));
    if (camera.isEmpty() || shots.isEmpty()) {
        return;
    }
    // The compositor shows what the window has just presented at its next frame.
    QTest::qWait(300);
    EXPECT_TRUE(RunToTheEnd(camera, QDir(shots).filePath(QString::fromLatin1(name) + ".png"))) << name;
}

// The size the desktop gives the window stays the same for a while: a tiling compositor sizes it
// again after it has shown.
bool SizeSettles(const QWidget& area) {
    QSize last;
    int sameFor = 0;
    return WaitFor(
        [&] {
            QTest::qWait(100);
            sameFor = area.size() == last ? sameFor + 1 : 0;
            last = area.size();
            return sameFor >= 5;
        },
        10000);
}

// Four moles of F, G, H and J for ten seconds. While the play phase has more than three seconds to
// go, the letters that the moles show are typed, a few at a time, each batch only after the one
// before has gone; some come after their mole has gone and miss. Every key counts once, as a point
// or as a miss, and the results board says so.
TEST(OnTheDesktop, ARoundTypedOnTheDesktopsKeyboardEndsWithResultsThatAddUpToTheKeysSent) {
    const QStringList typer = CommandLine("POKOPON_TEST_TYPER");
    if (typer.isEmpty()) {
        GTEST_SKIP() << "POKOPON_TEST_TYPER names no program that types on the desktop";
    }
    TForm1 form;
    const FormWidgets& ui = form.Controls();
    GameState& s = form.State();
    form.show();
    ASSERT_TRUE(WaitFor([&] { return form.Field().GrImage().Width() > 0; }, 10000));
    ASSERT_TRUE(WaitFor([&] { return QGuiApplication::focusWindow() == form.windowHandle(); }, 10000))
        << "the window never got the keyboard focus";
    ASSERT_TRUE(SizeSettles(*ui.ClientArea));
    TakeShot("start");

    ui.SetteiMenu->trigger();
    ui.RadioItems[0]->setChecked(true);
    ui.PokCountEdit->setText(QStringLiteral("4"));
    ui.LimitTimeEdit->setText(QStringLiteral("10"));
    ui.SetteiButton->click();
    ASSERT_EQ(s.PokCount, 4);
    ui.StartMenu->trigger();
    // The countdown starts with the play phase's first second.
    ASSERT_TRUE(WaitFor([&] { return s.Phase == PhasePlay && s.RestTime > 0; }, 30000));
    bool played = false;
    int sent = 0;
    while (s.Phase == PhasePlay && s.RestTime > 3) {
        std::string keys;
        for (int i = 0; i < s.PokCount; ++i) {
            if (const unsigned key = KeyFor(s.Slot(i).Text); key != 0) {
                keys += static_cast<char>(std::tolower(static_cast<int>(key)));
            }
        }
        if (keys.empty()) {
            QTest::qWait(50);
            continue;
        }
        if (!played) {
            TakeShot("play");
            played = true;
        }
        ASSERT_TRUE(RunToTheEnd(typer, QString::fromStdString(keys))) << "typing " << keys;
        sent += static_cast<int>(keys.size());
    }
    ASSERT_TRUE(WaitFor([&] { return ui.KokubanE->isVisible(); }, 30000)) << "no results board";
    // Keys still on their way arrive before the board: the last batch was typed seconds before.
    TakeShot("results");
    std::printf("results: %d points + %d misses, %d keys sent\n", s.Points, s.MissTouches, sent);
    EXPECT_GT(sent, 0);
    EXPECT_GT(s.Points, 0) << "a typed letter whacks its mole";
    EXPECT_EQ(s.Points + s.MissTouches, sent);
    EXPECT_EQ(ui.SeisekiData->text(), QString::number(s.Points) + QStringLiteral("ポイント"));
    EXPECT_EQ(ui.MisstouchData->text(), QString::number(s.MissTouches) + QStringLiteral("回"));
}

} // namespace
} // namespace pokopon::testing
