// A game on a display of another scale is the same game: the rules work in the form's units, the
// field is drawn at the display's pixels, and what a mole leaves behind is cleared at that scale.
#include "simulation/OffscreenWindow.h"

#include "core/GameState.h"
#include "simulation/KeyFor.h"
#include "simulation/SimulatedClock.h"
#include "tests/platform/PixelFixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pokopon {
namespace {

struct ScaleCase {
    const char* name;
    int dpi;
    friend void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }
};

// Where a mole took its place, in the form's units.
using Places = std::vector<std::pair<int, int>>;

// The area that clears a mole, hole and letter, on the display.
TRect CellOnDisplay(const GameState& s, const TPokopon& p, Scale scale) {
    const int x = scale.Px(p.X);
    const int y = scale.Px(p.Y);
    return {x + scale.Px(-s.CellCenterX), y + scale.Px(-s.CellCenterY),
            x + scale.Px(CellWidth - s.CellCenterX), y + scale.Px(41 - s.CellCenterY)};
}

int InkIn(const Bitmap& picture, const TRect& area, TColor background) {
    int ink = 0;
    const TRect inside = area.Intersected(picture.ClientRect());
    for (int y = inside.Top; y < inside.Bottom; ++y) {
        for (int x = inside.Left; x < inside.Right; ++x) {
            ink += picture.Pixel(x, y) != background ? 1 : 0;
        }
    }
    return ink;
}

// Plays one game of twelve moles, whacking now and then, and checks after every event that each
// mole that left the field since the one before took all of its ink with it. With `changeTo`, the
// display's scale changes to it halfway through the play phase.
Places PlayAt(Scale scale, std::string& failure, std::optional<Scale> changeTo = std::nullopt) {
    GameState s;
    s.Rng.Seed(2026);
    s.PokCount = 12;
    s.LimitTime = 10;
    OffscreenWindow window(s, 1000, 700, {}, scale);
    SimulatedClock clock(s, window.Ops());
    Places places;
    std::array<bool, SlotCount> wasUp{};
    int events = 0;
    clock.AfterEvent = [&](SimulatedClock& c) {
        ++events;
        if (changeTo && s.Phase == PhasePlay && s.RestTime * 2 <= s.LimitTime) {
            window.Field().Rescale(*changeTo, 1000, 700);
            scale = *std::exchange(changeTo, std::nullopt);
        }
        for (int i = 0; i < s.PokCount; ++i) {
            const TPokopon& p = s.Slot(i);
            const bool up = p.Active && s.Phase == PhasePlay;
            if (up && p.Frame == 1) {
                places.emplace_back(p.X, p.Y);
            }
            if (wasUp[static_cast<std::size_t>(i)] && !up && s.Phase == PhasePlay && failure.empty()) {
                const TRect cell = CellOnDisplay(s, p, scale);
                bool covered = false;
                for (int j = 0; j < s.PokCount; ++j) {
                    covered = covered || (j != i && s.Slot(j).Active &&
                                          !CellOnDisplay(s, s.Slot(j), scale).Intersected(cell).IsEmpty());
                }
                const int ink = InkIn(window.Field().GrImage(), cell, s.BackColor);
                if (!covered && ink != 0) {
                    failure = std::to_string(ink) + " pixels left by slot " + std::to_string(i) + " at " +
                              std::to_string(c.Now()) + " ms";
                }
            }
            wasUp[static_cast<std::size_t>(i)] = up;
        }
        if (s.Phase == PhasePlay && events % 25 == 0) {
            for (int i = 0; i < s.PokCount; ++i) {
                if (const unsigned key = KeyFor(s.Slot(i).Text); key != 0) {
                    c.PressAt(c.Now(), key);
                    break;
                }
            }
        }
    };
    if (!clock.PlayGame()) {
        failure = "the game did not end";
    }
    if (s.Points == 0) {
        failure = "no mole was whacked";
    }
    return places;
}

class ScaledGame : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaledGame, EveryMoleTakesItsInkWithItAndTakesTheSamePlacesAsAtTheDesignsSize) {
    std::string failure;
    const Places designed = PlayAt(Scale(), failure);
    ASSERT_EQ(failure, "") << "at the design's size";
    const Places scaled = PlayAt(Scale(GetParam().dpi), failure);
    EXPECT_EQ(failure, "");
    EXPECT_GT(designed.size(), 20u);
    EXPECT_EQ(scaled, designed) << "the same seed places the same moles in the same places";
}

