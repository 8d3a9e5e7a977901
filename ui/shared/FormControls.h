#pragma once

#include "FormCommands.h"

#include "core/ControlOps.h"
#include "platform/TRegion.h"

#include <string>

namespace pokopon {

// What the window's rules need of one platform's window: the game's controls and settings, and
// beyond them its edits, its radio group's choice, its menu items, the playfield's repaint, the
// keyboard focus and its end. This is the one port each platform's form implements, over its own
// controls; the tests, over plain values. The timers (ClockOps) and the tones and boxes
// (ServiceOps) are the rules' other ports, which a form holds beside it.
class FormControls : public ControlOps, public SettingsOps {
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

    // The program ends at once with exit code 0, without closing the window first. A platform
    // that cannot end itself shows that the game has ended.
    virtual void Quit() = 0;
};

} // namespace pokopon
