#pragma once

#include <functional>
#include <memory>

namespace pokopon {

// A timer that runs while its interval is above zero; each expiry calls the handler on the window
// thread, also while a modal box is open. Setting the interval it already has leaves it running
// undisturbed, so a handler may set it on every tick without the ticks drifting. Expiries keep to
// the interval's grid: a late tick does not push the ones after it back.
class Timer {
  public:
    explicit Timer(std::function<void()> onExpiry);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    void SetInterval(int ms);
    [[nodiscard]] int Interval() const { return interval_; }

  private:
    // The platform's clock.
    struct Clock;
    void Start(int ms);
    void Stop();

    std::function<void()> onExpiry_;
    std::unique_ptr<Clock> clock_;
    int interval_ = 0;
};

} // namespace pokopon
