/*
 * Ties two timers to the rules' handlers; a probe, when set, sees each interval first and may
 * replace it.
 */
#include "FormClocks.h"

#include "FormLogic.h"

namespace pokopon {

FormClocks::FormClocks(FormLogic& logic)
    : timer1_([&logic] { logic.Timer1Timer(); }), timer2_([&logic] { logic.Timer2Timer(); }) {}

void FormClocks::SetTimerInterval(TimerId timer, int ms) {
    (timer == TimerId::Timer1 ? timer1_ : timer2_).SetInterval(probe_ ? probe_(timer, ms) : ms);
}

} // namespace pokopon
