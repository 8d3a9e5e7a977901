#pragma once

#include "FormControls.h"
#include "FormLogic.h"

#include "platform/Speaker.h"
#include "platform/Timer.h"

namespace pokopon {

// The part of the controls that every desktop's form gives alike, through the platform layer:
// the two timers, whose expiries call the handlers on the window thread, the speaker, whose tones
// return when they have ended, and the boxes, which return with their answer.
class FormServices : public FormControls {
  public:
    void SetTimerInterval(TimerId timer, int ms) override;
    bool PlayTone(int frequency, int durationMs) override;
    void AskYesNo(const std::string& caption, const std::string& text,
                  std::function<void(bool yes)> answered) override;
    void ShowError(const std::string& text) override;

    // SakebiCheckBox was ticked or cleared. Once it is ticked the speaker opens in the background,
    // so that the first squeak is heard; until then the game is silent and opens nothing.
    void SakebiCheckBoxChanged();

    [[nodiscard]] int Timer1Interval() const { return timer1_.Interval(); }
    [[nodiscard]] int Timer2Interval() const { return timer2_.Interval(); }

  protected:
    // `logic` may still be unmade: it is only called once a timer has been started.
    explicit FormServices(FormLogic& logic);

  private:
    Timer timer1_;
    Timer timer2_;
    Speaker speaker_;
};

} // namespace pokopon
