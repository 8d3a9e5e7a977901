#include "tests/drawing/FieldFixture.h"
#include "tests/platform/PixelFixtures.h"

#include "drawing/LetterFont.h"

#include <functional>
#include <memory>
#include <string>
#include <tuple>

namespace pokopon {
namespace {

using testing::FieldFixture;
using testing::LetterCell;
using testing::PixelGrid;
using testing::Snapshot;
using testing::Union;

// Every pixel of `after` outside `touched` is as in `before`.
void ExpectUnchangedOutside(const PixelGrid& before, const Bitmap& after, const TRect& touched) {
    // Counting first and checking once gives a single failure message however many pixels differ.
    // The snapshot must cover the whole bitmap, since both are read at the same coordinates.
    int changed = 0;
    for (int y = 0; y < after.Height(); ++y) {
        for (int x = 0; x < after.Width(); ++x) {
            const bool inside =
                x >= touched.Left && x < touched.Right && y >= touched.Top && y < touched.Bottom;
            if (!inside && before.At(x, y) != after.Pixel(x, y)) {
                ++changed;
            }
        }
    }
    EXPECT_EQ(changed, 0) << "pixels changed outside the touched rectangle";
}

// The mole under test stands at (100, 100), slot 0, among neighbours whose strokes cover the
// surroundings of every rectangle the operations touch, so that a stray write shows.
class PlayfieldOps : public FieldFixture {
  protected:
    static constexpr int X = 100;
    static constexpr int Y = 100;

    // Puts eight raised moles in slots 1 to 8, 40 pixels apart, and leaves slot 0 free. Hole
    // sprites are 43 pixels wide, so neighbours overlap by three columns: at x = 100 a hole covers
    // 78 to 120 and at x = 140 it starts at 118. Call this before drawing slot 0, so that the mole
    // under test comes out on top.
    void Crowd() {
        const int points[][2] = {{60, 100}, {140, 100}, {100, 60}, {100, 140},
                                 {60, 60},  {140, 140}, {140, 60}, {60, 140}};
        int slot = 1;
        for (const auto& p : points) {
            RaiseFully(slot++, p[0], p[1], "Ｗ");
        }
    }

    // Slot `slot`'s sprite from `list`, drawn alone onto a scratch bitmap.
    PixelGrid Sprite(const ImageList& list, int slot) { return Snapshot(list.At(slot)); }

    // Compares area in GrImage with an equally large part of source whose corner is (sourceLeft,
    // sourceTop). ASSERT_EQ leaves only this helper at the first wrong pixel; the calling test
    // goes on.
    void ExpectAreaIs(const TRect& area, const PixelGrid& source, int sourceLeft, int sourceTop) {
        for (int y = area.Top; y < area.Bottom; ++y) {
            for (int x = area.Left; x < area.Right; ++x) {
                ASSERT_EQ(field.GrImage().Pixel(x, y),
                          source.At(x - area.Left + sourceLeft, y - area.Top + sourceTop))
                    << x << "," << y;
            }
        }
    }
};

// One operation on slot 0, with the rectangle it may change when that mole stands at (100, 100).
struct OpCase {
    const char* name;
    std::function<void(Playfield&)> op;
    TRect touched;

