#include "FormServices.h"

#include "platform/MessageBoxes.h"

#include <utility>

namespace pokopon {

bool FormServices::PlayTone(int frequency, int durationMs) {
    speaker_.Beep(frequency, durationMs);
    return true;
}

void FormServices::SakebiCheckBoxChanged(bool ticked) {
    if (ticked) {
        speaker_.Prepare();
    }
}

void FormServices::AskYesNo(const std::string& caption, const std::string& text,
                            std::function<void(bool yes)> answered) {
    // The box's own message loop keeps the timers running until it is answered.
    const bool yes = pokopon::AskYesNo(caption, text);
    answered(yes);
}

void FormServices::ShowError(const std::string& text) {
    ShowErrorBox(text);
}

} // namespace pokopon
