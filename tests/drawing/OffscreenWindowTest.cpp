/*
 * Runs the game against the real drawing without a visible window, checking the sprite lists after
 * each start and comparing the shown picture with the drawn one after each event of a whole game.
 */
#include "simulation/OffscreenWindow.h"

#include "core/GameStart.h"
#include "core/GameState.h"
#include "simulation/KeyFor.h"
#include "simulation/SimulatedClock.h"

#include <gtest/gtest.h>

namespace pokopon {
namespace {

TEST(OffscreenWindow, EachStartRepaintsOnePairOfSpritesPerMole) {
    GameState s;
    OffscreenWindow w(s, 1000, 700);
    s.PokCount = 12;
    StartGame(s, w.Ops());
    EXPECT_EQ(w.Field().AnaImageList().Count(), 12);
    EXPECT_EQ(w.Field().PokImageList().Count(), 12);
    // Going down from 12 to 4 shows that a start replaces the sprites instead of adding to them.
    s.PokCount = 4;
    StartGame(s, w.Ops());
    EXPECT_EQ(w.Field().AnaImageList().Count(), 4);
    EXPECT_EQ(w.Field().PokImageList().Count(), 4);
}

// A whole game through the real drawing, whacking a mole now and then: every tick and every key
// ends with the screen showing what was drawn.
TEST(OffscreenWindow, AWholeGameLeavesTheScreenUpToDateAfterEveryEvent) {
    GameState s;
    s.Rng.Seed(11);
    s.LimitTime = 10;
    OffscreenWindow window(s, 900, 650);
    SimulatedClock clock(s, window.Ops());
    int events = 0;
    clock.AfterEvent = [&](SimulatedClock& c) {
        ++events;
        // A failed ASSERT leaves only this callback, so the game itself runs on.
        ASSERT_TRUE(SamePixels(window.Field().DispImage(), window.Field().GrImage()))
            << "at " << c.Now() << " ms";
        if (s.Phase == PhasePlay && events % 40 == 0) {
            for (int i = 0; i < s.PokCount; ++i) {
                // A key of 0 means the slot has nothing to press; the first slot with a key gets
                // the only press.
                if (const unsigned key = KeyFor(s.Slot(i).Text); key != 0) {
                    c.PressAt(c.Now(), key);
                    break;
                }
            }
        }
    };
    ASSERT_TRUE(clock.PlayGame());
    // Without a delivered key and a hit, the comparison above would have covered ticks alone.
    EXPECT_GT(clock.KeysDelivered, 0);
    EXPECT_GT(s.Points, 0);
}

} // namespace
} // namespace pokopon
