// minimal-window: the yardstick for the game's start-up and memory. The least a Qt Widgets program
// does to put a window on the screen: an application, one plain window, full-screen as the game's
// is where no window manager runs, shown, painted once. Prints what it measured as startup-probe
// does, then stays a moment, so that a watcher from outside sees the window too.
//
//   minimal-window <launch time as EPOCHREALTIME>
#include "FirstPaint.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

int main(int argc, char** argv) {
    const double launchedAt = probe::LaunchedAt(argc, argv);
    probe::Mark("main", launchedAt);
    QApplication app(argc, argv);
    probe::Mark("app", launchedAt);
    QWidget window;
    // The geometry, for where no window manager runs to act on the full-screen state.
    window.setGeometry(window.screen()->geometry());
    probe::Mark("window", launchedAt);
    const probe::FirstPaint watch(window, [launchedAt] {
        probe::Mark("painted", launchedAt);
        probe::PrintMemoryAndEndLine();
        QTimer::singleShot(1000, [] { QCoreApplication::exit(0); });
    });
    window.showFullScreen();
    probe::Mark("shown", launchedAt);
    return app.exec();
}
