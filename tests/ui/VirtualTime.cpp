// The timers of the window tests whose subject is not time itself, on virtual time: linked in
// place of the Qt timers, they let each pass of the event loop move the clock on to the next
// expiry and call it. A ten-second round then takes as long as its ticks take to draw, and the
// game, the players the tests drive on these timers and the boxes they answer on them meet at the
// same moments on every machine, loaded or not. The event loop still runs between expiries, the
// boxes' nested loops too, so the window handles its events as it does on real time.
#include "platform/Timer.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace pokopon {

struct Timer::Clock {
    explicit Clock(Timer& owner) : Owner(owner) { All().push_back(this); }
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    ~Clock() { std::erase(All(), this); }

    Timer& Owner;
    bool Running = false;
    long long Due = 0;

    static long long& Now() {
        static long long now = 0;
        return now;
    }
    static std::vector<Clock*>& All() {
        static std::vector<Clock*> all;
        return all;
    }
    // A zero-interval timer of the real event loop: it fires on each pass once the events waiting
    // have been handled.
    static QTimer& Pump() {
        static QTimer* pump = [] {
            auto* timer = new QTimer(QCoreApplication::instance());
            QObject::connect(timer, &QTimer::timeout, [] { Step(); });
            return timer;
        }();
        return *pump;
    }
    // One expiry per pass, the earliest due (the first started among equals), so that what it
    // posts is handled before the clock moves on.
    static void Step() {
        Clock* next = nullptr;
        for (Clock* clock : All()) {
            if (clock->Running && (next == nullptr || clock->Due < next->Due)) {
                next = clock;
            }
        }
        if (next == nullptr) {
            Pump().stop();
            return;
        }
        Now() = std::max(Now(), next->Due);
        next->Due = Now() + next->Owner.interval_;
        // The handler may stop or destroy this timer, and open a box whose loop steps on.
        next->Owner.onExpiry_();
    }
};

Timer::Timer(std::function<void()> onExpiry) : onExpiry_(std::move(onExpiry)), clock_(std::make_unique<Clock>(*this)) {}

Timer::~Timer() = default;

void Timer::Start(int ms) {
    // A restarted timer takes the end of the list, so that among timers due at once the one
    // started first fires first, as on a real clock.
    std::erase(Clock::All(), clock_.get());
    Clock::All().push_back(clock_.get());
    clock_->Running = true;
    clock_->Due = Clock::Now() + ms;
    Clock::Pump().start(0);
}

void Timer::Stop() {
    clock_->Running = false;
}

} // namespace pokopon
