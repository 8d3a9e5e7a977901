#include "Application.h"
#include "Desktop.h"
#include "Unit3.h"
#include "platform/ExceptionBox.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <stdexcept>

namespace {

// Started with standard input, output or error closed, the process would hand those numbers to the
// first files it opens, the X connection among them, and a line written to stderr would land in
// one of those. Each closed one is opened on /dev/null: open takes the lowest free number, and the
// lower ones are open by then.
void OpenClosedStandardStreams() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            open("/dev/null", O_RDWR);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    OpenClosedStandardStreams();
    pokopon::DisplayHold display;
    if (const std::optional<std::string> problem = pokopon::DisplayProblem(argc, argv, display)) {
        std::fprintf(stderr, "%s\n", problem->c_str());
        return 1;
    }
    Application app(argc, argv);
    display.Release();
    // The icon at each size the build compiled in (ui/qt/CMakeLists.txt).
    QIcon icon;
    for (const QFileInfo& file : QDir(QStringLiteral(":/icons")).entryInfoList(QDir::Files)) {
        icon.addFile(file.filePath());
    }
    app.setWindowIcon(icon);
    try {
        TForm1 Form1;
        Form1.show();
        const pokopon::EndWhenDestroyedFromOutside watch(Form1);
        pokopon::WarnWhenLettersCannotBeShown();
        app.exec();
    } catch (const std::exception& error) {
        pokopon::ShowException(error);
    }
    return 0;
}
