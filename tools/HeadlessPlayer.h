#pragma once

#include "drawing/OffscreenWindow.h"

#include "core/GameState.h"

#include <cstdint>

namespace pokopon {

// Plays a game on simulated time with the real drawing: Timer1 ticks follow one another at its
// interval, the one-second clock fires whenever its second is up, and now and then the player
// whacks the first mole that shows a letter.
class HeadlessPlayer {
  public:
    HeadlessPlayer(GameState& state, OffscreenWindow& window, int whackEvery)
        : s_(state), w_(window), whackEvery_(whackEvery) {}

    void Start();
    // One expiry of Timer1, with the countdown and a whack when they are due; false once the game
    // has stopped its clocks.
    bool Tick();

    [[nodiscard]] std::int64_t Ticks() const { return ticks_; }

  private:
    void Whack();

    GameState& s_;
    OffscreenWindow& w_;
    int whackEvery_;
    std::int64_t ticks_ = 0;
    std::int64_t now_ = 0;
    std::int64_t countdownDue_ = -1;
};

} // namespace pokopon
