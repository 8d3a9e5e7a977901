/*
 * Tests the play phase tick by tick: the frames of a mole's life, the queue that decides who comes
 * up next, and the choice of a place for each mole. The life and queue tests read the recorded
 * window calls and the slots after each tick. The placement tests keep their own plain version of
 * the rule and run it on a copy of the game's generator, so that the chosen point and the number
 * of draws can both be compared. Because of that, a change in the order or number of random draws
 * fails them even if the places are still good.
 */
#include "GameFixture.h"

#include "core/PlayPhase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <vector>

namespace pokopon::testing {
namespace {

using ::testing::ElementsAre;

// The play tick on which each call (e.g. "DrawLetter(0)") first happened, play ticks counted from 1.
std::map<std::string, int> FirstTickOfEachCall(GameFixture& g, int ticks) {
    std::map<std::string, int> first;
    for (int tick = 1; tick <= ticks; ++tick) {
        // Cleared at each tick, so that what is left belongs to this tick alone.
        g.w.Calls.clear();
        g.Tick();
        for (const auto& c : g.w.Calls) {
            // emplace leaves an existing entry as it is, which keeps the earliest tick.
            first.emplace(c, tick);
        }
    }
    return first;
}

// The parameter is the number of moles, which sets how long a letter stays up.
class MoleLife : public ::testing::TestWithParam<int> {};

TEST_P(MoleLife, FollowsItsFramesFromHoleToErase) {
    const int n = GetParam();
    // The frame at which the letter is cleared: 80 for 4 moles, 240 for 12.
    const int b = 20 * n;
    GameFixture g(n);
    g.StartAndRunShow();
    // Frame f of slot 0 is handled on play tick f + 1.
    int sinks = 0;
    std::map<std::string, int> first;
    // Stops on the very tick that erases the mole, so that the slot is checked before it can be
    // used again. With 4 moles that is tick 109.
    for (int tick = 1; tick <= b + 29; ++tick) {
        g.w.Calls.clear();
        g.Tick();
        for (const auto& c : g.w.Calls) {
            first.emplace(c, tick);
            sinks += c == "SinkOnePixel(0)";
        }
    }
    // A call that never came reads as tick 0 here, which matches none of the expected ticks.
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

INSTANTIATE_TEST_SUITE_P(MoleCounts, MoleLife, ::testing::Values(4, 8, 12),
                         [](const auto& info) { return std::to_string(info.param) + "Moles"; });

TEST(PlayTick, FirstTickSetsThePaceAndPlacesOnlySlotZero) {
    GameFixture g(8);
    g.w.CharacterSet = 0;
    g.StartAndRunShow();
    g.w.Calls.clear();
    g.Tick();
    // The exact list shows that the pace is set before the first hole is drawn, and that nothing
    // else is drawn in this tick.
    EXPECT_THAT(g.w.Calls, ElementsAre("Timer1(46)", "DrawHole(0)"));
    for (int i = 1; i < 8; ++i) {
        EXPECT_FALSE(g.s.Slot(i).Active);
    }
    const TPokopon& p = g.s.Slot(0);
    EXPECT_GE(p.X, g.s.MarginX);
    // A place is drawn from 0.8 of each side and moved by the margin; 800 and 560 are those shares
    // of 1000 and 700.
    EXPECT_LT(p.X, g.s.MarginX + 800);
    EXPECT_GE(p.Y, g.s.MarginY);
    EXPECT_LT(p.Y, g.s.MarginY + 560);
}

TEST(PlayTick, WithoutKeysAMoleComesUpEveryTwentyThreeTicksUntilAllAreUp) {
    for (int n : {4, 8, 12}) {
        GameFixture g(n);
        g.StartAndRunShow();
        // The last hole comes at tick 23 * n - 22, so with 4 moles the holes fall on ticks 1, 24,
        // 47 and 70, within the 97 ticks run.
        const auto first = FirstTickOfEachCall(g, 23 * n + 5);
        for (int slot = 0; slot < n; ++slot) {
            // The queue moves on when a letter is drawn at frame 22, the mole's 23rd tick, and the
            // next mole's hole follows one tick later.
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
            // An empty text is allowed because a mole has no letter before it is fully up or after
            // it is cleared.
            EXPECT_TRUE(t.empty() || t == "Ｆ" || t == "Ｇ" || t == "Ｈ" || t == "Ｊ") << t;
        }
    }
}

// Queue order as slot numbers.
std::vector<int> QueueOrder(GameState& s) {
    std::vector<int> order;
    for (int k = 0; k < s.AppearQueue.Count(); ++k) {
        for (int i = 0; i < SlotCount; ++i) {
            // The queue holds pointers to the slots themselves, so the address tells which slot an
            // entry is.
            if (s.AppearQueue.Items(k) == &s.Slot(i)) {
                order.push_back(i);
            }
        }
    }
    return order;
}

// The head goes to the back at least once, and then again while the new head is active. With 0 and
// 1 active, 0 1 2 3 becomes 1 2 3 0 and then 2 3 0 1, where idle slot 2 stops it. Four moles allow
// at most four moves, so a queue with no idle mole ends as it began.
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
    // Skips the show; the slots are set by hand below.
    g.s.Phase = PhasePlay;
    for (int i : {0, 1}) {
        g.s.Slot(i).Active = true;
        // Frame 22 is where a letter is drawn and the queue advances, so both moles advance it in
        // the same tick.
        g.s.Slot(i).Frame = 22;
    }
    g.s.Slot(2).Active = g.s.Slot(3).Active = false;
    g.Tick();
    // The first advance gives 2 3 0 1 with idle slot 2 at the head. The second must still move
    // once, which sends slot 2 to the back unused.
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
    // Now 99 apart, which is too close seen from either slot.
    g.s.Slot(1).X = 199;
    EXPECT_TRUE(TooClose(g.s, 0));
    EXPECT_TRUE(TooClose(g.s, 1));
    EXPECT_FALSE(TooClose(g.s, 2));
}

// A place is checked in the tick its hole is drawn, against the last point of each other slot in
// the game, whether that mole is up or not.
TEST(Placement, NoTwoMolesStandCloserThanOneHundredPixelsOverManyGames) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        GameFixture g(12, seed);
        g.StartAndRunShow();
        for (int tick = 0; tick < 1500; ++tick) {
            g.w.Calls.clear();
            g.Tick();
            for (int i = 0; i < 12; ++i) {
                // The closing bracket keeps slot 1 from also counting the holes of slots 10 and
                // 11.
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

// The placement rule as the game states it, kept apart from the code under test.
struct Point {
    int x;
    int y;
    bool operator==(const Point&) const = default;
};

double Room(Point p, const std::vector<Point>& others) {
    // With no other moles the room stays infinite, so any point counts as free.
    double room = std::numeric_limits<double>::infinity();
    for (const Point& o : others) {
        const double dx = p.x - o.x;
        const double dy = p.y - o.y;
        room = std::min(room, std::sqrt(dx * dx + dy * dy));
    }
    return room;
}

struct Field {
    int width;
    int height;
    int marginX;
    int marginY;

    Point Draw(RandomSource& rng) const {
        // x is drawn before y, as in the game; swapping them would give other points from the same
        // generator state. The product is cut to a whole number: a width of 77 gives 61, so x runs
        // from 0 to 60.
        const int x = rng.Random(static_cast<int>(width * 0.8)) + marginX;
        return {x, rng.Random(static_cast<int>(height * 0.8)) + marginY};
    }

    // Every point a draw can give, room measured the slow way.
    [[nodiscard]] bool HasFreePoint(const std::vector<Point>& others) const {
        // A side of 1 is cut to 0 by the product but still has the one coordinate 0, hence the
        // lower bound of 1.
        for (int y = 0; y < std::max(1, static_cast<int>(height * 0.8)); ++y) {
            for (int x = 0; x < std::max(1, static_cast<int>(width * 0.8)); ++x) {
                if (Room({x + marginX, y + marginY}, others) >= 100.0) {
                    return true;
                }
            }
        }
        return false;
    }
};

// Draws until a point is far enough, however long that takes.
Point UnboundedPlacement(RandomSource& rng, const Field& f, const std::vector<Point>& others) {
    // Does not end when no point is free, so a caller must first know that there is one.
    for (;;) {
        const Point p = f.Draw(rng);
        if (Room(p, others) >= 100.0) {
            return p;
        }
    }
}

// The first of the roomiest among MaxPlacementTries draws.
Point RoomiestOfBoundedTries(RandomSource& rng, const Field& f, const std::vector<Point>& others) {
    Point best{};
    // Below any real distance, so that the first draw is taken even if it lies right on another
    // mole.
    double bestRoom = -1.0;
    for (int t = 0; t < MaxPlacementTries; ++t) {
        const Point p = f.Draw(rng);
        // Strictly greater, so the earlier of two equally roomy points is kept. There is no early
        // way out: the full number of tries is drawn.
        if (Room(p, others) > bestRoom) {
            bestRoom = Room(p, others);
            best = p;
        }
    }
    return best;
}

// A started game on a field of a given size, whose moles are placed one at a time without running
// ticks.
struct PlacementRun {
    GameFixture g;

    PlacementRun(const Field& f, int moles, std::uint32_t seed) : g(moles, seed) {
        g.Start();
        // Size and margins are set after Start, so that nothing Start does can replace them.
        g.w.Width = f.width;
        g.w.Height = f.height;
        g.s.MarginX = f.marginX;
        g.s.MarginY = f.marginY;
    }

    [[nodiscard]] std::vector<Point> OthersThan(int i) {
        std::vector<Point> others;
        // Idle slots count too, since they keep their last point; slots beyond PokCount do not.
        for (int j = 0; j < g.s.PokCount; ++j) {
            if (j != i) {
                others.push_back({g.s.Slot(j).X, g.s.Slot(j).Y});
            }
        }
        return others;
    }

    Point Place(int i) {
        PlacePokopon(g.s, g.w.Ops(), i);
        return {g.s.Slot(i).X, g.s.Slot(i).Y};
    }
};

TEST(Placement, WhereverAFreePointExistsItIsTheOneTheUnboundedDrawFinds) {
    struct Case {
        Field field;
        int moles;
        std::uint32_t seeds;
    };
    int longSearches = 0; // placements that outlast MaxPlacementTries draws
    // Placements where the game settled for a point with less than 100 of room.
    int hopeless = 0;
    for (const Case& c : {
             Case{{400, 300, 40, 30}, 8, 120}, // crowded: a free point can take thousands of draws
             Case{{300, 250, 30, 25}, 6, 40},
             Case{{1000, 700, 100, 70}, 12, 10},
         }) {
        for (std::uint32_t seed = 1; seed <= c.seeds; ++seed) {
            PlacementRun run(c.field, c.moles, seed);
            for (int k = 0; k < 100; ++k) { // moles taking new points in turn, as in play
                const int i = k % c.moles;
                const std::vector<Point> others = run.OthersThan(i);
                // A copy taken before the placement, so that the reference draws the same numbers
                // as the game.
                RandomSource rng = run.g.s.Rng;
                const Point placed = run.Place(i);
                if (Room(placed, others) < 100.0) {
                    ++hopeless;
                    // Settling for less is right only when no point at all is free, which is
                    // checked here by trying each one.
                    ASSERT_FALSE(c.field.HasFreePoint(others))
                        << "gave up with a free point: seed " << seed << " placement " << k;
                    continue; // the reference would never end
                }
                const auto drawsBefore = rng.Draws();
                EXPECT_EQ(placed, UnboundedPlacement(rng, c.field, others))
                    << "seed " << seed << " placement " << k;
                // Equal counts show that the game used up no extra numbers, which would shift what
                // it draws afterwards.
                ASSERT_EQ(run.g.s.Rng.Draws(), rng.Draws()) << "seed " << seed << " placement " << k;
                // Each try takes two draws, one for x and one for y.
                longSearches += rng.Draws() - drawsBefore > 2u * MaxPlacementTries;
            }
        }
    }
    // These two guard the test itself: without a long search and a full field among the cases, the
    // checks above would prove little.
    EXPECT_GT(longSearches, 0) << "no case needed more draws than the bound";
    EXPECT_GT(hopeless, 0) << "no case ran out of room";
}

TEST(Placement, EndsOnlyWhereNoPointIsFreeCountingExactlyOneHundredAsFree) {
    struct Case {
        const char* name;
        Field field;
        std::vector<Point> others;
        // Empty when the field has no free point at all.
        std::optional<Point> onlyFree;
    };
    std::vector<Point> lattice; // within 71 of every point of a 200 x 200 field
    for (int y = 0; y <= 200; y += 100) {
        for (int x = 0; x <= 200; x += 100) {
            lattice.push_back({x, y});
        }
    }
    // The cases come in near pairs. A width of 77 lets x reach 60, and (60, 80) is exactly 100
    // from (0, 0); a width of 76 ends at 59, where the farthest corner is about 99.4 away. In the
    // same way a height of 127 reaches 100 and one of 126 only 99.
    for (const Case& c : {
             // x 0..60, y 0..80: (60, 80) alone lies 100 from (0, 0).
             Case{"one corner at 100", {77, 102, 0, 0}, {{0, 0}}, Point{60, 80}},
             Case{"one point at 100 from two", {152, 102, 0, 0}, {{0, 0}, {120, 0}}, Point{60, 80}},
             Case{"shifted by the margins", {152, 102, 7, 11}, {{7, 11}, {127, 11}}, Point{67, 91}},
             Case{"straight down at 100", {1, 127, 0, 0}, {{0, 0}}, Point{0, 100}},
             Case{"a column short of 100", {76, 102, 0, 0}, {{0, 0}}, std::nullopt},
             Case{"straight down short of 100", {1, 126, 0, 0}, {{0, 0}}, std::nullopt},
             Case{"a row short of 100", {152, 101, 0, 0}, {{0, 0}, {120, 0}}, std::nullopt},
             Case{"a strip", {120, 10, 0, 0}, {{0, 0}}, std::nullopt},
             Case{"a point", {1, 1, 5, 5}, {{0, 0}}, std::nullopt},
             Case{"a lattice 100 apart", {250, 250, 0, 0}, lattice, std::nullopt},
         }) {
        for (std::uint32_t seed = 1; seed <= 10; ++seed) {
            PlacementRun run(c.field, static_cast<int>(c.others.size()) + 1, seed);
            for (std::size_t j = 0; j < c.others.size(); ++j) {
                // Slot 0 is the mole to be placed, so the fixed points go into the slots from 1
                // on.
                run.g.s.Slot(static_cast<int>(j) + 1).X = c.others[j].x;
                run.g.s.Slot(static_cast<int>(j) + 1).Y = c.others[j].y;
            }
            RandomSource rng = run.g.s.Rng;
            const Point placed = run.Place(0);
            if (c.onlyFree) {
                EXPECT_EQ(placed, *c.onlyFree) << c.name << ", seed " << seed;
                EXPECT_EQ(placed, UnboundedPlacement(rng, c.field, c.others)) << c.name << ", seed " << seed;
            } else {
                // With nothing free, the result must be the roomiest point of the bounded tries,
                // and the draw count below must match that full number of tries.
                EXPECT_EQ(placed, RoomiestOfBoundedTries(rng, c.field, c.others))
                    << c.name << ", seed " << seed;
            }
            EXPECT_EQ(run.g.s.Rng.Draws(), rng.Draws()) << c.name << ", seed " << seed;
        }
    }
}

TEST(Placement, ReadsTheFieldSizeAtEveryTry) {
    // A field with no free point for three tries, then resized to one with plenty.
    struct GrowingWindow : RecordingWindow {
        mutable int widthReads = 0;
        // Reading the width is what counts a try, so the height follows the same count. This
        // relies on each try reading the width once and before the height.
        int FieldWidth() const override { return ++widthReads <= 3 ? 1 : 1000; }
        int FieldHeight() const override { return widthReads <= 3 ? 1 : 700; }
    } window;
    PlacementRun run({1, 1, 0, 0}, 2, 1);
    RandomSource rng = run.g.s.Rng;
    PlacePokopon(run.g.s, window.Ops(), 0);
    for (int t = 0; t < 3; ++t) {
        // Spends the numbers of the three tries on the small field; the points themselves do not
        // matter. The reference then goes on from there on the large one.
        Field{1, 1, 0, 0}.Draw(rng);
    }
    EXPECT_EQ((Point{run.g.s.Slot(0).X, run.g.s.Slot(0).Y}),
              UnboundedPlacement(rng, {1000, 700, 0, 0}, {{0, 0}}));
}

TEST(Placement, ATinyPlayfieldDoesNotHangAndTakesTheRoomiestPoint) {
    GameFixture g(2);
    g.w.Width = 120; // x from 0 to 95, y from 0 to 7: never 100 away from (0, 0)
    g.w.Height = 10;
    g.StartAndRunShow();
    g.Tick();
    const TPokopon& p = g.s.Slot(0);
    // The farthest corner, (95, 7), is about 95.3 away, so 94 asks for a point close to it without
    // asking for the corner itself.
    EXPECT_GE(std::hypot(p.X, p.Y), 94.0) << p.X << "," << p.Y;

    GameFixture none(12);
    none.w.Width = none.w.Height = 1;
    none.StartAndRunShow();
    for (int tick = 0; tick < 2000; ++tick) {
        none.Tick();
    }
    // Twelve holes are taken off as the first round; at least 24 more must follow even though the
    // moles can only stand on one spot.
    EXPECT_GE(none.w.CountOf("DrawHole") - 12, 2 * 12) << "every mole keeps coming up";
}

} // namespace
} // namespace pokopon::testing
