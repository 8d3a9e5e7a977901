/*
 * Carries the form's timer, sound and message-box calls to the platform layer, and timer expiries
 * back to the logic.
 */
#include "FormServices.h"

#include "platform/MessageBoxes.h"

namespace pokopon {

FormServices::FormServices(FormLogic& logic)
    : timer1_([&logic] { logic.Timer1Timer(); }), timer2_([&logic] { logic.Timer2Timer(); }) {}

// Any id but Timer1 sets timer2_.
void FormServices::SetTimerInterval(TimerId timer, int ms) {
    (timer == TimerId::Timer1 ? timer1_ : timer2_).SetInterval(ms);
}

void FormServices::Beep(int frequency, int durationMs) {
    speaker_.Beep(frequency, durationMs);
}

void FormServices::SakebiCheckBoxChanged() {
    if (SakebiChecked()) {
        speaker_.Prepare();
    }
}

bool FormServices::AskYesNo(const std::string& caption, const std::string& text) {
    // Unqualified, the name would find this method itself and recurse without end.
    return pokopon::AskYesNo(caption, text);
}

void FormServices::ShowError(const std::string& text) {
    ShowErrorBox(text);
}

} // namespace pokopon
