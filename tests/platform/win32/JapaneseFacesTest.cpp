// The Japanese face taken for a family the form names, as the test prefix has them: the form's four
// families and the Windows interface faces as font substitutes of the IPA fonts (see
// scripts/wine-prefix.sh), the IPA fonts themselves, and none of Meiryo, Yu Gothic or Noto.
#include "platform/win32/JapaneseFaces.h"
#include "platform/win32/Utf16.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace pokopon {
namespace {

struct FaceCase {
    const char* name;
    const char* family;
    const wchar_t* face;

    friend void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.name; }
};

class JapaneseFaceFor : public ::testing::TestWithParam<FaceCase> {};

TEST_P(JapaneseFaceFor, IsTheFamilyWhereTheSystemHasItElseTheFirstJapaneseFaceItHas) {
    EXPECT_EQ(FaceFor(GetParam().family), GetParam().face);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JapaneseFaceFor,
    ::testing::Values(FaceCase{"Substitute", "ＭＳ Ｐゴシック", L"ＭＳ Ｐゴシック"},
                      FaceCase{"InstalledUnderItsOwnName", "IPAPGothic", L"IPAPGothic"},
                      FaceCase{"NameInAnotherCase", "ms pgothic", L"ms pgothic"},
                      FaceCase{"JapaneseFaceNotInstalled", "Meiryo UI", L"ＭＳ Ｐゴシック"},
                      FaceCase{"FamilyNotInstalled", "No Such Family", L"ＭＳ Ｐゴシック"},
                      FaceCase{"NoFamily", "", L"ＭＳ Ｐゴシック"},
                      FaceCase{"LongerThanAFaceName", "An Extraordinarily Long Family Name Here",
                               L"ＭＳ Ｐゴシック"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every face taken has the Japanese character set and the full-width letters, digits and kana of
// the game's texts; a proportional family keeps a proportional face, so that its captions fit.
TEST(JapaneseFaces, TheFaceTakenHasTheJapaneseGlyphsAndThePitchOfItsFamily) {
    const struct {
        const char* family;
        bool proportional;
    } cases[] = {
        {"ＭＳ Ｐゴシック", true},
        {"HG正楷書体-PRO", false},
        {"HGP創英角ﾎﾟｯﾌﾟ体", true},
        {"No Such Family", true},
    };
    const std::wstring text = L"ＡＺ０９Aこれでいいよ一度に登場するモグラ（４－１２）";
    const HDC dc = CreateCompatibleDC(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        const HFONT font =
            CreateFontW(-15, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, FaceFor(c.family).c_str());
        ASSERT_NE(font, nullptr);
        const HGDIOBJ former = SelectObject(dc, font);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        EXPECT_EQ(metrics.tmCharSet, SHIFTJIS_CHARSET);
        // The bit set means a variable pitch.
        EXPECT_EQ((metrics.tmPitchAndFamily & TMPF_FIXED_PITCH) != 0, c.proportional);
        std::vector<WORD> glyphs(text.size());
        GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                         GGI_MARK_NONEXISTING_GLYPHS);
        for (std::size_t i = 0; i < text.size(); ++i) {
            EXPECT_NE(glyphs[i], 0xFFFF) << "character " << i;
        }
        SelectObject(dc, former);
        DeleteObject(font);
    }
    DeleteDC(dc);
}

} // namespace
} // namespace pokopon
