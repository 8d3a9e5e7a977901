// Text a soft keyboard or an input method commits, as the key presses it stands for.
#include "core/KeyTable.h"
#include "ui/shared/TypedText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace pokopon {
namespace {

using namespace std::string_view_literals;

// Has the element type of TypedCase::keys, so the table can mix it with character literals in one
// braced list.
constexpr std::uint16_t Miss = NoKeyForCharacter;

// Every character a mole shows is whacked by itself, half-width or full-width, in either case.
TEST(KeyForCharacter, EveryMoleCharacterAnswersToItsKeyInEveryWidthAndCase) {
    for (const std::string_view shown : KeyTable) {
        // This key is the reference for the rest of the loop: FullWidthForKey has to lead back
        // from it to the shown character, and the other spellings have to give the same key.
        const unsigned key = KeyForCharacter(shown);
        // Ends the test on a miss, since the lines below use the key as a character code.
        ASSERT_NE(key, NoKeyForCharacter) << shown;
        EXPECT_EQ(FullWidthForKey(key), shown);
        const char half = static_cast<char>(key);
        EXPECT_EQ(KeyForCharacter(std::string(1, half)), key) << shown;
        if (half >= 'A' && half <= 'Z') {
            EXPECT_EQ(KeyForCharacter(std::string(1, static_cast<char>(half - 'A' + 'a'))), key) << shown;
            // ａ..ｚ are U+FF41.., 0x20 past Ａ..Ｚ.
            const char32_t lower = U'\uFF41' + static_cast<char32_t>(half - 'A');
            // Code points from U+F000 to U+FFFF have the UTF-8 lead byte 0xEF, then two bytes of
            // six bits each: U+FF41 gives 0x80 | 0x3D and 0x80 | 0x01, so EF BD 81.
            const std::string utf8 = {'\xEF', static_cast<char>(0x80 | ((lower >> 6) & 0x3F)),
                                      static_cast<char>(0x80 | (lower & 0x3F))};
            EXPECT_EQ(KeyForCharacter(utf8), key) << shown;
        }
    }
}

struct TypedCase {
    const char* name;
    std::string_view text;
    bool composing;
    std::vector<std::uint16_t> keys;
    friend void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }
};

class KeysOfText : public ::testing::TestWithParam<TypedCase> {};

// Whole lists are compared, so a character without a key has to leave a Miss in its place.
TEST_P(KeysOfText, AreOneKeyPressForEachCharacterCommitted) {
    EXPECT_EQ(KeysOfTypedText(GetParam().text, GetParam().composing), GetParam().keys);
}

// The sv suffix carries the length, so the text after a NUL is still seen. The cut-short sequence
// is written as two literals because the f would otherwise be read as another hex digit of \x81;
// its two bytes count as one miss.
INSTANTIATE_TEST_SUITE_P(
    Table, KeysOfText,
    ::testing::Values(TypedCase{"HalfWidthLetters", "fJ", false, {'F', 'J'}},
                      TypedCase{"FullWidthLetters", "ｆＪ", false, {'F', 'J'}},
                      TypedCase{"Digits", "1１9９0", false, {'1', '1', '9', '9', '0'}},
                      TypedCase{"Empty", "", false, {}},
                      // everything else is a key that whacks nothing
                      TypedCase{"Kana", "ふ", false, {Miss}},
                      TypedCase{"PunctuationAndSpace", "., ", false, {Miss, Miss, Miss}},
                      TypedCase{"FullWidthPunctuation", "！＠", false, {Miss, Miss}},
                      TypedCase{"LettersBeyondLatin", "éß", false, {Miss, Miss}},
                      TypedCase{"Emoji", "\U0001F600f", false, {Miss, 'F'}},
                      TypedCase{"Nul", "\0f"sv, false, {Miss, 'F'}},
                      TypedCase{"CutShortSequence", "\xE3\x81" "f"sv, false, {Miss, 'F'}},
                      // an input method's composition counts its first character alone
                      TypedCase{"ComposingLetter", "ｆ", true, {'F'}},
                      TypedCase{"ComposingWord", "fj", true, {'F'}},
                      TypedCase{"ComposingKana", "ふj", true, {Miss}},
                      TypedCase{"ComposingNothing", "", true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pokopon
