/*
 * Checks text measured and drawn on a Bitmap's canvas, first by cell size, then by pixels. The
 * parameterised test only measures. The other two draw through Written, which returns a whole
 * picture as one row-by-row vector, so that pictures compare with == and a pixel is found at y *
 * 40 + x.
 */
#include "platform/Bitmap.h"

#include "core/KeyTable.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace pokopon {
namespace {

constexpr TColor Ink = 0x00123456;
constexpr TColor Paper = 0x00DDFFDD;

struct WidthCase {
    const char* name;
    std::string text;
    int pixelSize;
    int width;

    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
    // bytes of the struct.
    friend void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.name; }
};

class FixedGlyphWidth : public ::testing::TestWithParam<WidthCase> {};

// Both widths round down: 19 * 3 / 4 is 14.25 and gives 14, 15 gives 11, and half of 19 gives 9.
// Text adds up its rounded cells.
TEST_P(FixedGlyphWidth, IsThreeQuartersOfTheHeightFullWidthAndHalfOfItForAscii) {
    Bitmap b(1, 1);
    b.Canvas().SetFont({"ＭＳ Ｐゴシック", GetParam().pixelSize, true});
    const TSize cell = b.Canvas().TextExtent(GetParam().text);
    EXPECT_EQ(cell.Width, GetParam().width);
    EXPECT_EQ(cell.Height, GetParam().pixelSize);
}

// The names become part of the test names, so they must be unique and hold only ASCII letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Texts, FixedGlyphWidth,
                         ::testing::Values(WidthCase{"FullWidthLetter19", "Ｆ", 19, 14},
                                           WidthCase{"FullWidthDigit12", "９", 12, 9},
                                           WidthCase{"Kana15", "ア", 15, 11},
                                           WidthCase{"Ascii19", "g", 19, 9},
                                           WidthCase{"MixedAddUp", "gＦＷ", 19, 9 + 14 + 14},
                                           WidthCase{"Nothing", "", 19, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The glyph of `text` in the letters' size, on paper, with its corner at (x, y) of a 40 by 30
// picture.
std::vector<TColor> Written(const std::string& text, int x = 0, int y = 0) {
    Bitmap b(40, 30);
    Canvas& c = b.Canvas();
    c.SetBrushColor(Paper);
    c.SetFontColor(Ink);
    c.SetFont({"ＭＳ Ｐゴシック", 19, true});
    c.TextOut(x, y, text);
    std::vector<TColor> pixels;
    for (int row = 0; row < b.Height(); ++row) {
        for (int column = 0; column < b.Width(); ++column) {
            pixels.push_back(b.Pixel(column, row));
        }
    }
    return pixels;
}

// A test that finds the wrong letter on a mole must see a difference.
TEST(FixedGlyphs, NoTwoLettersLookAlike) {
    std::vector<std::vector<TColor>> seen;
    for (const std::string_view letter : KeyTable) {
        seen.push_back(Written(std::string(letter)));
    }
    // Starting at i + 1 compares each pair once and no letter with itself.
    for (std::size_t i = 0; i < seen.size(); ++i) {
        for (std::size_t j = i + 1; j < seen.size(); ++j) {
            EXPECT_NE(seen[i], seen[j]) << KeyTable[i] << " and " << KeyTable[j];
        }
    }
}

// Written across the top-left corner, the part that falls inside is the glyph's own part there.
TEST(FixedGlyphs, TextOverTheEdgeKeepsWhatFallsInside) {
    const std::vector<TColor> whole = Written("ＦＧ", 10, 8);
    const std::vector<TColor> cut = Written("ＦＧ", -3, -4);
    // Must equal the width of the picture in Written, since it turns x and y into an index.
    constexpr int Width = 40;
    // The two origins differ by 10 - -3 = 13 columns and 8 - -4 = 12 rows, so pixel (0, 0) of the
    // cut picture is (13, 12) of the whole one. The bounds keep the shifted position inside 40 by
    // 30.
    for (int y = 0; y + 12 < 30; ++y) {
        for (int x = 0; x + 13 < Width; ++x) {
            ASSERT_EQ(cut[static_cast<std::size_t>(y * Width + x)],
                      whole[static_cast<std::size_t>((y + 12) * Width + x + 13)])
                << x << "," << y;
        }
    }
}

} // namespace
} // namespace pokopon
