#pragma once

namespace pokopon {

enum class TimerId {
    Timer1, // the animation clock: Timer1Timer
    Timer2, // the countdown: Timer2Timer
};

class ClockOps {
  public:
    virtual ~ClockOps() = default;

    // In milliseconds; 0 stops the timer. Setting the interval a timer already has leaves it
    // undisturbed.
    virtual void SetTimerInterval(TimerId timer, int ms) = 0;
};

} // namespace pokopon
