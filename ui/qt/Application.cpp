#include "Application.h"

#include "platform/ExceptionBox.h"
#include "platform/MessageBoxes.h"

#include <stdexcept>

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // The title: the caption of the error box. Not a display name, which Qt would add to
    // every window caption.
    setApplicationName(QString::fromUtf8(pokopon::ApplicationTitle));
    installNativeEventFilter(&mapExposures_);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        pokopon::ShowException(error);
    } catch (...) {
        pokopon::ShowException(std::runtime_error("unknown error"));
    }
    return false;
}
