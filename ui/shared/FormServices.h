#pragma once

#include "ServiceOps.h"

#include "platform/Speaker.h"

namespace pokopon {

// The tones and boxes every desktop's form gives alike, through the platform layer: the speaker,
// whose tones return when they have ended, and the boxes, which return with their answer.
class FormServices : public ServiceOps {
  public:
    bool PlayTone(int frequency, int durationMs) override;
    void AskYesNo(const std::string& caption, const std::string& text,
                  std::function<void(bool yes)> answered) override;
    void ShowError(const std::string& text) override;

    // SakebiCheckBox was ticked or cleared. Once it is ticked the speaker opens in the background,
    // so that the first squeak is heard; until then the game is silent and opens nothing.
    void SakebiCheckBoxChanged(bool ticked);

  private:
    Speaker speaker_;
};

} // namespace pokopon
