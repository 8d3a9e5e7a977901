/*
 * Paints on small bitmaps through their canvas and reads the pixels back, covering fills,
 * rectangle copies, thin and wide lines, ellipses and arcs. Most of the tests are parameterised: a
 * case struct holds the input and, where it can't be computed, the expected result, and the test
 * body runs once for each case on bitmaps of its own. No test clears its bitmap first, so the
 * checks also rely on a new bitmap being white. The case's name becomes part of the test's name
 * through the lambda at the end of each suite, so it may hold only letters, digits and underscores
 * and must be unique in its suite.
 */
#include "tests/platform/PixelFixtures.h"

#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <stdexcept>
#include <string>

namespace pokopon {
namespace {

using testing::BitmapText;
using testing::Number;
using testing::NumberOf;

// The three colour bytes of Ink differ from each other, so a pixel that comes back with red and
// blue exchanged does not compare equal to it. Neither colour may be white, since white is how the
// tests recognise an unpainted pixel.
constexpr TColor Ink = 0x00123456;
constexpr TColor Paper = 0x00DDFFDD;

TEST(CanvasColour, KeepsRedInTheLowestByte) {
    Bitmap b(1, 1);
    b.Canvas().SetBrushColor(0x00000080);
    b.Canvas().FillRect(b.ClientRect());
    // Pictures keep blue in the lowest byte of a pixel, as DIB sections do; in WebAssembly red, as
    // a canvas's ImageData does, with its alpha opaque.
    if constexpr (PixelsAreRgba) {
        EXPECT_EQ(b.Pixels().Bits[0], 0xFF000080u);
    } else {
        // Red 0x80 now sits in bits 16 to 23. The mask drops the top byte, whose value this
        // layout's check leaves open.
        EXPECT_EQ(b.Pixels().Bits[0] & 0x00FFFFFFu, 0x00800000u);
    }
}

struct FillCase {
    const char* name;
    TRect rect;
    const char* picture;

    // GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure,
    // where it would otherwise dump the struct's bytes.
    friend void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }
};

class CanvasFillRect : public ::testing::TestWithParam<FillCase> {};

// BitmapText turns the bitmap into one line of text per row, '.' for the background colour passed
// to it and '#' for Ink. The rectangle {1, 1, 4, 3} must therefore give columns 1 to 3 in rows 1
// and 2, with column 4 and row 3 left white.
TEST_P(CanvasFillRect, FillsRightAndBottomExclusive) {
    Bitmap b(6, 4);
    b.Canvas().SetBrushColor(Ink);
    b.Canvas().FillRect(GetParam().rect);
    EXPECT_EQ(BitmapText(b, b.ClientRect(), WhiteColor), GetParam().picture);
}

// The clipped cases reach past the 6 by 4 bitmap on two sides each: {-2, -1, 2, 2} is 4 by 3
// pixels, of which only the 2 by 2 in the corner remain. In the empty case Left equals Right, so
// nothing is painted although the rectangle is three rows high.
INSTANTIATE_TEST_SUITE_P(Cases, CanvasFillRect,
                         ::testing::Values(FillCase{"Inside",
                                                    {1, 1, 4, 3},
                                                    "......\n"
                                                    ".###..\n"
                                                    ".###..\n"
                                                    "......\n"},
                                           FillCase{"ClippedAtTopLeft",
                                                    {-2, -1, 2, 2},
                                                    "##....\n"
                                                    "##....\n"
                                                    "......\n"
                                                    "......\n"},
                                           FillCase{"ClippedAtBottomRight",
                                                    {4, 2, 9, 9},
                                                    "......\n"
                                                    "......\n"
                                                    "....##\n"
                                                    "....##\n"},
                                           FillCase{"Empty",
                                                    {3, 1, 3, 4},
                                                    "......\n"
                                                    "......\n"
                                                    "......\n"
                                                    "......\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both rectangles must have the same width and height, as CopyRect throws for sizes that differ.
// The expected pixels are computed from the offset between the two, so a case needs no picture.
struct CopyCase {
    const char* name;
    TRect dest;
    TRect source;

    friend void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }
};

class CanvasCopyRect : public ::testing::TestWithParam<CopyCase> {};

// Within one bitmap the result must be that of reading the whole source before writing: every
// destination pixel whose source lies on the bitmap takes the source's old colour.
TEST_P(CanvasCopyRect, WithinOneBitmapReadsTheWholeSourceFirst) {
    const CopyCase& c = GetParam();
    Bitmap b(8, 8);
    // Gives pixel (x, y) the colour NumberOf(x, y), so that a pixel's colour afterwards tells
    // where it was copied from.
    Number(b);
    b.Canvas().CopyRect(c.dest, b.Canvas(), c.source);
    // The offset leads from a destination pixel back to its source. For DownByOne dy is 1 - 2 =
    // -1, so pixel (1, 2) must show what (1, 1) held before the copy.
    const int dx = c.source.Left - c.dest.Left;
    const int dy = c.source.Top - c.dest.Top;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // A pixel changes only if it lies in the destination and its source lies on the
            // bitmap. For SourcePartlyOff both offsets are -2, so of the destination's columns and
            // rows 0 to 3 only 2 and 3 are written; the rest keep their old number.
            const bool written = x >= c.dest.Left && x < c.dest.Right && y >= c.dest.Top &&
                                 y < c.dest.Bottom && x + dx >= 0 && x + dx < 8 && y + dy >= 0 && y + dy < 8;
            EXPECT_EQ(b.Pixel(x, y), written ? NumberOf(x + dx, y + dy) : NumberOf(x, y)) << x << "," << y;
        }
    }
}

// The same cases without overlap. The destination starts white instead of numbered, so a pixel
// whose source is off the bitmap must stay white and not be filled with some other colour.
TEST_P(CanvasCopyRect, BetweenBitmapsCopiesTheSourcePixels) {
    const CopyCase& c = GetParam();
    Bitmap source(8, 8);
    Number(source);
    Bitmap dest(8, 8);
    dest.Canvas().CopyRect(c.dest, source.Canvas(), c.source);
    const int dx = c.source.Left - c.dest.Left;
    const int dy = c.source.Top - c.dest.Top;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool written = x >= c.dest.Left && x < c.dest.Right && y >= c.dest.Top &&
                                 y < c.dest.Bottom && x + dx >= 0 && x + dx < 8 && y + dy >= 0 && y + dy < 8;
            EXPECT_EQ(dest.Pixel(x, y), written ? NumberOf(x + dx, y + dy) : WhiteColor) << x << "," << y;
        }
    }
}

