// The timer on Qt: a precise QTimer, whose expiries the event loop delivers, nested loops too.
#include "platform/Timer.h"

#include <QTimer>

namespace pokopon {

struct Timer::Clock {
    QTimer Timer;
};

Timer::Timer(std::function<void()> onExpiry) : onExpiry_(std::move(onExpiry)), clock_(std::make_unique<Clock>()) {
    clock_->Timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&clock_->Timer, &QTimer::timeout, [this] { onExpiry_(); });
}

Timer::~Timer() = default;

void Timer::Start(int ms) {
    clock_->Timer.start(ms);
}

void Timer::Stop() {
    clock_->Timer.stop();
}

} // namespace pokopon
