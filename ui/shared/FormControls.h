#pragma once

#include "FormCommands.h"

#include "core/ClockOps.h"
#include "core/ControlOps.h"
#include "platform/TRegion.h"

#include <functional>
#include <string>

namespace pokopon {

// What the window's rules need of one platform's window beyond the game's roles: its edits, its
// radio group's choice, the playfield's repaint, the keyboard focus, its boxes and its end. Each
// platform's form implements it over its own controls; the tests, over plain values.
//
// Nothing here needs to block: a box's answer, a tone's end and the end of the program are
// events the rules continue from. A desktop answers them before the call returns (its boxes and
// tones run inside the call, their message loops delivering the timers meanwhile); a page
// answers later.
class FormControls : public ControlOps, public SettingsOps, public ClockOps {
  public:
    [[nodiscard]] virtual std::string EditText(Edit edit) = 0;
    virtual void SetEditText(Edit edit, const std::string& text) = 0;
    virtual void SetItemIndex(int index) = 0;
    // One item of the menu bar can be chosen, or is greyed; the rules follow MenuEnabled.
    virtual void SetMenuEnabled(Menu item, bool enabled) = 0;

    // The part of the playfield that a present changed, to be shown again.
    virtual void RepaintPlayfield(const TRegion& changed) = 0;
    // Keys come to the window itself again, not to a control of the settings panel.
    virtual void FocusWindow() = 0;

    // Plays a tone; true when it has ended by the time the call returns. Otherwise the platform
    // calls FormLogic::ToneEnded once it has, and the window's events wait until then.
    [[nodiscard]] virtual bool PlayTone(int frequency, int durationMs) = 0;

    // A Yes/No box; `answered` gets whether Yes was chosen. The game goes on behind the box.
    virtual void AskYesNo(const std::string& caption, const std::string& text,
                          std::function<void(bool yes)> answered) = 0;
    // The standard error box.
    virtual void ShowError(const std::string& text) = 0;
    // The program ends at once with exit code 0, without closing the window first. A platform
    // that cannot end itself shows that the game has ended.
    virtual void Quit() = 0;
};

} // namespace pokopon
