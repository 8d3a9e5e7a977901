// startup-probe: the game's start-up and memory, measured as minimal-window measures its own.
// Builds and shows the window as the game's main() does and takes the time of the first paint of
// the playfield; then plays one short game with twelve moles through the window's handlers,
// whacking a mole every so often, and reads the peak resident memory once the results are up.
// With --first-paint-only it reads the memory and ends at the first paint: the start-up alone,
// for a profiler.
//
//   startup-probe <launch time as EPOCHREALTIME> [--first-paint-only]
#include "FirstPaint.h"

#include "simulation/KeyFor.h"
#include "ui/qt/Application.h"
#include "ui/qt/Unit3.h"

#include <QTimer>

#include <string_view>

namespace {

using namespace pokopon;

constexpr int WhackEveryMs = 150;

void StartShortGame(TForm1& form) {
    form.Logic().MenuClick(pokopon::Menu::SetteiMenu);
    form.Controls().PokCountEdit->setText(QStringLiteral("12"));
    form.Controls().LimitTimeEdit->setText(QStringLiteral("10"));
    form.Logic().ButtonClick(pokopon::Button::SetteiButton);
    form.Logic().MenuClick(pokopon::Menu::StartMenu);
}

void WhackFirstShown(TForm1& form) {
    GameState& s = form.State();
    for (int i = 0; i < s.PokCount; ++i) {
        if (!s.Slot(i).Text.empty()) {
            form.Logic().FormKeyDown(static_cast<std::uint16_t>(KeyFor(s.Slot(i).Text)));
            return;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    const double launchedAt = probe::LaunchedAt(argc, argv);
    const bool firstPaintOnly = argc > 2 && std::string_view(argv[2]) == "--first-paint-only";
    probe::Mark("main", launchedAt);
    Application app(argc, argv);
    probe::Mark("app", launchedAt);
    TForm1 form;
    probe::Mark("window", launchedAt);
    QTimer player;
    QObject::connect(&player, &QTimer::timeout, [&form] {
        if (form.State().Phase == PhaseIdle) {
            probe::PrintMemoryAndEndLine();
            QCoreApplication::exit(0); // not quit(), which would ask the window to close
        } else if (form.State().Phase == PhasePlay) {
            WhackFirstShown(form);
        }
    });
    const probe::FirstPaint watch(*form.Controls().DispImage, [&] {
        probe::Mark("painted", launchedAt);
        if (firstPaintOnly) {
            probe::PrintMemoryAndEndLine();
            QCoreApplication::exit(0);
            return;
        }
        StartShortGame(form);
        player.start(WhackEveryMs);
    });
    form.show();
    probe::Mark("shown", launchedAt);
    return app.exec();
}