// The overlapping cases move in opposite directions because each one catches a different copying
// order. Copying rows from the top down breaks DownByOne, where row 2 would be overwritten before
// it is read for row 3; copying from the bottom up breaks UpByOne. RightByTwo and LeftByTwo do the
// same for the order within a row.
INSTANTIATE_TEST_SUITE_P(Cases, CanvasCopyRect,
                         ::testing::Values(CopyCase{"DownByOne", {1, 2, 7, 8}, {1, 1, 7, 7}},
                                           CopyCase{"UpByOne", {1, 0, 7, 6}, {1, 1, 7, 7}},
                                           CopyCase{"RightByTwo", {3, 1, 8, 5}, {1, 1, 6, 5}},
                                           CopyCase{"LeftByTwo", {0, 1, 5, 5}, {2, 1, 7, 5}},
                                           CopyCase{"DownAndRight", {2, 2, 8, 8}, {1, 1, 7, 7}},
                                           CopyCase{"SourcePartlyOff", {0, 0, 4, 4}, {-2, -2, 2, 2}},
                                           CopyCase{"DestPartlyOff", {6, 5, 10, 9}, {0, 0, 4, 4}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The source is one row higher than the destination. CopyRect doesn't stretch, so it must throw
// instead of choosing one of the two sizes.
TEST(CanvasCopyRectSizes, RectanglesOfDifferentSizeAreRefused) {
    Bitmap b(8, 8);
    EXPECT_THROW(b.Canvas().CopyRect({0, 0, 4, 4}, b.Canvas(), {0, 0, 4, 5}), std::invalid_argument);
}

struct Point {
    int x;
    int y;
};

struct LineCase {
    const char* name;
    Point from;
    Point to;

    friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }
};

class CanvasThinLine : public ::testing::TestWithParam<LineCase> {};

// Whatever the direction, the start is painted, the end point is not, and every step paints one
// pixel of the longer axis.
TEST_P(CanvasThinLine, PaintsTheStartButNotTheEndPoint) {
    const LineCase& c = GetParam();
    Bitmap b(12, 12);
    b.Canvas().SetPenColor(Ink);
    b.Canvas().MoveTo(c.from.x, c.from.y);
    b.Canvas().LineTo(c.to.x, c.to.y);
    // Counting over the whole bitmap also finds stray pixels away from the line, which the two
    // checks of its ends would miss.
    int painted = 0;
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            painted += b.Pixel(x, y) == Ink ? 1 : 0;
        }
    }
    EXPECT_EQ(b.Pixel(c.from.x, c.from.y), Ink);
    EXPECT_EQ(b.Pixel(c.to.x, c.to.y), WhiteColor);
    // ShallowLeftDown runs from (8, 2) to (2, 5), 6 columns and 3 rows, and must paint 6 pixels.
    // An end point painted by mistake, or a second pixel on a step, would make the count too high.
    EXPECT_EQ(painted, std::max(std::abs(c.to.x - c.from.x), std::abs(c.to.y - c.from.y)));
}

// The cases cover both directions along each axis, shallow and steep slopes, and an exact
// diagonal. Both ends must lie on the 12 by 12 bitmap, since the test reads the pixels there.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasThinLine,
    ::testing::Values(LineCase{"Right", {2, 5}, {9, 5}}, LineCase{"Left", {9, 5}, {2, 5}},
                      LineCase{"Down", {4, 1}, {4, 10}}, LineCase{"Up", {4, 10}, {4, 1}},
                      LineCase{"ShallowLeftDown", {8, 2}, {2, 5}}, LineCase{"ShallowRightUp", {2, 5}, {8, 2}},
                      LineCase{"SteepLeftUp", {6, 10}, {3, 1}}, LineCase{"Diagonal", {1, 1}, {9, 9}}),
    [](const auto& info) { return std::string(info.param.name); });

// Six columns and three rows make every second pixel fall exactly halfway between two rows: at x =
// 5 the line is at y = 1.5. Both pictures keep such a pixel on the upper row, so each row gets two
// pixels, and the second picture is the first with x replaced by 6 - x.
TEST(CanvasThinLinePicture, MirroredLinesPaintMirroredPixels) {
    Bitmap b(7, 5);
    b.Canvas().SetPenColor(Ink);
    b.Canvas().MoveTo(6, 1);
    b.Canvas().LineTo(0, 4);
    // GDI's own pixels: the steps fall where GDI puts them, not where a plain midpoint rule would.
    EXPECT_EQ(BitmapText(b, b.ClientRect(), WhiteColor), ".......\n"
                                                         ".....##\n"
                                                         "...##..\n"
                                                         ".##....\n"
                                                         ".......\n");
    Bitmap mirrored(7, 5);
    mirrored.Canvas().SetPenColor(Ink);
    mirrored.Canvas().MoveTo(0, 1);
    mirrored.Canvas().LineTo(6, 4);
    EXPECT_EQ(BitmapText(mirrored, mirrored.ClientRect(), WhiteColor), ".......\n"
                                                                       "##.....\n"
                                                                       "..##...\n"
                                                                       "....##.\n"
                                                                       ".......\n");
}

