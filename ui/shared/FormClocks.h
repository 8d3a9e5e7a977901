#pragma once

#include "core/ClockOps.h"
#include "platform/Timer.h"

#include <functional>
#include <utility>

namespace pokopon {

class FormLogic;

// The form's two timers, as every platform's form holds them: through the platform's Timer, whose
// expiries call the handlers on the window thread.
class FormClocks : public ClockOps {
  public:
    // Sees each interval the rules set, before it is set, and gives the one the timer gets.
    using Probe = std::function<int(TimerId timer, int ms)>;

    // `logic` may still be unmade: it is only called once a timer has been started.
    explicit FormClocks(FormLogic& logic);

    void SetTimerInterval(TimerId timer, int ms) override;

    [[nodiscard]] int Timer1Interval() const { return timer1_.Interval(); }
    [[nodiscard]] int Timer2Interval() const { return timer2_.Interval(); }

    // For the benchmarks that watch or hold the game's clocks; none by default.
    void SetProbe(Probe probe) { probe_ = std::move(probe); }

  private:
    Timer timer1_;
    Timer timer2_;
    Probe probe_;
};

} // namespace pokopon
