/*
 * Tests what a key press does to the score, the moles and the queue they appear from. PlayingGame
 * brings a real game to its play phase and then writes chosen characters into the slots, so that a
 * single Press has a known outcome. The tests then look at the points and misses, the recorded
 * window calls, the slot's fields and the queue order, and tick the game on where the effect shows
 * only later.
 */
#include "GameFixture.h"

#include "core/KeyMatch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace pokopon::testing {
namespace {

using ::testing::ElementsAre;

// A game in play whose slots show the given characters (empty: no character shown).
struct PlayingGame : GameFixture {
    // The number of characters is also the number of moles, so an empty string still makes a slot
    // that takes part.
    explicit PlayingGame(std::vector<std::string> shown) : GameFixture(static_cast<int>(shown.size())) {
        StartAndRunShow();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            TPokopon& p = s.Slot(static_cast<int>(i));
            p.Text = shown[i];
            p.Active = !shown[i].empty();
            // With four moles a letter is drawn at frame 22 and cleared at frame 80, so 50 is well
            // inside the time it is shown.
            p.Frame = p.Active ? 50 : 0;
            p.X = 100 + 120 * static_cast<int>(i);
            p.Y = 200;
        }
        w.Calls.clear();
    }
    void Press(unsigned key) { KeyDown(s, w.Ops(), key); }
};

struct HitCase {
    unsigned key;
    const char* shown;
};

std::ostream& operator<<(std::ostream& os, const HitCase& c) {
    return os << "key 0x" << std::hex << c.key;
}

class KeyHits : public ::testing::TestWithParam<HitCase> {};

TEST_P(KeyHits, TheKeyOfAShownCharacterWhacksItsMole) {
    // Slots 0 and 2 show letters that none of the cases use, so a hit on the wrong slot would be
    // noticed.
    PlayingGame g({"Ｑ", GetParam().shown, "Ｗ", ""});
    g.Press(GetParam().key);
    EXPECT_EQ(g.s.Points, 1);
    EXPECT_EQ(g.s.MissTouches, 0);
    EXPECT_THAT(g.w.Calls, ElementsAre("EraseCell(1)"));
    const TPokopon& p = g.s.Slot(1);
    EXPECT_TRUE(p.Text.empty());
    EXPECT_FALSE(p.Active);
    // Frame is -1 and not 0, which gives a whacked mole one more tick before its hole is drawn
    // when it comes up again.
    EXPECT_EQ(p.Frame, -1);
}

INSTANTIATE_TEST_SUITE_P(LettersAndDigits, KeyHits,
                         ::testing::Values(HitCase{0x41, "Ａ"}, HitCase{0x46, "Ｆ"}, HitCase{0x5A, "Ｚ"},
                                           HitCase{0x30, "０"}, HitCase{0x35, "５"}, HitCase{0x39, "９"}),
                         [](const auto& info) {
                             // For these codes the key equals the ASCII character, so 0x41 gives
                             // the name KeyA.
                             return "Key" + std::string(1, static_cast<char>(info.param.key));
                         });

TEST(KeyMisses, EveryOtherKeyIsOneMissTouch) {
    // Keypad digits, Shift, Ctrl, Alt, Space, Enter, Escape, arrows, F1, the key of another letter.
    for (unsigned key : {0x60u, 0x65u, 0x69u, 0x10u, 0x11u, 0x12u, 0x20u, 0x0Du, 0x1Bu, 0x25u, 0x28u, 0x70u,
                         0x42u, 0x31u, 0xBAu}) {
        // A new game for each key keeps the expected count at 1. The keypad's 0x60 is a miss
        // although ０ is up.
        PlayingGame g({"Ａ", "０", "", ""});
        g.Press(key);
        EXPECT_EQ(g.s.MissTouches, 1) << std::hex << key;
        EXPECT_EQ(g.s.Points, 0);
        EXPECT_TRUE(g.w.Calls.empty());
    }
}

