#include "Application.h"

#include "platform/ExceptionBox.h"

#include <stdexcept>

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // The title: the caption of the error box. Not a display name, which Qt would add to
    // every window caption.
    setApplicationName(QStringLiteral("pokopon"));
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        pokopon::ShowException(error, activeWindow());
    } catch (...) {
        pokopon::ShowException(std::runtime_error("unknown error"), activeWindow());
    }
    return false;
}
