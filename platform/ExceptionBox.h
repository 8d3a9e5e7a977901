#pragma once

#include <exception>

class QWidget;

namespace pokopon {

// The application's standard error box for an exception that escaped a handler: a modal box
// with the critical icon, one OK button, the application name as caption and the exception's
// message, to which a full stop is added when its last character sorts above '.'. Returns when
// the player has closed it; timers keep running meanwhile.
void ShowException(const std::exception& error, QWidget* parent = nullptr);

// Runs one event handler and shows what it throws in the error box. The exception stops here,
// inside the handler's own frame: unwinding through the toolkit's event dispatch would leave its
// bookkeeping half done.
template <class Handler> void RunHandler(QWidget* parent, Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowException(error, parent);
    }
}

} // namespace pokopon
