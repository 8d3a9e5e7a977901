// Whether a font shows a text's characters, asked of fonts the test prefix has: the IPA faces with
// the Japanese, DejaVu Sans with Latin letters only.
#include "platform/win32/FontCoverage.h"
#include "platform/win32/Utf16.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace pokopon {
namespace {

LOGFONTW FontOf(const wchar_t* face, int height = -19, int weight = FW_NORMAL) {
    LOGFONTW font{};
    font.lfHeight = height;
    font.lfWeight = weight;
    font.lfCharSet = DEFAULT_CHARSET;
    std::wstring(face).copy(font.lfFaceName, LF_FACESIZE - 1);
    return font;
}

TEST(FontCoverage, WritesEveryCharacterOnlyWhereTheFontHasThemAll) {
    const struct {
        const char* name;
        LOGFONTW font;
        const wchar_t* text;
        bool shown;
    } cases[] = {
        {"Japanese in a Japanese face", FontOf(L"IPAPGothic"), L"ＡＦＺ０９設定(&C)開始終了", true},
        {"bold and large", FontOf(L"IPAGothic", -40, FW_BOLD), L"ＦＧＨＪ", true},
        {"Latin in a Latin face", FontOf(L"DejaVu Sans"), L"Settings (C)", true},
        {"full-width letters in a Latin face", FontOf(L"DejaVu Sans"), L"ＡＦＺ", false},
        {"one missing among many", FontOf(L"DejaVu Sans"), L"abcＦdef", false},
        {"kanji in a Latin face", FontOf(L"DejaVu Sans"), L"設定", false},
        // Unassigned in Unicode: no face has it.
        {"a character no face has", FontOf(L"IPAPGothic"), L"ＡＦ\u0378Ｚ", false},
        {"nothing to show", FontOf(L"DejaVu Sans"), L"", true},
        {"spaces only", FontOf(L"DejaVu Sans"), L" \u3000 ", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WritesEveryCharacter(c.font, c.text), c.shown) << c.name << ": " << Utf8(c.text);
    }
}

} // namespace
} // namespace pokopon