// The scale changes while the moles come and go, the field keeping its size in the form's units (a
// Windows desktop's change of scale sizes the window with it): the game goes on as it would have,
// and from then on every mole is drawn and cleared at the new scale, also those that rose before.
TEST_P(ScaledGame, ChangingTheScaleInPlayKeepsTheGameAndEveryMoleTakesItsInkWithIt) {
    std::string failure;
    const Places designed = PlayAt(Scale(), failure);
    ASSERT_EQ(failure, "") << "at the design's size";
    const Places changed = PlayAt(Scale(), failure, Scale(GetParam().dpi));
    EXPECT_EQ(failure, "");
    EXPECT_EQ(changed, designed) << "the change takes none of the game's random numbers";
}

INSTANTIATE_TEST_SUITE_P(Displays, ScaledGame,
                         ::testing::Values(ScaleCase{"percent125", 120}, ScaleCase{"percent150", 144},
                                           ScaleCase{"percent200", 192}, ScaleCase{"percent250", 240}),
                         [](const auto& info) { return std::string(info.param.name); });

// The field is as many display pixels as the form's units make, and its sprites are the scaled
// cell's size.
TEST(ScaledField, IsDrawnAtTheDisplaysPixels) {
    GameState s;
    OffscreenWindow window(s, 1000, 700, {}, Scale(144));
    EXPECT_EQ(window.Field().FieldWidth(), 1000);
    EXPECT_EQ(window.Field().FieldHeight(), 700);
    EXPECT_EQ(window.Field().GrImage().Width(), 1500);
    EXPECT_EQ(window.Field().GrImage().Height(), 1050);
    s.PokCount = 4;
    window.Field().RebuildSprites(4);
    EXPECT_EQ(window.Field().PokImageList().At(0).Width(), 65);
    EXPECT_EQ(window.Field().PokImageList().At(0).Height(), 54);
}

// A window that goes to a monitor of another scale in the middle of a game: from there on its field
// is, pixel for pixel, that of a game drawn at the new scale from the start, and the game goes on
// as it would have, tick for tick.
struct RescaleCase {
    const char* name;
    int fromDpi;
    int toDpi;
    int phase;    // the event at which the scale changes is the first one in this phase...
    int eventsIn; // ...and this many after it
    friend void PrintTo(const RescaleCase& c, std::ostream* os) { *os << c.name; }
};

class RescaledGame : public ::testing::TestWithParam<RescaleCase> {};

TEST_P(RescaledGame, DrawsWhatAGameAtTheNewScaleDrawsFromThenOn) {
    const RescaleCase& c = GetParam();
    // Plays the same whacked game; `rescale` is called at the chosen event, and the field's
    // picture is taken there and at the end.
    const auto play = [&](int dpi, const std::function<void(Playfield&)>& rescale) {
        GameState s;
        s.Rng.Seed(77);
        s.PokCount = 8;
        s.LimitTime = 10;
        OffscreenWindow window(s, 900, 640, {}, Scale(dpi));
        SimulatedClock clock(s, window.Ops());
        std::vector<testing::PixelGrid> pictures;
        int inPhase = -1;
        clock.AfterEvent = [&](SimulatedClock& sc) {
            if (s.Phase == c.phase && ++inPhase == c.eventsIn) {
                rescale(window.Field());
                pictures.push_back(testing::Snapshot(window.Field().DispImage()));
            }
            if (s.Phase == PhasePlay && sc.Timer1Ticks % 20 == 0) {
                for (int i = 0; i < s.PokCount; ++i) {
                    if (const unsigned key = KeyFor(s.Slot(i).Text); key != 0) {
                        sc.PressAt(sc.Now(), key);
                        break;
                    }
                }
            }
        };
        EXPECT_TRUE(clock.PlayGame());
        pictures.push_back(testing::Snapshot(window.Field().DispImage()));
        EXPECT_GT(s.Points, 0);
        return std::pair(pictures, s.Points * 1000 + s.MissTouches);
    };
    const auto [started, startedScore] = play(c.toDpi, [](Playfield&) {});
    const auto [moved, movedScore] =
        play(c.fromDpi, [&](Playfield& field) { field.Rescale(Scale(c.toDpi), 900, 640); });
    ASSERT_EQ(started.size(), 2u);
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_TRUE(moved[0] == started[0]) << "the field as the scale changes";
    EXPECT_TRUE(moved[1] == started[1]) << "the field at the end of the game";
    EXPECT_EQ(movedScore, startedScore);
}

INSTANTIATE_TEST_SUITE_P(Monitors, RescaledGame,
                         ::testing::Values(RescaleCase{"greeting96to144", 96, 144, PhaseGreeting, 30},
                                           RescaleCase{"sweep144to96", 144, 96, PhaseSweep, 5},
                                           RescaleCase{"play96to144", 96, 144, PhasePlay, 200},
                                           RescaleCase{"play120to192", 120, 192, PhasePlay, 120}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pokopon
