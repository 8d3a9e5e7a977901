/*
 * Turns a changed interval into a started or stopped clock.
 */
#include "Timer.h"

namespace pokopon {

void Timer::SetInterval(int ms) {
    if (ms == interval_) {
        return;
    }
    interval_ = ms;
    if (ms > 0) {
        Start(ms);
    } else {
        Stop();
    }
}

} // namespace pokopon
