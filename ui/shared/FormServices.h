#pragma once

#include "FormClocks.h"
#include "FormLogic.h"

#include "platform/Speaker.h"

namespace pokopon {

// The part of the controls that every desktop's form gives alike, through the platform layer:
// the timers, the speaker, whose tones return when they have ended, and the boxes, which return
// with their answer.
class FormServices : public FormClocks {
  public:
    bool PlayTone(int frequency, int durationMs) override;
    void AskYesNo(const std::string& caption, const std::string& text,
                  std::function<void(bool yes)> answered) override;
    void ShowError(const std::string& text) override;

    // SakebiCheckBox was ticked or cleared. Once it is ticked the speaker opens in the background,
    // so that the first squeak is heard; until then the game is silent and opens nothing.
    void SakebiCheckBoxChanged();

  protected:
    explicit FormServices(FormLogic& logic) : FormClocks(logic) {}

  private:
    Speaker speaker_;
};

} // namespace pokopon
