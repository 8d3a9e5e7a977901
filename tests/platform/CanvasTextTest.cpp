// What every text back end of the canvas keeps to: the cell TextOut writes and TextExtent
// measures. Built into the shared platform tests (fixed glyphs on Linux, GDI on Windows) and into
// Qt's platform tests, for Qt's text.
#include "platform/Bitmap.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace pokopon {
namespace {

constexpr TColor Ink = 0x00123456;
constexpr TColor Paper = 0x00DDFFDD;

TEST(CanvasText, WritesOverTheBrushColourFromTheTopLeftCorner) {
    Bitmap b(60, 40);
    Canvas& canvas = b.Canvas();
    canvas.SetFont({"ＭＳ Ｐゴシック", 19, false});
    canvas.SetFontColor(Ink);
    canvas.SetBrushColor(Paper);
    const std::string text = "Ｆ";
    canvas.TextOut(5, 4, text);

    const TSize cell = canvas.TextExtent(text);
    ASSERT_GT(cell.Width, 0);
    int ink = 0;
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) {
            const bool inCell = x >= 5 && x < 5 + cell.Width && y >= 4 && y < 4 + cell.Height;
            const TColor pixel = b.Pixel(x, y);
            if (!inCell) {
                EXPECT_EQ(pixel, WhiteColor) << x << "," << y;
                continue;
            }
            // Without antialiasing the cell holds only the two colours.
            EXPECT_TRUE(pixel == Paper || pixel == Ink) << x << "," << y;
            ink += pixel == Ink ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 20);
}

// The cell is the font's character height in the picture's pixels whatever the face's own leading
// (at 96 dots per inch, and the letters as the field draws them for displays of 150 and 200 %),
// and the text keeps within it: a descender, and a full-width letter that a bold face inks past its
// advance.
struct TextCellCase {
    const char* name;
    FontSpec font;

    friend void PrintTo(const TextCellCase& c, std::ostream* os) { *os << c.name; }
};

class CanvasTextCell : public ::testing::TestWithParam<TextCellCase> {};

TEST_P(CanvasTextCell, IsTheCharacterHeightAndHoldsAllTheInk) {
    const FontSpec& font = GetParam().font;
    Bitmap b(80, 50);
    Canvas& canvas = b.Canvas();
    canvas.SetFont(font);
    canvas.SetFontColor(Ink);
    canvas.SetBrushColor(Paper);
    const std::string text = "gＦ";
    canvas.TextOut(5, 4, text);

    const TSize cell = canvas.TextExtent(text);
    EXPECT_EQ(cell.Height, font.PixelSize);
    int ink = 0;
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) {
            const bool inCell = x >= 5 && x < 5 + cell.Width && y >= 4 && y < 4 + cell.Height;
            const TColor pixel = b.Pixel(x, y);
            if (!inCell) {
                EXPECT_EQ(pixel, WhiteColor) << x << "," << y;
                continue;
            }
            EXPECT_TRUE(pixel == Paper || pixel == Ink) << x << "," << y;
            ink += pixel == Ink ? 1 : 0;
        }
    }
    EXPECT_GT(ink, font.PixelSize);
}

INSTANTIATE_TEST_SUITE_P(Fonts, CanvasTextCell,
                         ::testing::Values(TextCellCase{"Gothic12", {"ＭＳ Ｐゴシック", 12, false}},
                                           TextCellCase{"Gothic15", {"ＭＳ Ｐゴシック", 15, false}},
                                           TextCellCase{"Gothic19", {"ＭＳ Ｐゴシック", 19, false}},
                                           TextCellCase{"Gothic19Bold", {"ＭＳ Ｐゴシック", 19, true}},
                                           TextCellCase{"LettersAt150", {"ＭＳ Ｐゴシック", 29, true}},
                                           TextCellCase{"LettersAt200", {"ＭＳ Ｐゴシック", 38, true}},
                                           TextCellCase{"Pop21", {"HG創英角ﾎﾟｯﾌﾟ体", 21, false}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pokopon
