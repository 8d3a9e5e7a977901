// minimal-window: the yardstick for the game's start-up and memory. The least a Qt Widgets program
// does to put a window on the screen: an application, one plain window filling the work area as
// the game's does, shown, painted once. Prints what it measured as startup-probe does.
//
//   minimal-window <launch time as EPOCHREALTIME>
#include "FirstPaint.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv) {
    const double launchedAt = probe::LaunchedAt(argc, argv);
    probe::Mark("main", launchedAt);
    QApplication app(argc, argv);
    probe::Mark("app", launchedAt);
    QWidget window;
    window.setGeometry(window.screen()->availableGeometry());
    probe::Mark("window", launchedAt);
    const probe::FirstPaint watch(window, [launchedAt] {
        probe::Mark("painted", launchedAt);
        probe::PrintMemoryAndEndLine();
        QCoreApplication::exit(0);
    });
    window.show();
    probe::Mark("shown", launchedAt);
    return app.exec();
}
