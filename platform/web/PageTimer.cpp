// The timer on the page: one of the page's clock's timers, woken by the browser's setTimeout.
#include "PageClock.h"
#include "PageHost.h"

#include "platform/ExceptionBox.h"
#include "platform/Timer.h"

#include <emscripten/emscripten.h>

namespace pokopon {

namespace {

PageClock& TheClock() {
    static PageClock clock(
        {[] { return emscripten_get_now(); }, [](double time) { pokopon_clock_wake_at(time); }});
    return clock;
}

} // namespace

struct Timer::Clock {
    PageClock::Id Id = 0;
};

Timer::Timer(std::function<void()> onExpiry)
    : onExpiry_(std::move(onExpiry)), clock_(std::make_unique<Clock>()) {
    // A handler's exception stops here, before it could unwind into the browser's event loop.
    clock_->Id = TheClock().Add([this] { RunHandler(onExpiry_); });
}

Timer::~Timer() {
    TheClock().Remove(clock_->Id);
}

void Timer::Start(int ms) {
    TheClock().Start(clock_->Id, ms);
}

void Timer::Stop() {
    TheClock().Stop(clock_->Id);
}

} // namespace pokopon

extern "C" EMSCRIPTEN_KEEPALIVE void pokopon_clock_woken() {
    pokopon::RunHandler([] { pokopon::TheClock().Woken(); });
}
