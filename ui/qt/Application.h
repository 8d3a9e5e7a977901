#pragma once

#include "MapExposure.h"

#include <QApplication>

// The application object. The window's handlers stop their own exceptions; anything that still
// escapes an event is shown in the standard error box here and the event loop goes on, because Qt
// does not carry exceptions through its loop.
class Application : public QApplication {
  public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

  private:
    MapExposureFilter mapExposures_;
};
