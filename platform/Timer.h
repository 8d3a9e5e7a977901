#pragma once

#include <QTimer>

#include <functional>

namespace pokopon {

// A timer that runs while its interval is above zero. Setting the interval it already has leaves
// it running undisturbed, so a handler may set it on every tick without the ticks drifting.
class Timer {
public:
    explicit Timer(std::function<void()> onExpiry) {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, std::move(onExpiry));
    }

    void SetInterval(int ms) {
        if (ms == interval_) {
            return;
        }
        interval_ = ms;
        if (ms > 0) {
            timer_.start(ms);
        } else {
            timer_.stop();
        }
    }
    [[nodiscard]] int Interval() const { return interval_; }

private:
    QTimer timer_;
    int interval_ = 0;
};

} // namespace pokopon
