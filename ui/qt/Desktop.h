#pragma once

#include <QAbstractNativeEventFilter>

#include <optional>
#include <string>

class QWidget;

namespace pokopon {

// Why the game cannot show itself where Qt would start it, as one line for the player: no Wayland
// compositor answers and the X display is missing or cannot show it. Nothing when a compositor
// answers or the X display serves, or when Qt will start on another platform, which reports for
// itself. Asked before the application object exists: Qt aborts when it finds no display. Where
// no compositor answers but the X display serves, Qt is set to start on X (QT_QPA_PLATFORM).
//
// The check's connection to the X display is kept in `hold` until the caller lets it go, once Qt
// has connected: an X server that no other client uses resets when the last one leaves, and for
// that moment refuses whoever comes next.
class DisplayHold {
  public:
    DisplayHold() = default;
    DisplayHold(const DisplayHold&) = delete;
    DisplayHold& operator=(const DisplayHold&) = delete;
    ~DisplayHold() { Release(); }
    void Keep(void* connection);
    void Release();

  private:
    void* connection_ = nullptr;
};
[[nodiscard]] std::optional<std::string> DisplayProblem(int argc, char** argv, DisplayHold& hold);

// Ends the process, as the quit menu does, when another client destroys the window on the X display
// (xdotool windowclose): Qt takes that for an unmapping, as of a minimised window, and the game
// would run on with no window. Nothing is lost: the game keeps nothing. Watches while it lives;
// made once the window has been shown.
class EndWhenDestroyedFromOutside : public QAbstractNativeEventFilter {
  public:
    explicit EndWhenDestroyedFromOutside(const QWidget& window);
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    const QWidget& window_;
};

// Tells the player, on stderr and in the error box, when no font here shows the moles' full-width
// letters: each would be a box and the game could not be played. Asked once the application
// object exists; the game goes on.
void WarnWhenLettersCannotBeShown();

} // namespace pokopon
