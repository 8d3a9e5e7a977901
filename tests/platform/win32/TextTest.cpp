// The canvas's text on Windows: the cell TextOut paints, the font it is painted in, and the face
// taken where the family the form names is not installed.
#include "platform/Bitmap.h"
#include "platform/win32/JapaneseFaces.h"
#include "platform/win32/Win32Surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace pokopon {
namespace {

constexpr TColor Ink = 0x00123456;
constexpr TColor Paper = 0x00DDFFDD;

HDC DcOf(Bitmap& bitmap) {
    return DeviceContextOf(bitmap.PlatformSurface());
}

TEXTMETRICW MetricsOf(Bitmap& bitmap) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(DcOf(bitmap), &metrics);
    return metrics;
}

std::wstring FaceOf(Bitmap& bitmap) {
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(DcOf(bitmap), LF_FACESIZE, face);
    return face;
}

// The moles' letters: "Ｆ" at 19 pixels, the letter and the playfield's colours.
TEST(CanvasText, PaintsTheFullWidthLetterOverACellOfTheBrushColourAtTheTopLeftCorner) {
    Bitmap b(60, 40);
    Canvas& c = b.Canvas();
    c.SetFont({"ＭＳ Ｐゴシック", 19, true});
    c.SetFontColor(Ink);
    c.SetBrushColor(Paper);
    c.TextOut(5, 4, "Ｆ");

    const TSize cell = c.TextExtent("Ｆ");
    EXPECT_EQ(cell.Height, 19);
    EXPECT_GE(cell.Width, 19 / 2);
    EXPECT_LE(cell.Width, 2 * 19);
    int ink = 0;
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) {
            const bool inCell = x >= 5 && x < 5 + cell.Width && y >= 4 && y < 4 + cell.Height;
            const TColor pixel = b.Pixel(x, y);
            if (!inCell) {
                EXPECT_EQ(pixel, WhiteColor) << x << "," << y;
                continue;
            }
            // The cell is the brush's wherever the letter is not; nothing is antialiased.
            EXPECT_TRUE(pixel == Paper || pixel == Ink) << x << "," << y;
            ink += pixel == Ink ? 1 : 0;
        }
    }
    // A bold "Ｆ" of 19 pixels: more than a few strokes' worth of ink, far less than the cell.
    EXPECT_GT(ink, 30);
    EXPECT_LT(ink, cell.Width * cell.Height / 2);
}

struct FontCase {
    const char* name;
    FontSpec spec;

    friend void PrintTo(const FontCase& c, std::ostream* os) { *os << c.name; }
};

class CanvasFont : public ::testing::TestWithParam<FontCase> {};

// The cell is the font's character height in the picture's pixels, whatever the screen's dots per
// inch (the field scales the size itself): the canvas face of a Japanese
// desktop has no internal leading, and a face that is taller than its size is made smaller to fit,
// as large as fits. Its ascent and descent are rounded each on its own, so the largest that fits
// may fall a pixel or two short (Wine's IPAPGothic goes from 20 pixels to 18).
TEST_P(CanvasFont, FitsACellOfTheCharacterHeightWithTheWeightAsked) {
    const FontSpec& spec = GetParam().spec;
    Bitmap b(4, 4);
    b.Canvas().SetFont(spec);
    EXPECT_EQ(b.Canvas().TextExtent("Ｆ").Height, spec.PixelSize);
    const TEXTMETRICW metrics = MetricsOf(b);
    EXPECT_LE(metrics.tmHeight, spec.PixelSize);
    EXPECT_GE(metrics.tmHeight, spec.PixelSize - 2);
    EXPECT_EQ(metrics.tmWeight, spec.Bold ? FW_BOLD : FW_NORMAL);
}

// The family the form names, or a Japanese face in its place: either way the full-width letters
// and digits and ASCII are in the face, not drawn as the missing-glyph box.
TEST_P(CanvasFont, HasTheFullWidthLettersAndDigitsWhateverTheFamily) {
    Bitmap b(4, 4);
    b.Canvas().SetFont(GetParam().spec);
    static_cast<void>(b.Canvas().TextExtent("Ｆ"));
    const std::wstring letters = L"ＡＺ０９A";
    WORD glyphs[5] = {};
    ASSERT_EQ(GetGlyphIndicesW(DcOf(b), letters.c_str(), 5, glyphs, GGI_MARK_NONEXISTING_GLYPHS), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NE(glyphs[i], 0xFFFF) << "character " << i << " in " << ::testing::PrintToString(FaceOf(b));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CanvasFont,
                         ::testing::Values(FontCase{"LettersOfTheMoles", {"ＭＳ Ｐゴシック", 19, true}},
                                           FontCase{"LettersAt150", {"ＭＳ Ｐゴシック", 29, true}},
                                           FontCase{"LettersNotBold", {"ＭＳ Ｐゴシック", 19, false}},
                                           FontCase{"FormText", {"ＭＳ Ｐゴシック", 12, false}},
                                           FontCase{"LargeCaption", {"MS UI Gothic", 24, true}},
                                           FontCase{"FamilyNotInstalled", {"No Such Family", 16, false}},
                                           FontCase{"NoFamily", {"", 12, false}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasFontFallback, AFamilyNotInstalledGivesAJapaneseFace) {
    Bitmap b(4, 4);
    b.Canvas().SetFont({"No Such Family", 16, false});
    static_cast<void>(b.Canvas().TextExtent("Ｆ"));
    const std::wstring face = FaceOf(b);
    const auto faces = JapaneseFaces();
    EXPECT_TRUE(std::any_of(faces.begin(), faces.end(), [&](const wchar_t* f) { return face == f; }))
        << ::testing::PrintToString(face);
    EXPECT_EQ(MetricsOf(b).tmCharSet, SHIFTJIS_CHARSET);
}

// The playfield sets its font before every letter: the font is made again only when it changes,
// and the one it replaces is deleted.
TEST(CanvasFontCache, MakesTheFontOnlyWhenItChangesAndDeletesTheOneReplaced) {
    Bitmap b(30, 30);
    Canvas& c = b.Canvas();
    const Surface& surface = b.PlatformSurface();
    c.SetFont({"ＭＳ Ｐゴシック", 19, true});
    c.TextOut(0, 0, "Ａ");
    const HFONT first = surface.Font;
    ASSERT_NE(first, nullptr);
    c.SetFont({"ＭＳ Ｐゴシック", 19, true});
    c.TextOut(0, 0, "Ｂ");
    EXPECT_EQ(surface.Font, first);
    EXPECT_EQ(GetCurrentObject(DcOf(b), OBJ_FONT), first);

    c.SetFont({"ＭＳ Ｐゴシック", 19, false});
    static_cast<void>(c.TextExtent("Ｃ"));
    EXPECT_NE(surface.Font, first);
    EXPECT_EQ(GetCurrentObject(DcOf(b), OBJ_FONT), surface.Font);
    EXPECT_EQ(GetObjectType(first), 0u);
}

} // namespace
} // namespace pokopon