    friend void PrintTo(const OpCase& c, std::ostream* os) { *os << c.name; }
};

// FieldFixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class PlayfieldTouches : public PlayfieldOps, public ::testing::WithParamInterface<OpCase> {};

TEST_P(PlayfieldTouches, NothingOutsideTheTouchedRectangleChanges) {
    Crowd();
    Place(0, X, Y, "Ｆ");
    field.DrawHole(0);
    field.DrawRise(0, 6);
    field.DrawLetter(0);
    // Taken once the mole is up with its letter on, so that only the operation under test can
    // account for a difference.
    const PixelGrid before = Snapshot(field.GrImage());
    GetParam().op(field);
    ExpectUnchangedOutside(before, field.GrImage(), GetParam().touched);
}

INSTANTIATE_TEST_SUITE_P(
    Ops, PlayfieldTouches,
    ::testing::Values(OpCase{"DrawHole", [](Playfield& f) { f.DrawHole(0); }, {78, 76, 121, 112}},
                      OpCase{"DrawRiseStep0", [](Playfield& f) { f.DrawRise(0, 0); }, {85, 100, 115, 104}},
                      OpCase{"DrawRiseStep6", [](Playfield& f) { f.DrawRise(0, 6); }, {85, 76, 115, 104}},
                      OpCase{"DrawLetter", [](Playfield& f) { f.DrawLetter(0); },
                             Union({91, 100, 109, 116}, LetterCell(93, 100, "Ｆ"))},
                      OpCase{"ClearLetter", [](Playfield& f) { f.ClearLetter(0); }, {91, 100, 109, 116}},
                      OpCase{"EraseCell", [](Playfield& f) { f.EraseCell(0); }, {78, 76, 121, 117}},
                      OpCase{"SinkAt", [](Playfield& f) { f.SinkAt(100, 100); }, {85, 75, 115, 104}},
                      OpCase{"SinkOnePixel", [](Playfield& f) { f.SinkOnePixel(0); }, {85, 75, 115, 104}},
                      OpCase{"SweepLine", [](Playfield& f) { f.SweepLine(111); }, {0, 101, 700, 102}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayfieldOps, HoleSpriteGoesWithItsReferencePointOnTheMolesPoint) {
    Crowd();
    Place(0, X, Y);
    field.DrawHole(0);
    ExpectAreaIs({78, 76, 121, 112}, Sprite(field.AnaImageList(), 0), 0, 0);
}

// A rise step with the rectangle it fills and the number of sprite rows that show. Each step adds
// four rows above a fixed bottom edge at 104: step 3 shows 4 + 3 * 4 = 16 rows, from 88 to 103.
struct RiseCase {
    int step;
    TRect area;
    int rows;

    friend void PrintTo(const RiseCase& c, std::ostream* os) { *os << "step " << c.step; }
};

class PlayfieldRise : public PlayfieldOps, public ::testing::WithParamInterface<RiseCase> {};

TEST_P(PlayfieldRise, TopRowsOfTheMoleStandOnTheRim) {
    Crowd();
    Place(0, X, Y);
    field.DrawHole(0);
    field.DrawRise(0, GetParam().step);
    // Guards the table itself: the rectangle and the row count must agree before pixels are
    // compared.
    ASSERT_EQ(GetParam().area.Height(), GetParam().rows);
    // The body starts 7 columns into the sprite, 85 - 78, and the copy takes rows from the
    // sprite's top. A low step thus shows only the head.
    ExpectAreaIs(GetParam().area, Sprite(field.PokImageList(), 0), 7, 0);
}

INSTANTIATE_TEST_SUITE_P(Steps, PlayfieldRise,
                         ::testing::Values(RiseCase{0, {85, 100, 115, 104}, 4},
                                           RiseCase{3, {85, 88, 115, 104}, 16},
                                           RiseCase{6, {85, 76, 115, 104}, 28}),
                         [](const auto& info) { return "Step" + std::to_string(info.param.step); });

TEST_F(PlayfieldOps, LetterIsWrittenAtItsPointOverAClearedBox) {
    Crowd();
    Place(0, X, Y, "Ｆ");
    field.DrawHole(0);
    field.DrawRise(0, 6);
    field.DrawLetter(0);

    Bitmap expected(Width, Height);
    expected.Canvas().SetBrushColor(s.BackColor);
    expected.Canvas().FillRect(expected.ClientRect());
    expected.Canvas().SetFont(LetterFont());
    expected.Canvas().SetFontColor(LetterColor);
    expected.Canvas().SetInkBox(field.GrImage().Canvas().InkBox());
    expected.Canvas().TextOut(93, 100, "Ｆ");
    const TRect cell = LetterCell(field.GrImage().Canvas(), 93, 100, "Ｆ");
    ExpectAreaIs(cell, Snapshot(expected), cell.Left, cell.Top);
    // The rest of the box is cleared to the background.
    ExpectBackground({91, 100, 93, 116});
    ExpectBackground({cell.Right, 100, 109, 116});
}

TEST_F(PlayfieldOps, ClearLetterLeavesTheBoxBackground) {
    Crowd();
    RaiseFully(0, X, Y, "Ｆ");
    field.ClearLetter(0);
    ExpectBackground({91, 100, 109, 116});
}

TEST_F(PlayfieldOps, EraseCellClearsHoleMoleAndLetterInOneCopy) {
    Crowd();
    RaiseFully(0, X, Y, "Ｆ");
    field.EraseCell(0);
    const TRegion presented = field.LastPresented();
    ExpectBackground({78, 76, 121, 117});
    EXPECT_EQ(presented, TRegion(TRect{78, 76, 121, 117}));
}

TEST_F(PlayfieldOps, SinkMovesTheMoleAreaDownOnePixel) {
    Crowd();
    RaiseFully(0, X, Y, "Ｆ");
    const PixelGrid before = Snapshot(field.GrImage());
    field.SinkAt(X, Y);
    // Row 75 now holds what was in row 74, and so on down to row 103. The source is the snapshot
    // because the copy overlaps itself.
    ExpectAreaIs({85, 75, 115, 104}, before, 85, 74);
}

TEST_F(PlayfieldOps, TwentyNineSinksFillTheAreaWithTheRowAbove) {
    // A mole just above puts its lowest row, with the ends of its body sides, on row Y-26.
    Place(1, X, Y - 29);
    // With its point at y = 71, this mole's lowest row is 74, just above the area that sinks. Slot
    // 0's sprites start at row 76 and leave it alone.
    field.DrawRise(1, 6);
    RaiseFully(0, X, Y, "Ｆ");
    const PixelGrid before = Snapshot(field.GrImage());
    // A row of one colour would not show whether columns are kept in place, so the test first
    // makes sure that row 74 has a pattern.
    ASSERT_NE(before.At(87, Y - 26), before.At(100, Y - 26)) << "the row above shows the body sides";
    // Each sink pulls row 74 one row further down while row 74 itself stays. The area is 29 rows
    // high, 75 to 103, so after 29 sinks every row is a copy of it.
    for (int i = 0; i < 29; ++i) {
        field.SinkAt(X, Y);
    }
    for (int y = 75; y < 104; ++y) {
        ExpectAreaIs({85, y, 115, y + 1}, before, 85, 74);
    }
}

TEST_F(PlayfieldOps, SweepLineCopiesOneFullWidthRowDown) {
    Crowd();
    const PixelGrid before = Snapshot(field.GrImage());
    // The row written lies ten above the argument: 111 fills row 101 from row 100.
    field.SweepLine(111);
    ExpectAreaIs({0, 101, Width, 102}, before, 0, 100);
}

// SinkAt and FillBackground change only GrImage. This lets a caller sink a whole row of moles and
// then show it with one Present.
TEST_F(PlayfieldOps, OperationsThatDoNotPresentLeaveTheScreenAlone) {
    Crowd();
    RaiseFully(0, X, Y, "Ｆ");
    const PixelGrid shown = Snapshot(field.DispImage());
    field.SinkAt(X, Y);
    EXPECT_EQ(Snapshot(field.DispImage()), shown);
    field.FillBackground();
    EXPECT_EQ(Snapshot(field.DispImage()), shown);
    field.Present();
    EXPECT_EQ(Snapshot(field.DispImage()), Snapshot(field.GrImage()));
}

TEST_F(PlayfieldOps, SinkOnePixelPresentsTheSunkArea) {
    Crowd();
    RaiseFully(0, X, Y, "Ｆ");
    field.SinkOnePixel(0);
    const TRegion presented = field.LastPresented();
    EXPECT_EQ(presented, TRegion(TRect{85, 75, 115, 104}));
    EXPECT_EQ(Snapshot(field.DispImage()), Snapshot(field.GrImage()));
}

} // namespace
} // namespace pokopon

namespace pokopon::testing {
namespace {

TEST_F(FieldFixture, AWindowThatGrowsKeepsItsPictureAndGainsBackground) {
    RaiseFully(0, 100, 100, "Ｆ");
    const PixelGrid before = Snapshot(field.GrImage(), {0, 0, 200, 200});
    field.Resize(Width + 50, Height + 40);
    EXPECT_EQ(Snapshot(field.GrImage(), {0, 0, 200, 200}), before);
    for (const auto& [x, y] :
         {std::pair{Width + 10, 10}, std::pair{10, Height + 10}, std::pair{Width + 49, Height + 39}}) {
        EXPECT_EQ(field.GrImage().Pixel(x, y), s.BackColor) << x << "," << y;
        EXPECT_EQ(field.DispImage().Pixel(x, y), s.BackColor) << x << "," << y;
    }
}

// The display's scale doubles, the field keeping its size in units (a Windows monitor's scale) or
// its pixels (a Wayland output's, the units halving): both pictures are, pixel for pixel, those of
// a field drawn at the new scale from the start, with every drawing at its place mapped to the new
// size; the sprites are those a start at the new scale paints from the same draws, and the game's
// next random number is the one it would have drawn anyway.
struct RescaleCase {
    const char* name;
    // The field's units in each direction are the fixture's divided by this.
    int shrink;
    // Where the two moles and the swept row stand in the new field's units.
    int x0, y0, x1, y1, sweptRow;
    friend void PrintTo(const RescaleCase& c, std::ostream* os) { *os << c.name; }
};

class FieldRescaled : public FieldFixture, public ::testing::WithParamInterface<RescaleCase> {};

TEST_P(FieldRescaled, IsTheFieldDrawnAtTheNewScaleWithTheSpritesOfTheSameDraws) {
    const RescaleCase& c = GetParam();
    const int width = Width / c.shrink;
    const int height = Height / c.shrink;
    // A mole standing, one sunk a step, and a swept row, drawn on `on` for places (x0, y0),
    // (x1, y1) and row `row`.
    const auto draw = [](GameState& state, Playfield& on, int x0, int y0, int x1, int y1, int row) {
        for (const auto& [slot, x, y] : {std::tuple{0, x0, y0}, std::tuple{1, x1, y1}}) {
            TPokopon& p = state.Slot(slot);
            p.X = x;
            p.Y = y;
            p.Text = "Ｆ";
            on.DrawHole(slot);
            on.DrawRise(slot, 6);
            on.DrawLetter(slot);
        }
        on.SinkOnePixel(1);
        on.SweepLine(row);
    };
    draw(s, field, 100, 100, 301, 201, 301);
    const std::uint64_t draws = s.Rng.Draws();
    RandomSource next = s.Rng;

    field.Rescale(Scale(192), width, height);
    EXPECT_EQ(s.Rng.Draws(), draws);
    EXPECT_EQ(s.Random(1 << 30), next.Random(1 << 30));

    GameState fresh;
    for (auto& record : fresh.Pokopons) {
        record = std::make_unique<TPokopon>();
    }
    fresh.Rng.Seed(20240601);
    Playfield atTwo(fresh);
    atTwo.SetScale(Scale(192));
    atTwo.Resize(width, height);
    atTwo.RebuildSprites(SlotCount);
    atTwo.FillBackground();
    atTwo.Present();
    draw(fresh, atTwo, c.x0, c.y0, c.x1, c.y1, c.sweptRow);
    ASSERT_EQ(field.GrImage().Width(), 2 * width);
    ASSERT_EQ(field.GrImage().Height(), 2 * height);
    EXPECT_TRUE(SamePixels(field.GrImage(), atTwo.GrImage()));
    EXPECT_TRUE(SamePixels(field.DispImage(), atTwo.DispImage()));
    for (int i = 0; i < SlotCount; ++i) {
        EXPECT_TRUE(SamePixels(field.PokImageList().At(i), atTwo.PokImageList().At(i))) << "mole " << i;
        EXPECT_TRUE(SamePixels(field.AnaImageList().At(i), atTwo.AnaImageList().At(i))) << "hole " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, FieldRescaled,
                         ::testing::Values(RescaleCase{"the_same_units", 1, 100, 100, 301, 201, 301},
                                           // Halves round away from zero: 301 / 2 is 151.
                                           RescaleCase{"half_the_units", 2, 50, 50, 151, 101, 151}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pokopon::testing
