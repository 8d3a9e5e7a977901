/*
 * Checks the steps that turn an exception into the text of an error box: ExceptionBoxText takes
 * the message and may add a full stop, ShortenedInMiddle limits the number of characters, and
 * FittedToBox breaks the text into lines and leaves out middle ones. FittedToBox asks a LineFits
 * function whether a line fits; the tests pass it functions that count characters or cells, so the
 * results depend on no font. The last test runs shortening and fitting one after the other on a
 * huge entry.
 */
#include "platform/EConvertError.h"
#include "platform/ExceptionBox.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace pokopon {
namespace {

// A box whose lines hold `count` characters, each as wide as the others.
LineFits Columns(std::size_t count) {
    // The limit is captured by value, as the returned function is called after this one has ended.
    return [count](std::string_view line) {
        std::size_t characters = 0;
        for (const char byte : line) {
            // In UTF-8 every byte of a character after its first has the form 10xxxxxx. Skipping
            // those counts characters: the three bytes of "一" count once.
            characters += (static_cast<unsigned char>(byte) & 0xC0u) != 0x80u ? 1 : 0;
        }
        return characters <= count;
    };
}

// A box whose lines are `width` cells wide, where a character of three bytes or more (a Japanese
// one) takes two cells and any other one.
LineFits Cells(std::size_t width) {
    return [width](std::string_view line) {
        std::size_t cells = 0;
        for (const char byte : line) {
            const auto b = static_cast<unsigned char>(byte);
            // A first byte of 0xE0 or more begins a character of three or four bytes and takes two
            // cells; the bytes that continue it take none. "一" is E4 B8 80 and gives 2 + 0 + 0.
            cells += b >= 0xE0u ? 2 : (b & 0xC0u) == 0x80u ? 0 : 1;
        }
        return cells <= width;
    };
}

// The last byte decides: '!', ',' and '-' come before '.' in ASCII and get nothing, while '/', '0'
// and '?' come after it. The bytes of Japanese text and emoji must count as unsigned, or they
// would be negative and sort below '.'; so even "。" gets a full stop. An empty message stays
// empty.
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
    // The NUL is added as a single character, since a string literal holding it would be cut there
    // on conversion to std::string. Read as a C string, the message would end after "'1".
    const std::string message = std::string("'1") + '\0' + "2' は整数ではありません";
    EXPECT_EQ(ExceptionBoxText(EConvertError(message)), message + '.');
}

// The limit counts characters, including the ellipsis: with 6, five of the seven letters remain,
// and the odd one goes to the front, "abc" against "fg".
TEST(ShortenedInMiddle, KeepsBothEndsWholeCharactersAndTheLimit) {
    const struct {
        const char* name;
        std::string text;
        std::size_t max;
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
    // The size is in bytes and the limit in characters, so the bound leaves room for the
    // three-byte characters at the end.
    EXPECT_LT(shown.size(), 2 * ErrorBoxMaxChars);
}

// The space or line break at which a line ends is not carried to the next line. When lines are
// left out, the ellipsis takes one of the allowed lines and the front gets the odd one: six lines
// in four become two, the ellipsis and one. A character wider than the box still gets a line, so
// that breaking always moves forward.
TEST(FittedToBox, BreaksLongLinesAndLeavesOutMiddleLinesForAnEllipsis) {
    const struct {
        const char* name;
        std::string text;
        LineFits fits;
        std::size_t lines;
        std::string shown;
    } cases[] = {
        {"fits as it is", "ab cd\nef", Columns(5), 2, "ab cd\nef"},
        {"a number is broken at the limit", "1234567890", Columns(4), 3, "1234\n5678\n90"},
        {"words at their last space", "one two three", Columns(8), 3, "one two\nthree"},
        {"a space just past the limit", "abcd efgh", Columns(4), 2, "abcd\nefgh"},
        {"a word longer than a line", "a bcdefgh", Columns(4), 3, "a\nbcde\nfgh"},
        {"characters, not bytes", "一二三四五六七", Columns(3), 3, "一二三\n四五六\n七"},
        {"its own line breaks kept", "ab\n\ncdef", Columns(3), 4, "ab\n\ncde\nf"},
        {"middle lines left out", "1\n2\n3\n4\n5\n6", Columns(3), 4, "1\n2\n…\n6"},
        {"an odd number of lines", "123456789012345", Columns(3), 3, "123\n…\n345"},
        {"one line", "123456", Columns(3), 1, "…"},
        {"by width: narrow letters fill more of a line", "abcdef 一二三四五六", Cells(6), 4,
         "abcdef\n一二三\n四五六"},
        {"by width: a character wider than the box stands alone", "a一b", Cells(1), 3, "a\n一\nb"},
        {"nothing", "", Columns(3), 2, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FittedToBox(c.text, c.fits, c.lines), c.shown) << c.name;
    }
}

// The conversion error for a 10,000-digit entry, as the box shows it: its ends, and lines within
// the box.
TEST(FittedToBox, TheErrorOfAHugeEntryKeepsItsEndsWithinTheBox) {
    const std::string entry = "'" + std::string(10000, '7') + "' は整数ではありません.";
    const std::string shown = FittedToBox(ShortenedInMiddle(entry), Columns(60), 5);
    EXPECT_EQ(shown.substr(0, 4), "'777");
    EXPECT_TRUE(shown.ends_with("' は整数ではありません.")) << shown;
    // Starts at one because the last line has no line break after it.
    std::size_t lines = 1;
    std::size_t characters = 0;
    for (const char byte : shown) {
        if (byte == '\n') {
            ++lines;
            characters = 0;
        } else if ((static_cast<unsigned char>(byte) & 0xC0u) != 0x80u) {
            EXPECT_LE(++characters, 60u) << "line " << lines;
        }
    }
    EXPECT_EQ(lines, 5u);
    // An ellipsis alone on its line marks lines left out by FittedToBox; the one from
    // ShortenedInMiddle stands between digits.
    EXPECT_NE(shown.find("\n…\n"), std::string::npos);
}

} // namespace
} // namespace pokopon
