#include "GameFixture.h"

#include "core/PlayPhase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace pokopon::testing {
namespace {

using ::testing::ElementsAre;

// The play tick on which each call (e.g. "DrawLetter(0)") first happened, play ticks counted from 1.
std::map<std::string, int> FirstTickOfEachCall(GameFixture& g, int ticks) {
    std::map<std::string, int> first;
    for (int tick = 1; tick <= ticks; ++tick) {
        g.w.Calls.clear();
        g.Tick();
        for (const auto& c : g.w.Calls) {
            first.emplace(c, tick);
        }
    }
    return first;
}

class MoleLife : public ::testing::TestWithParam<int> {};

TEST_P(MoleLife, FollowsItsFramesFromHoleToErase) {
    const int n = GetParam();
    const int b = 20 * n;
    GameFixture g(n);
    g.StartAndRunShow();
    // Frame f of slot 0 is handled on play tick f + 1.
    int sinks = 0;
    std::map<std::string, int> first;
    for (int tick = 1; tick <= b + 29; ++tick) {
        g.w.Calls.clear();
        g.Tick();
        for (const auto& c : g.w.Calls) {
            first.emplace(c, tick);
            sinks += c == "SinkOnePixel(0)";
        }
    }
    EXPECT_EQ(first["DrawHole(0)"], 1);
    for (int step = 0; step < 7; ++step) {
        EXPECT_EQ(first["DrawRise(0," + std::to_string(step) + ")"], 11 + step);
    }
    EXPECT_EQ(first["DrawLetter(0)"], 23);
    EXPECT_EQ(first["ClearLetter(0)"], b + 1);
    EXPECT_EQ(sinks, 28);
    EXPECT_EQ(first["EraseCell(0)"], b + 29);
    EXPECT_FALSE(g.s.Slot(0).Active);
    EXPECT_EQ(g.s.Slot(0).Frame, 0) << "a mole that vanishes by itself ends its tick at 0";
    EXPECT_TRUE(g.s.Slot(0).Text.empty());
}

INSTANTIATE_TEST_SUITE_P(MoleCounts, MoleLife, ::testing::Values(4, 8, 12));

TEST(PlayTick, FirstTickSetsThePaceAndPlacesOnlySlotZero) {
    GameFixture g(8);
    g.w.CharacterSet = 0;
    g.StartAndRunShow();
    g.w.Calls.clear();
    g.Tick();
    EXPECT_THAT(g.w.Calls, ElementsAre("Timer1(46)", "DrawHole(0)"));
    for (int i = 1; i < 8; ++i) {
        EXPECT_FALSE(g.s.Slot(i).Active);
    }
    const TPokopon& p = g.s.Slot(0);
    EXPECT_GE(p.X, g.s.MarginX);
    EXPECT_LT(p.X, g.s.MarginX + 800);
    EXPECT_GE(p.Y, g.s.MarginY);
    EXPECT_LT(p.Y, g.s.MarginY + 560);
}

TEST(PlayTick, WithoutKeysAMoleComesUpEveryTwentyThreeTicksUntilAllAreUp) {
    for (int n : {4, 8, 12}) {
        GameFixture g(n);
        g.StartAndRunShow();
        const auto first = FirstTickOfEachCall(g, 23 * n + 5);
        for (int slot = 0; slot < n; ++slot) {
            EXPECT_EQ(first.at("DrawHole(" + std::to_string(slot) + ")"), 1 + 23 * slot)
                << n << " moles, slot " << slot;
        }
    }
}

TEST(PlayTick, LettersComeFromTheChosenSetOnly) {
    GameFixture g(12, 7);
    g.s.CharCount = 4;
    g.StartAndRunShow();
    for (int tick = 0; tick < 2000; ++tick) {
        g.Tick();
        for (int i = 0; i < 12; ++i) {
            const std::string& t = g.s.Slot(i).Text;
            EXPECT_TRUE(t.empty() || t == "Ｆ" || t == "Ｇ" || t == "Ｈ" || t == "Ｊ") << t;
        }
    }
}

// Queue order as slot numbers.
std::vector<int> QueueOrder(GameState& s) {
    std::vector<int> order;
    for (int k = 0; k < s.AppearQueue.Count(); ++k) {
        for (int i = 0; i < SlotCount; ++i) {
            if (s.AppearQueue.Items(k) == &s.Slot(i)) {
                order.push_back(i);
            }
        }
    }
    return order;
}

TEST(RotateToIdle, StopsAtTheFirstIdleMoleButAlwaysMovesOnce) {
    struct Case {
        std::vector<bool> active;
        std::vector<int> order;
    };
    for (const Case& c : {
             Case{{true, true, false, false}, {2, 3, 0, 1}},
             Case{{false, false, false, false}, {1, 2, 3, 0}},
             Case{{true, true, true, true}, {0, 1, 2, 3}}, // rotated all the way round
             Case{{false, true, true, true}, {0, 1, 2, 3}},
         }) {
        GameFixture g(4);
        g.Start();
        for (int i = 0; i < 4; ++i) {
            g.s.Slot(i).Active = c.active[static_cast<std::size_t>(i)];
        }
        RotateToIdle(g.s);
        EXPECT_EQ(QueueOrder(g.s), c.order);
    }
}

TEST(RotateToIdle, TwoAdvancesInOneTickSendTheFirstOnesIdleMoleToTheBack) {
    GameFixture g(4);
    g.Start();
    g.s.Phase = PhasePlay;
    for (int i : {0, 1}) {
        g.s.Slot(i).Active = true;
        g.s.Slot(i).Frame = 22;
    }
    g.s.Slot(2).Active = g.s.Slot(3).Active = false;
    g.Tick();
    EXPECT_EQ(QueueOrder(g.s), (std::vector<int>{3, 0, 1, 2}));
    EXPECT_EQ(g.w.CountOf("DrawLetter"), 2);
}

TEST(SendToBack, MovesTheRecordToTheEndKeepingTheRest) {
    GameFixture g(5);
    g.Start();
    SendToBack(g.s, &g.s.Slot(1));
    EXPECT_EQ(QueueOrder(g.s), (std::vector<int>{0, 2, 3, 4, 1}));
}

TEST(TooClose, MeasuresAgainstEverySlotInUseIdleOrNot) {
    GameFixture g(3);
    g.Start();
    g.s.Slot(0) = {"", 100, 100, 0, true};
    g.s.Slot(1) = {"", 200, 100, 0, false}; // idle, keeps its last point
    g.s.Slot(2) = {"", 500, 500, 0, false};
    g.s.Slot(3) = {"", 101, 101, 0, false}; // slot outside the game
    EXPECT_FALSE(TooClose(g.s, 0));         // exactly 100 away is far enough
    g.s.Slot(1).X = 199;
    EXPECT_TRUE(TooClose(g.s, 0));
    EXPECT_TRUE(TooClose(g.s, 1));
    EXPECT_FALSE(TooClose(g.s, 2));
}

TEST(Placement, NoTwoMolesStandCloserThanOneHundredPixelsOverManyGames) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        GameFixture g(12, seed);
        g.StartAndRunShow();
        for (int tick = 0; tick < 1500; ++tick) {
            g.w.Calls.clear();
            g.Tick();
            for (int i = 0; i < 12; ++i) {
                if (g.w.CountOf("DrawHole(" + std::to_string(i) + ")") == 0) {
                    continue;
                }
                for (int j = 0; j < 12; ++j) {
                    const double d = std::hypot(g.s.Slot(i).X - g.s.Slot(j).X, g.s.Slot(i).Y - g.s.Slot(j).Y);
                    ASSERT_TRUE(i == j || d >= 100.0) << "seed " << seed << " slots " << i << "," << j;
                }
            }
        }
    }
}

TEST(Placement, ATinyPlayfieldDoesNotHangAndTakesTheRoomiestPoint) {
    GameFixture g(2);
    g.w.Width = 120; // x from 0 to 95, y from 0 to 7: never 100 away from (0, 0)
    g.w.Height = 10;
    g.StartAndRunShow();
    g.Tick();
    const TPokopon& p = g.s.Slot(0);
    EXPECT_GE(std::hypot(p.X, p.Y), 94.0) << p.X << "," << p.Y;

    GameFixture none(12);
    none.w.Width = none.w.Height = 1;
    none.StartAndRunShow();
    for (int tick = 0; tick < 2000; ++tick) {
        none.Tick();
    }
    EXPECT_GE(none.w.CountOf("DrawHole") - 12, 2 * 12) << "every mole keeps coming up";
}

} // namespace
} // namespace pokopon::testing
