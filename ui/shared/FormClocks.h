#pragma once

#include "FormControls.h"
#include "FormLogic.h"

#include "platform/Timer.h"

namespace pokopon {

// The form's two timers, as every platform's form gives them: through the platform's Timer, whose
// expiries call the handlers on the window thread.
class FormClocks : public FormControls {
  public:
    void SetTimerInterval(TimerId timer, int ms) override;

    [[nodiscard]] int Timer1Interval() const { return timer1_.Interval(); }
    [[nodiscard]] int Timer2Interval() const { return timer2_.Interval(); }

  protected:
    // `logic` may still be unmade: it is only called once a timer has been started.
    explicit FormClocks(FormLogic& logic);

  private:
    Timer timer1_;
    Timer timer2_;
};

} // namespace pokopon
