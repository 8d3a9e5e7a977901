/*
 * Plays whole games on a simulated clock against a recording window. The clock calls AfterEvent
 * after each event, and the tests hang the scripted player and their own measurements on that hook
 * before PlayGame runs the game to its end. What the hook saw is then compared with the state's
 * counters and the window's captions.
 */
#include "core/Countdown.h"
#include "core/GameState.h"
#include "simulation/KeyFor.h"
#include "simulation/SimulatedClock.h"
#include "tests/support/RecordingWindow.h"

#include <gtest/gtest.h>

#include <set>

namespace pokopon::testing {
namespace {

// A player who whacks every mole a reaction time after its character appears, and who also
// hits a keypad digit now and then.
struct ScriptedPlayer {
    int reactionMs = 350;
    int strayEveryMs = 2500;
    std::set<const TPokopon*> seen;
    std::int64_t nextStray = 0;

    void Attach(GameState& s, SimulatedClock& clock) {
        // The hook holds this player and s by reference, so both must outlive its use.
        clock.AfterEvent = [this, &s](SimulatedClock& c) {
            if (s.Phase != PhasePlay) {
                return;
            }
            for (int i = 0; i < s.PokCount; ++i) {
                const TPokopon& p = s.Slot(i);
                // An empty Text forgets the slot, so its next character counts as new. While a
                // character stands, insert reports false and no second key is sent.
                if (p.Text.empty()) {
                    seen.erase(&p);
                } else if (seen.insert(&p).second) {
                    c.PressAt(c.Now() + reactionMs, KeyFor(p.Text));
                }
            }
            // nextStray starts at 0, so the first event in play already sends a stray. Thirty
            // seconds hold about a dozen, well over the 5 misses the test asks for.
            if (c.Now() >= nextStray) {
                nextStray = c.Now() + strayEveryMs;
                c.PressAt(c.Now() + 1, 0x61); // keypad 1
            }
        };
    }
};

TEST(WholeGame, AScriptedPlayersScoreAndCommentAgreeWithWhatThePlayerDid) {
    GameState s;
    s.Rng.Seed(2024);
    RecordingWindow w;
    SimulatedClock clock(s, w.Ops());
    ScriptedPlayer player;
    player.Attach(s, clock);

    // Count the presses that arrive while play runs: the phase before each event decides.
    int pressesInPlay = 0;
    std::int64_t keysBefore = 0;
    int phaseBefore = PhaseIdle;
    // The init capture copies the player's hook before the assignment replaces it, so the player
    // keeps running inside the counting one.
    clock.AfterEvent = [&, script = clock.AfterEvent](SimulatedClock& c) {
        if (c.KeysDelivered != keysBefore && phaseBefore == PhasePlay) {
            ++pressesInPlay;
        }
        keysBefore = c.KeysDelivered;
        phaseBefore = s.Phase;
        script(c);
    };

    ASSERT_TRUE(clock.PlayGame());
    EXPECT_EQ(clock.Timer2Ticks, 30);
    EXPECT_EQ(s.Phase, PhaseIdle);
    EXPECT_GT(s.Points, 20);
    EXPECT_GT(s.MissTouches, 5);
    // Each press during play must be scored exactly once, as a point or as a miss.
    EXPECT_EQ(s.Points + s.MissTouches, pressesInPlay);
    EXPECT_EQ(w.SeisekiCaption, std::to_string(s.Points) + "ポイント");
    EXPECT_EQ(w.MisstouchCaption, std::to_string(s.MissTouches) + "回");
    EXPECT_EQ(w.KohyoCaption, CommentFor(s.Points, s.MissTouches, 30, 4));
    EXPECT_EQ(w.TimeCaption, "終わっちゃったよん。");
    EXPECT_TRUE(w.KokubanEVisible);
}

TEST(WholeGame, TheShowTakesItsTicksAndPlayLastsTheSetNumberOfSeconds) {
    GameState s;
    s.PokCount = 4;
    s.LimitTime = 10;
    RecordingWindow w;
    SimulatedClock clock(s, w.Ops());
    // -1 means play has not begun, so only the first event that finds PhasePlay sets the time.
    std::int64_t playStart = -1;
    clock.AfterEvent = [&](SimulatedClock& c) {
        if (playStart < 0 && s.Phase == PhasePlay) {
            playStart = c.Now();
        }
    };
    ASSERT_TRUE(clock.PlayGame());
    // Greeting 101 ticks, opening 78, sweep 90, all at 30 ms.
    EXPECT_EQ(playStart, (101 + 78 + 90) * 30);
    // Timer2 starts in the last sweep tick, at 269 * 30 = 8070 ms, so ten seconds of play end at
    // 18070.
    EXPECT_EQ(clock.Now() - playStart, 10 * 1000);
    EXPECT_EQ(w.KohyoCaption, "もっとタイピングの練習をしましょう。姿勢も正しくね。");
    EXPECT_EQ(s.Points, 0);
    EXPECT_EQ(s.MissTouches, 0);
}

} // namespace
} // namespace pokopon::testing
