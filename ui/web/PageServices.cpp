/*
 * Passes tones and questions to the platform with callbacks that check the shared ended flag
 * before they go on to the rules.
 */
#include "PageServices.h"

#include "platform/MessageBoxes.h"
#include "platform/web/PageBoxes.h"
#include "platform/web/PageSound.h"

#include <utility>

namespace pokopon::web {

bool PageServices::PlayTone(int frequency, int durationMs) {
    pokopon::PlayTone(frequency, durationMs, [this] {
        // Read when the tone ends, so a Quit while it sounds counts.
        if (!ended_) {
            logic_.ToneEnded();
        }
    });
    return false;
}

void PageServices::AskYesNo(const std::string& caption, const std::string& text,
                            std::function<void(bool yes)> answered) {
    // The callback owns the continuation, as the answer comes after this call returns.
    AskYesNoLater(caption, text, [this, answered = std::move(answered)](bool yes) {
        if (!ended_) {
            answered(yes);
        }
    });
}

void PageServices::ShowError(const std::string& text) {
    ShowErrorBox(text);
}

} // namespace pokopon::web