// A wide pen differs from the thin one at the ends: the end point (9, 4) is painted too, and the
// round caps reach one pixel further, so row 4 is filled from column 1 to 10. The rows above and
// below it run only from 2 to 9.
TEST(CanvasWideLine, IsCentredOnTheLineWithRoundEnds) {
    Bitmap b(12, 9);
    b.Canvas().SetPenColor(Ink);
    b.Canvas().SetPenWidth(3);
    b.Canvas().MoveTo(2, 4);
    b.Canvas().LineTo(9, 4);
    EXPECT_EQ(BitmapText(b, b.ClientRect(), WhiteColor), "............\n"
                                                         "............\n"
                                                         "............\n"
                                                         "..########..\n"
                                                         ".##########.\n"
                                                         "..########..\n"
                                                         "............\n"
                                                         "............\n"
                                                         "............\n");
}

// The box around all pixels that differ from white.
TRect PaintedBounds(const Bitmap& b) {
    // Starts inside out, so that the first painted pixel sets all four sides. Right and Bottom are
    // exclusive, hence the + 1 below. For an all-white bitmap the box stays inside out and equals
    // no expected rectangle.
    TRect box{b.Width(), b.Height(), 0, 0};
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) {
            if (b.Pixel(x, y) != WhiteColor) {
                box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1),
                       std::max(box.Bottom, y + 1)};
            }
        }
    }
    return box;
}

// `bounds` is what Ellipse is given, `painted` the box that outline and fill together must cover.
// The two differ once the pen is wide enough to reach outside the bounds.
struct EllipseCase {
    const char* name;
    TRect bounds;
    int penWidth;
    TRect painted;

    friend void PrintTo(const EllipseCase& c, std::ostream* os) { *os << c.name; }
};

class CanvasEllipse : public ::testing::TestWithParam<EllipseCase> {};

TEST_P(CanvasEllipse, OutlinesWithThePenAndFillsWithTheBrush) {
    const EllipseCase& c = GetParam();
    Bitmap b(16, 14);
    Canvas& canvas = b.Canvas();
    canvas.SetPenColor(Ink);
    canvas.SetPenWidth(c.penWidth);
    canvas.SetBrushColor(Paper);
    canvas.Ellipse(c.bounds.Left, c.bounds.Top, c.bounds.Right, c.bounds.Bottom);

    EXPECT_EQ(PaintedBounds(b), c.painted);
    // The middle column and row cross the outline at its extremes, so the pixel there on the box's
    // top or left edge must have the pen's colour, while the centre has the brush's.
    const int midX = (c.bounds.Left + c.bounds.Right) / 2;
    const int midY = (c.bounds.Top + c.bounds.Bottom) / 2;
    EXPECT_EQ(b.Pixel(midX, midY), Paper);
    EXPECT_EQ(b.Pixel(midX, c.painted.Top), Ink);
    EXPECT_EQ(b.Pixel(c.painted.Left, midY), Ink);
    // The fill meets the outline: no row shows white between its first and last painted pixel.
    for (int y = c.painted.Top; y < c.painted.Bottom; ++y) {
        int first = -1;
        int last = -1;
        for (int x = 0; x < b.Width(); ++x) {
            if (b.Pixel(x, y) != WhiteColor) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        for (int x = first; x <= last; ++x) {
            EXPECT_NE(b.Pixel(x, y), WhiteColor) << x << "," << y;
        }
    }
}

// A pen of width 1 paints within the bounds, whose right and bottom are exclusive. A pen of width
// 3 adds one pixel on every side: {3, 3, 13, 11} becomes {2, 2, 14, 12}.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasEllipse,
    ::testing::Values(EllipseCase{"ThinPenStaysInsideTheBounds", {2, 2, 12, 10}, 1, {2, 2, 12, 10}},
                      EllipseCase{"ThinPenSmall", {3, 3, 9, 11}, 1, {3, 3, 9, 11}},
                      EllipseCase{"WidePenIsCentredOnTheOutline", {3, 3, 13, 11}, 3, {2, 2, 14, 12}}),
    [](const auto& info) { return std::string(info.param.name); });