TEST(KeyMisses, AnEmptyTextNeverMatchesAndRepeatsCountEachTime) {
    PlayingGame g({"", "", "", ""});
    for (int i = 0; i < 5; ++i) {
        g.Press(0x41);
    }
    EXPECT_EQ(g.s.MissTouches, 5);
}

// One press takes one mole, even when two show the same character, and scores one point.
TEST(KeyHits, TwoMolesWithOneCharacterLoseTheLowerSlotFirst) {
    PlayingGame g({"Ｆ", "Ｊ", "Ｆ", ""});
    g.Press(0x46);
    EXPECT_TRUE(g.s.Slot(0).Text.empty());
    EXPECT_EQ(g.s.Slot(2).Text, "Ｆ");
    g.Press(0x46);
    EXPECT_TRUE(g.s.Slot(2).Text.empty());
    EXPECT_EQ(g.s.Points, 2);
}

TEST(KeyHits, AWhackSendsTheMoleBackAndMovesTheHeadOnce) {
    PlayingGame g({"", "Ｆ", "", ""});
    g.Press(0x46);
    // Send-to-back gives 0 2 3 1; the single move then takes the head to the end.
    std::vector<TPokopon*> expected{&g.s.Slot(2), &g.s.Slot(3), &g.s.Slot(1), &g.s.Slot(0)};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(g.s.AppearQueue.Items(k), expected[static_cast<std::size_t>(k)]) << k;
    }
}

TEST(KeyHits, AWhackedMoleIsPlacedAgainTwoTicksAfterItIsMadeActive) {
    PlayingGame g({"Ｆ", "", "", ""});
    g.Press(0x46);
    // Send-to-back and the single move leave 2 3 0 1: bring slot 0 back to the head.
    g.s.AppearQueue.Move(2, 0);
    ASSERT_EQ(g.s.AppearQueue.Items(0), &g.s.Slot(0));
    // This tick only takes Frame from -1 to 0; the next one handles frame 0 and draws the hole.
    g.Tick();
    EXPECT_EQ(g.s.Slot(0).Frame, 0);
    EXPECT_EQ(g.w.CountOf("DrawHole(0)"), 0);
    g.Tick();
    EXPECT_EQ(g.w.CountOf("DrawHole(0)"), 1);
}

TEST(KeyHits, WithSoundsOnAWhackSqueaksTwiceWithNewFrequencies) {
    PlayingGame g({"Ｆ", "", "", ""});
    g.w.Sounds = true;
    g.Press(0x46);
    const auto beeps = g.w.CallsStartingWith("Beep");
    ASSERT_EQ(beeps.size(), 2u);
    for (const auto& b : beeps) {
        int f = 0, d = 0;
        ASSERT_EQ(std::sscanf(b.c_str(), "Beep(%d,%d)", &f, &d), 2);
        EXPECT_TRUE(f >= 100 && f < 600 && d == 60) << b;
    }
}

TEST(KeysOutsidePlay, CountNothingInAnyOtherPhase) {
    for (int phase : {PhaseIdle, PhaseGreeting, PhaseOpening, PhaseSweep}) {
        PlayingGame g({"Ｆ", "", "", ""});
        g.s.Phase = phase;
        // One key that matches the letter and one that does not, so that neither a hit nor a miss
        // is counted.
        g.Press(0x46);
        g.Press(0x60);
        EXPECT_EQ(g.s.Points, 0) << phase;
        EXPECT_EQ(g.s.MissTouches, 0) << phase;
        EXPECT_EQ(g.s.Slot(0).Text, "Ｆ");
    }
}

TEST(KeysOutsidePlay, ALetterLeftFromTheLastGameCannotScoreAfterANewStart) {
    PlayingGame g({"Ｆ", "", "", ""});
    g.s.Phase = PhaseIdle; // the game ended with Ｆ still up
    g.StartAndRunShow();
    g.Press(0x46);
    EXPECT_EQ(g.s.Points, 0);
    // The new start has cleared the letter, so the key finds nothing and counts as a miss.
    EXPECT_EQ(g.s.MissTouches, 1);
}

} // namespace
} // namespace pokopon::testing
