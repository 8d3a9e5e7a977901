#pragma once

#include "core/GameState.h"
#include "core/WindowOps.h"

#include <cstdint>
#include <functional>
#include <map>

namespace pokopon {

// Runs a game on simulated time. It keeps the two timers of a window's roles (a recorder's, or the
// real drawing's), still telling that window's clock of every change: Timer1 and Timer2 expiries
// and key presses are delivered in time order, as a real event loop would, and a tone moves the
// clock on by its length because it holds the window's events back.
class SimulatedClock : public ClockOps {
  public:
    SimulatedClock(GameState& state, const WindowOps& window);
    SimulatedClock(const SimulatedClock&) = delete;
    SimulatedClock& operator=(const SimulatedClock&) = delete;

    // The window's roles with this clock and its tones in place of the window's.
    [[nodiscard]] WindowOps Ops() { return {w_.Field, w_.Controls, w_.Settings, *this, tone_}; }

    // Key presses to deliver at a given time; at equal times keys go before timer expiries.
    void PressAt(std::int64_t timeMs, unsigned key);
    // Delivers every event up to and including `timeMs`.
    void RunUntil(std::int64_t timeMs);
    // Starts a game and runs it until both timers have stopped; false if it was still running
    // at `limitMs` from the start.
    bool PlayGame(std::int64_t limitMs = 10 * 60 * 1000);

    [[nodiscard]] std::int64_t Now() const { return now_; }
    [[nodiscard]] bool Running() const { return interval1_ != 0 || interval2_ != 0; }
    [[nodiscard]] int Timer1Interval() const { return interval1_; }

    // Called after every delivered event (tick, countdown or key); a scripted player or an
    // invariant check hangs here.
    std::function<void(SimulatedClock&)> AfterEvent;
    std::int64_t Timer1Ticks = 0;
    std::int64_t Timer2Ticks = 0;
    std::int64_t KeysDelivered = 0;

    void SetTimerInterval(TimerId timer, int ms) override;

  private:
    // The window's tone, which takes its length of the clock.
    class PassingTone : public SoundOps {
      public:
        PassingTone(SimulatedClock& clock, SoundOps& sound) : clock_(clock), sound_(sound) {}
        void Beep(int frequency, int durationMs) override;

      private:
        SimulatedClock& clock_;
        SoundOps& sound_;
    };

    // Setting the interval a timer already has leaves it alone; any other value restarts it.
    void Reschedule(int& interval, std::int64_t& due, int ms);
    void Fire(int& interval, std::int64_t& due, void (*handler)(GameState&, const WindowOps&),
              std::int64_t& ticks);

    GameState& s_;
    WindowOps w_;
    PassingTone tone_;
    std::int64_t now_ = 0;
    int interval1_ = 0;
    int interval2_ = 0;
    std::int64_t due1_ = 0;
    std::int64_t due2_ = 0;
    std::multimap<std::int64_t, unsigned> keys_;
};

} // namespace pokopon
