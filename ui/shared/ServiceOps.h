#pragma once

#include <functional>
#include <string>

namespace pokopon {

// What the window's rules need of the system around the window: its tones and its boxes. The
// desktops give them alike through the platform layer (FormServices), the page its own way.
//
// Nothing here needs to block: a box's answer and a tone's end are events the rules continue
// from. A desktop answers them before the call returns (its boxes and tones run inside the call,
// their message loops delivering the timers meanwhile); a page answers later.
class ServiceOps {
  public:
    virtual ~ServiceOps() = default;

    // Plays a tone; true when it has ended by the time the call returns. Otherwise the platform
    // calls FormLogic::ToneEnded once it has, and the window's events wait until then.
    [[nodiscard]] virtual bool PlayTone(int frequency, int durationMs) = 0;

    // A Yes/No box; `answered` gets whether Yes was chosen. The game goes on behind the box.
    virtual void AskYesNo(const std::string& caption, const std::string& text,
                          std::function<void(bool yes)> answered) = 0;
    // The standard error box.
    virtual void ShowError(const std::string& text) = 0;
};

} // namespace pokopon
