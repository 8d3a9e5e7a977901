#pragma once

#include <QApplication>

// The application object. An exception that escapes a handler is shown in the standard error box
// and the event loop goes on, because Qt does not carry exceptions through its loop.
class Application : public QApplication {
  public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
