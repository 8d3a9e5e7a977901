/*
 * Checks the text prepared for an error box, without opening one. An exception goes through
 * ExceptionBoxText, whose result is compared in full, and overlong text goes through
 * ShortenedInMiddle. The expected strings are UTF-8, so the cases also cover endings of more than
 * one byte.
 */
#include "platform/EConvertError.h"
#include "platform/ExceptionBox.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace pokopon {
namespace {

TEST(ExceptionBoxText, FullStopOnlyAfterCharactersAboveFullStop) {
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"Done.", "Done."},
        {"Stop!", "Stop!"},
        {"a-", "a-"},
        {"a,", "a,"},
        {"Why?", "Why?."},
        {"x/", "x/."},
        {"0", "0."},
        {"", ""},
        {"終わり", "終わり."},
        {"全角。", "全角。."},
        {"emoji\xF0\x9F\x90\xAD", "emoji\xF0\x9F\x90\xAD."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExceptionBoxText(std::runtime_error(c.message)), c.shown) << c.message;
    }
}

TEST(ExceptionBoxText, KeepsThePlatformMessagePastNulCharacters) {
    // The NUL is appended as a char because a literal passed as const char* would end there.
    const std::string message = std::string("'1") + '\0' + "2' は整数ではありません";
    EXPECT_EQ(ExceptionBoxText(EConvertError(message)), message + '.');
}

TEST(ShortenedInMiddle, KeepsBothEndsWholeCharactersAndTheLimit) {
    const struct {
        const char* name;
        std::string text;
        std::size_t max;
        // The ellipsis counts towards max: of 6, 5 remain, split as 3 in front and 2 behind.
        std::string shown;
    } cases[] = {
        {"short stays", "abcdef", 6, "abcdef"},
        {"one over", "abcdefg", 6, "abc…fg"},
        {"full-width characters are not cut", "一二三四五六七八", 5, "一二…七八"},
        {"mixed widths", "ab一二三四cd", 6, "ab一…cd"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShortenedInMiddle(c.text, c.max), c.shown) << c.name;
    }
    const std::string entry = "'" + std::string(10000, '7') + "' は整数ではありません.";
    const std::string shown = ShortenedInMiddle(entry);
    EXPECT_EQ(shown.substr(0, 4), "'777");
    EXPECT_TRUE(shown.ends_with("' は整数ではありません.")) << shown;
    // size() counts bytes, not characters, hence the doubled bound.
    EXPECT_LT(shown.size(), 2 * ErrorBoxMaxChars);
}

} // namespace
} // namespace pokopon
