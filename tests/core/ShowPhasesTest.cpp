/*
 * Steps a game through the show that comes before play and checks the order, number and position
 * of the window calls, which the fixture's window records as strings. The phases follow one
 * another as greeting, opening, sweep and play, so a test of a later phase first runs TicksWhile
 * on the earlier ones. Where a test clears Calls, its lists and counts cover only what happens
 * afterwards. The last tests break off a running game and tick an idle one.
 */
#include "GameFixture.h"

#include "core/ShowPhases.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace pokopon::testing {
namespace {

using ::testing::ElementsAre;

TEST(StartGame, ResetsInTheOrderTheWindowSeesIt) {
    GameFixture g;
    g.w.CharacterSet = 1;
    g.Start();
    // ElementsAre matches the whole list, so a missing, extra or swapped call fails. Timer1 is
    // stopped first and started again only in the last call, after the window has been reset.
    EXPECT_THAT(g.w.Calls, ElementsAre("Timer1(0)", "TimePanelPos(400,0)", "HideKokubanS()",
                                       "KokubanEVisible(0)", "RebuildSprites(8)", "TimeVisible(0)",
                                       "TimeCaption(残り時間 = 30 秒)", "FillBackground()", "Timer1(30)"));
    EXPECT_EQ(g.s.PlayInterval, 42);
    EXPECT_EQ(g.s.RowLeft, 100);
    EXPECT_EQ(g.s.RowTop, 560);
    EXPECT_EQ(g.s.RowStep, 114); // trunc(800 / 7)
    // One row above RowTop, since the first sweep tick has to wipe row 560.
    EXPECT_EQ(g.s.SweepRow, 559);
    EXPECT_EQ(g.s.Phase, PhaseGreeting);
    ASSERT_EQ(g.s.AppearQueue.Count(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(g.s.AppearQueue.Items(i), &g.s.Slot(i));
    }
    // Only slot 0 starts active. Each later mole is switched on by the one before it, so a second
    // active slot here would make two rise together.
    for (int i = 0; i < SlotCount; ++i) {
        EXPECT_EQ(g.s.Slot(i).Active, i == 0) << i;
    }
}

TEST(StartGame, KeepsTheRecordsOfTheFirstStartAndForgetsTheirLetters) {
    GameFixture g;
    g.Start();
    // The next line assigns through the reference, so it fills the same record and leaves its
    // address alone. The second start has to empty that record in place; one that allocated new
    // records would change the address.
    TPokopon* first = &g.s.Slot(3);
    g.s.Slot(3) = TPokopon{"Ｆ", 300, 400, 99, true};
    g.s.Points = 5;
    g.s.MissTouches = 2;
    g.Start();
    EXPECT_EQ(&g.s.Slot(3), first);
    EXPECT_TRUE(g.s.Slot(3).Text.empty());
    EXPECT_EQ(g.s.Slot(3).X, 0);
    EXPECT_FALSE(g.s.Slot(3).Active);
    EXPECT_EQ(g.s.Points, 0);
    EXPECT_EQ(g.s.MissTouches, 0);
}

class GreetingLength : public ::testing::TestWithParam<int> {};

TEST_P(GreetingLength, LastMoleReachesFrame25AfterTwentyFiveTicksPerMoleAndOne) {
    const int n = GetParam();
    GameFixture g(n);
    g.Start();
    // Mole 0 handles frame 0 in tick 1 and frame 25 in tick 26. Each further mole starts in the
    // tick where the one before reaches frame 25, which adds 25 ticks: four moles take 75 + 26 =
    // 101.
    EXPECT_EQ(g.TicksWhile(PhaseGreeting), 25 * (n - 1) + 26);
    // 49 ticks of pause and 29 of sinking.
    EXPECT_EQ(g.TicksWhile(PhaseOpening), 78);
    EXPECT_EQ(g.TicksWhile(PhaseSweep), 90);
    EXPECT_EQ(g.s.Phase, PhasePlay);
    EXPECT_EQ(g.s.IntroCount, -50);
}

INSTANTIATE_TEST_SUITE_P(MoleCounts, GreetingLength, ::testing::Values(4, 8, 12),
                         [](const auto& info) { return std::to_string(info.param) + "Moles"; });

TEST(Greeting, PutsTheRowFromTenToNinetyPercentOfTheWidth) {
    struct Case {
        int n, step;
    };
    // The step is 800 divided by the n - 1 gaps and truncated: 800 / 3 gives 266 and 800 / 11
    // gives 72. The last mole therefore stands at 898 or 892, a little short of 900.
    for (const Case c : {Case{4, 266}, Case{12, 72}}) {
        GameFixture g(c.n);
        g.Start();
        g.TicksWhile(PhaseGreeting);
        EXPECT_EQ(g.s.RowStep, c.step);
        EXPECT_EQ(g.w.CountOf("DrawHole"), c.n);
        for (int i = 0; i < c.n; ++i) {
            EXPECT_EQ(g.s.Slot(i).X, 100 + c.step * i);
            EXPECT_EQ(g.s.Slot(i).Y, 560);
        }
    }
}

TEST(Greeting, EachMoleRisesInSevenStepsAndCallsTheNextAtFrame25) {
    GameFixture g(4);
    g.Start();
    g.w.Calls.clear();
    for (int tick = 0; tick < 27; ++tick) {
        g.Tick();
    }
    const std::vector<std::string> draws = [&] {
        std::vector<std::string> d;
        for (const auto& c : g.w.Calls) {
            if (c.starts_with("Draw")) {
                d.push_back(c);
            }
        }
        return d;
    }();
    // Slot 1 is switched on in tick 26 (slot 0 at frame 25) and draws its hole in that same pass.
    EXPECT_THAT(draws,
                ElementsAre("DrawHole(0)", "DrawRise(0,0)", "DrawRise(0,1)", "DrawRise(0,2)", "DrawRise(0,3)",
                            "DrawRise(0,4)", "DrawRise(0,5)", "DrawRise(0,6)", "DrawHole(1)"));
    // Slot 1 handled frame 0 in tick 26 and frame 1 in tick 27, so frame 2 is next.
    EXPECT_EQ(g.s.Slot(1).Frame, 2);
    EXPECT_EQ(g.w.IntroCaption, "ただいま、モグラさんたちがご挨拶をしています。");
    EXPECT_TRUE(g.w.IntroVisible);
}

TEST(Greeting, WithSoundsOffDrawsNoRandomNumbersAndMakesNoTone) {
    GameFixture g(12);
    g.Start();
    // Counting the draws also catches a tone that is worked out and then not played, which the
    // Beep count alone would miss.
    const auto before = g.s.Rng.Draws();
    g.TicksWhile(PhaseGreeting);
    EXPECT_EQ(g.s.Rng.Draws(), before);
    EXPECT_EQ(g.w.CountOf("Beep"), 0);
}

TEST(Greeting, WithSoundsOnEachMoleSqueaksTwiceAtFrame17) {
    GameFixture g(4);
    g.w.Sounds = true;
    g.Start();
    g.TicksWhile(PhaseGreeting);
    const auto beeps = g.w.CallsStartingWith("Beep");
    ASSERT_EQ(beeps.size(), 8u);
    // The tones come in pairs, the one below 600 first. The size check above, two tones for each
    // of four moles, keeps i + 1 inside the list.
    for (std::size_t i = 0; i < beeps.size(); i += 2) {
        int f1 = 0, d1 = 0, f2 = 0, d2 = 0;
        ASSERT_EQ(std::sscanf(beeps[i].c_str(), "Beep(%d,%d)", &f1, &d1), 2);
        ASSERT_EQ(std::sscanf(beeps[i + 1].c_str(), "Beep(%d,%d)", &f2, &d2), 2);
        EXPECT_TRUE(f1 >= 400 && f1 < 600 && d1 == 70) << beeps[i];
        EXPECT_TRUE(f2 >= 600 && f2 < 1000 && d2 == 40) << beeps[i + 1];
    }
}

TEST(Opening, PausesFortyNineTicksThenSinksTheRowTwentyNineTimes) {
    GameFixture g(4);
    g.Start();
    g.TicksWhile(PhaseGreeting);
    g.w.Calls.clear();
    for (int tick = 0; tick < 49; ++tick) {
        g.Tick();
    }
    EXPECT_TRUE(g.w.Calls.empty());
    // Tick 50 sets the caption and sinks the moles at their places, 266 apart. The single Present
    // after the four sinks shows the row moving as one.
    g.Tick();
    EXPECT_THAT(g.w.Calls,
                ElementsAre("IntroCaption(それでは、始まり始まりっ。がんばってね。)", "SinkAt(100,560)",
                            "SinkAt(366,560)", "SinkAt(632,560)", "SinkAt(898,560)", "Present()"));
    g.TicksWhile(PhaseOpening);
    // Calls was last cleared before the pause, so tick 50's sinks are included.
    EXPECT_EQ(g.w.CountOf("SinkAt"), 4 * 29);
    EXPECT_EQ(g.w.CountOf("Present"), 29);
}

TEST(Sweep, WipesDownFromTheRowAndBringsUpTheBannerAtTick70) {
    GameFixture g(8);
    g.Start();
    g.TicksWhile(PhaseGreeting);
    g.TicksWhile(PhaseOpening);
    // Index 0 stays empty so that the index is the tick number. Tick t wipes row 559 + t, for
    // example 629 in tick 70.
    std::vector<std::string> atTick[91];
    for (int tick = 1; tick <= 90; ++tick) {
        g.w.Calls.clear();
        g.Tick();
        atTick[tick] = g.w.Calls;
    }
    EXPECT_THAT(atTick[1], ElementsAre("SweepLine(560)"));
    EXPECT_THAT(atTick[49], ElementsAre("SweepLine(608)"));
    EXPECT_THAT(atTick[50], ElementsAre("SweepLine(609)", "IntroVisible(0)"));
    EXPECT_THAT(atTick[69], ElementsAre("SweepLine(628)"));
    EXPECT_THAT(atTick[70], ElementsAre("SweepLine(629)", "TimeVisible(1)"));
    EXPECT_THAT(atTick[90], ElementsAre("SweepLine(649)", "Timer2(1000)"));
    EXPECT_EQ(g.s.Phase, PhasePlay);
    // By the time play begins the records are blank again, so no mole keeps its place or frame
    // from the greeting.
    for (int i = 0; i < 8; ++i) {
        const TPokopon& p = g.s.Slot(i);
        EXPECT_TRUE(p.X == 0 && p.Y == 0 && p.Frame == 0 && !p.Active) << i;
    }
}

TEST(InterruptGame, StopsTheClocksFreezesTheMolesAndShowsNoResults) {
    GameFixture g(4);
    g.StartAndRunShow();
    for (int tick = 0; tick < 30; ++tick) {
        g.Tick();
    }
    g.s.Points = 3;
    g.w.Calls.clear();
    InterruptGame(g.s, g.w.Ops());
    // The exact list also proves that no result caption is written.
    EXPECT_THAT(g.w.Calls, ElementsAre("Timer1(0)", "Timer2(0)", "TimeCaption(中断しちゃった。)"));
    EXPECT_EQ(g.s.Phase, PhaseIdle);
    EXPECT_TRUE(g.s.ReloadTime);
    EXPECT_EQ(g.s.Points, 3);
    // Slot 0 advanced one frame in each of the 30 ticks, and the interruption leaves it there.
    EXPECT_EQ(g.s.Slot(0).Frame, 30);

    g.w.Calls.clear();
    InterruptGame(g.s, g.w.Ops()); // after the end there is nothing to break off
    EXPECT_TRUE(g.w.Calls.empty());
}

TEST(Timer1Timer, DoesNothingWhileIdle) {
    GameFixture g;
    g.Tick();
    EXPECT_TRUE(g.w.Calls.empty());
}

} // namespace
} // namespace pokopon::testing
