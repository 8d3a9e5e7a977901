#pragma once

#include "core/GameState.h"
#include "core/WindowOps.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace pokopon::testing {

// Runs a game on simulated time. It stands between the core and any window (a recorder, or the
// real drawing), passes every operation through, and keeps the two timers itself: Timer1 and
// Timer2 expiries and key presses are delivered in time order, as a real event loop would, and a
// tone moves the clock on by its length because it blocks the window thread.
class SimulatedClock : public WindowOps {
  public:
    SimulatedClock(GameState& state, WindowOps& window) : s_(state), w_(window) {}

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

    int FieldWidth() override { return w_.FieldWidth(); }
    int FieldHeight() override { return w_.FieldHeight(); }
    void FillBackground() override { w_.FillBackground(); }
    void DrawHole(int slot) override { w_.DrawHole(slot); }
    void DrawRise(int slot, int step) override { w_.DrawRise(slot, step); }
    void DrawLetter(int slot) override { w_.DrawLetter(slot); }
    void ClearLetter(int slot) override { w_.ClearLetter(slot); }
    void EraseCell(int slot) override { w_.EraseCell(slot); }
    void SinkAt(int x, int y) override { w_.SinkAt(x, y); }
    void SinkOnePixel(int slot) override { w_.SinkOnePixel(slot); }
    void SweepLine(int row) override { w_.SweepLine(row); }
    void Present() override { w_.Present(); }
    void RebuildSprites(int count) override { w_.RebuildSprites(count); }
    void SetIntroPanelCaption(const std::string& c) override { w_.SetIntroPanelCaption(c); }
    void SetIntroPanelVisible(bool v) override { w_.SetIntroPanelVisible(v); }
    void SetTimePanelCaption(const std::string& c) override { w_.SetTimePanelCaption(c); }
    void SetTimePanelVisible(bool v) override { w_.SetTimePanelVisible(v); }
    int TimePanelWidth() override { return w_.TimePanelWidth(); }
    void SetTimePanelPos(int left, int top) override { w_.SetTimePanelPos(left, top); }
    void HideKokubanS() override { w_.HideKokubanS(); }
    void SetKokubanEVisible(bool v) override { w_.SetKokubanEVisible(v); }
    void SetSeisekiDataCaption(const std::string& c) override { w_.SetSeisekiDataCaption(c); }
    void SetMisstouchDataCaption(const std::string& c) override { w_.SetMisstouchDataCaption(c); }
    void SetKohyoMessageCaption(const std::string& c) override { w_.SetKohyoMessageCaption(c); }
    void SetMenusEnabled(bool enabled) override { w_.SetMenusEnabled(enabled); }
    bool SoundsOn() override { return w_.SoundsOn(); }
    int CharacterSetIndex() override { return w_.CharacterSetIndex(); }
    void SetTimer1Interval(int ms) override;
    void SetTimer2Interval(int ms) override;
    void Beep(int frequency, int durationMs) override;

  private:
    // Setting the interval a timer already has leaves it alone; any other value restarts it.
    void Reschedule(int& interval, std::int64_t& due, int ms);
    void Fire(int& interval, std::int64_t& due, void (*handler)(GameState&, WindowOps&), std::int64_t& ticks);

    GameState& s_;
    WindowOps& w_;
    std::int64_t now_ = 0;
    int interval1_ = 0;
    int interval2_ = 0;
    std::int64_t due1_ = 0;
    std::int64_t due2_ = 0;
    std::multimap<std::int64_t, unsigned> keys_;
};

} // namespace pokopon::testing
