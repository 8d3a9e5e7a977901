#pragma once

#include "platform/TRect.h"
#include "platform/TRegion.h"

#include <string>

namespace pokopon {

// The controls that the window's rules place, show, fill and read.
enum class Control {
    TimePanel,
    IntroPanel,
    KokubanS,
    KokubanE,
    SetteiPanel,
    SeisekiData,
    MisstouchData,
    KohyoMessage,
};

enum class Edit {
    PokCountEdit,
    LimitTimeEdit,
};

enum class TimerId {
    Timer1,
    Timer2,
};

// What the window's rules need of one platform's window: its controls by name, its timers, its
// speaker and its boxes. Each platform's form implements it over its own controls; the tests,
// over plain values.
class FormControls {
  public:
    virtual ~FormControls() = default;

    virtual void SetCaption(Control control, const std::string& caption) = 0;
    virtual void SetVisible(Control control, bool visible) = 0;
    virtual void Move(Control control, int left, int top) = 0;
    [[nodiscard]] virtual TSize SizeOf(Control control) = 0;

    [[nodiscard]] virtual std::string EditText(Edit edit) = 0;
    virtual void SetEditText(Edit edit, const std::string& text) = 0;
    // RadioGroup1's item index; -1 when no item is checked.
    [[nodiscard]] virtual int ItemIndex() = 0;
    virtual void SetItemIndex(int index) = 0;
    [[nodiscard]] virtual bool SakebiChecked() = 0;
    // SetteiMenu, StartMenu and QuitMenu together.
    virtual void SetMenusEnabled(bool enabled) = 0;

    // The part of DispImage that changed, to be painted again from it.
    virtual void RepaintPlayfield(const TRegion& changed) = 0;
    // Keys come to the window itself again, not to a control of the settings panel.
    virtual void FocusWindow() = 0;

    // 0 stops the timer.
    virtual void SetTimerInterval(TimerId timer, int ms) = 0;
    // Returns when the tone has ended.
    virtual void Beep(int frequency, int durationMs) = 0;

    [[nodiscard]] virtual bool AskYesNo(const std::string& caption, const std::string& text) = 0;
    virtual void ShowError(const std::string& text) = 0;
    // Ends the process at once with exit code 0, without closing the window first.
    [[noreturn]] virtual void ExitNow() = 0;
};

} // namespace pokopon
