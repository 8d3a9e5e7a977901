/*
 * Delivers timer expiries and key presses on a clock that moves only when an event falls due or a
 * tone sounds. RunUntil picks the earliest of the two due times and the first waiting key and
 * passes it to the game's handlers, which get Ops() and so set their intervals and sound their
 * tones back through this clock. PlayGame starts a game and drives RunUntil until both intervals
 * are zero or the limit is reached.
 */
#include "SimulatedClock.h"

#include "core/Countdown.h"
#include "core/GameStart.h"
#include "core/KeyMatch.h"

#include <algorithm>
#include <limits>

namespace pokopon {

namespace {
constexpr std::int64_t Never = std::numeric_limits<std::int64_t>::max();
}

void SimulatedClock::PressAt(std::int64_t timeMs, unsigned key) {
    keys_.emplace(timeMs, key);
}

SimulatedClock::SimulatedClock(GameState& state, const WindowOps& window)
    : s_(state), w_(window), tone_(*this, window.Sound) {}

void SimulatedClock::SetTimerInterval(TimerId timer, int ms) {
    if (timer == TimerId::Timer1) {
        Reschedule(interval1_, due1_, ms);
    } else {
        Reschedule(interval2_, due2_, ms);
    }
    w_.Clock.SetTimerInterval(timer, ms);
}

void SimulatedClock::PassingTone::Beep(int frequency, int durationMs) {
    sound_.Beep(frequency, durationMs);
    clock_.now_ += durationMs;
}

void SimulatedClock::Reschedule(int& interval, std::int64_t& due, int ms) {
    if (ms == interval) {
        return;
    }
    interval = ms;
    due = ms > 0 ? now_ + ms : Never;
}

void SimulatedClock::Fire(int& interval, std::int64_t& due, void (*handler)(GameState&, const WindowOps&),
                          std::int64_t& ticks) {
    now_ = std::max(now_, due);
    // A late timer fires once and then keeps its period from the moment it fired.
    due += interval;
    // With an interval of 46, a timer due at 40 that fires at 100 is next due at 146; one due at
    // 90 stays on its old beat at 136.
    if (due < now_) {
        due = now_ + interval;
    }
    ++ticks;
    // The handler runs last, because it may change this timer's interval and Reschedule's due time
    // must stand.
    handler(s_, Ops());
}

void SimulatedClock::RunUntil(std::int64_t timeMs) {
    for (;;) {
        const std::int64_t d1 = interval1_ > 0 ? due1_ : Never;
        const std::int64_t d2 = interval2_ > 0 ? due2_ : Never;
        const std::int64_t dk = keys_.empty() ? Never : keys_.begin()->first;
        const std::int64_t next = std::min({d1, d2, dk});
        if (next == Never || next > timeMs) {
            // A tone may already have carried the clock past timeMs, and time must not run back.
            now_ = std::max(now_, timeMs);
            return;
        }
        if (dk == next) {
            const unsigned key = keys_.begin()->second;
            keys_.erase(keys_.begin());
            now_ = std::max(now_, dk);
            ++KeysDelivered;
            KeyDown(s_, Ops(), key);
        } else if (d1 == next) {
            Fire(interval1_, due1_, &Timer1Timer, Timer1Ticks);
        } else {
            Fire(interval2_, due2_, &Timer2Timer, Timer2Ticks);
        }
        if (AfterEvent) {
            AfterEvent(*this);
        }
    }
}

bool SimulatedClock::PlayGame(std::int64_t limitMs) {
    const std::int64_t start = now_;
    StartGame(s_, Ops());
    // Step in small slices so that a game that ends stops the run at its end time.
    while (Running() && now_ - start < limitMs) {
        RunUntil(now_ + 1);
    }
    return !Running();
}

} // namespace pokopon