// A 40 by 20 ellipse, so that a ray's direction and the ellipse's parameter differ noticeably.
constexpr TRect ArcBounds{5, 5, 45, 25};
// The centre between the first and last pixel: columns 5 to 44 give 24.5 and rows 5 to 24 give
// 14.5, as the right and bottom bounds are exclusive.
constexpr double ArcCentreX = 24.5;
constexpr double ArcCentreY = 14.5;

// Whether the outline is painted near where the ray at `degrees` (counter-clockwise on the
// screen from the right) crosses the ellipse.
bool PaintedTowards(const Bitmap& b, double degrees) {
    const double t = degrees * std::numbers::pi / 180.0;
    const double a = (ArcBounds.Width() - 1) / 2.0;
    const double h = (ArcBounds.Height() - 1) / 2.0;
    // The distance from the centre to the ellipse along the ray, from the ellipse's equation with
    // x = r cos t and y = r sin t. With half axes 19.5 and 9.5 it is 19.5 at 0 degrees and 9.5 at
    // 90.
    const double r = 1.0 / std::sqrt(std::pow(std::cos(t) / a, 2) + std::pow(std::sin(t) / h, 2));
    const int x = static_cast<int>(std::lround(ArcCentreX + r * std::cos(t)));
    // The sine is subtracted because y grows downwards on the bitmap while the angle turns
    // counter-clockwise.
    const int y = static_cast<int>(std::lround(ArcCentreY - r * std::sin(t)));
    // The neighbours are searched too, as the painted pixel may be one off the rounded point. The
    // 50 by 30 bitmap leaves a margin around ArcBounds, so they still lie on it.
    for (int ny = y - 1; ny <= y + 1; ++ny) {
        for (int nx = x - 1; nx <= x + 1; ++nx) {
            if (b.Pixel(nx, ny) != WhiteColor) {
                return true;
            }
        }
    }
    return false;
}

// The rays start at the ellipse's centre and pass through the given points, which need not lie on
// the outline. The angles in the two lists are directions seen from the centre, as PaintedTowards
// takes them, not parameters of the ellipse.
struct ArcCase {
    const char* name;
    Point startRay;
    Point endRay;
    std::vector<double> paintedAt;
    std::vector<double> blankAt;

    friend void PrintTo(const ArcCase& c, std::ostream* os) { *os << c.name; }
};

class CanvasArc : public ::testing::TestWithParam<ArcCase> {};

TEST_P(CanvasArc, RunsCounterClockwiseBetweenTheRays) {
    const ArcCase& c = GetParam();
    Bitmap b(50, 30);
    b.Canvas().SetPenColor(Ink);
    b.Canvas().Arc(ArcBounds.Left, ArcBounds.Top, ArcBounds.Right, ArcBounds.Bottom, c.startRay.x,
                   c.startRay.y, c.endRay.x, c.endRay.y);
    for (const double degrees : c.paintedAt) {
        EXPECT_TRUE(PaintedTowards(b, degrees)) << degrees;
    }
    for (const double degrees : c.blankAt) {
        EXPECT_FALSE(PaintedTowards(b, degrees)) << degrees;
    }
}

// Swapping the two rays of UpperHalf gives LowerHalf, which fixes the direction of the arc. In
// BetweenTheDiagonals the points lie 10.5 pixels across and up from the centre, so exactly at 45
// and 135 degrees; the blank angles 33 and 147 lie in the stretch that mistaking angles for
// parameters would paint.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasArc,
    ::testing::Values(ArcCase{"UpperHalf", {45, 15}, {5, 15}, {10, 90, 170}, {200, 270, 340}},
                      ArcCase{"LowerHalf", {5, 15}, {45, 15}, {190, 270, 350}, {20, 90, 160}},
                      // Rays at 45 and 135 degrees meet the flat ellipse at parameters near 63
                      // and 117: taking the rays' angles as parameters would paint from 26 to 154.
                      ArcCase{"BetweenTheDiagonals", {35, 4}, {14, 4}, {57, 90, 123}, {33, 147, 270}},
                      ArcCase{"EqualRaysGiveTheWholeOutline", {45, 15}, {45, 15}, {0, 90, 180, 270}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pokopon
