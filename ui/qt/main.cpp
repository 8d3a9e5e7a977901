/*
 * Starts the program: it checks the display, creates the application and its window, and runs the
 * event loop.
 */
#include "Application.h"
#include "Desktop.h"
#include "Unit3.h"
#include "platform/ExceptionBox.h"

#include <QIcon>

#include <cstdio>
#include <stdexcept>

int main(int argc, char** argv) {
    if (const std::optional<std::string> problem = pokopon::DisplayProblem(argc, argv)) {
        std::fprintf(stderr, "%s\n", problem->c_str());
        return 1;
    }
    Application app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/pokopon.png")));
    try {
        // Inside the try, so that a failing constructor is shown and the window is destroyed
        // before app.
        TForm1 Form1;
        Form1.show();
        pokopon::WarnWhenLettersCannotBeShown();
        app.exec();
    } catch (const std::exception& error) {
        pokopon::ShowException(error);
    }
    return 0;
}
