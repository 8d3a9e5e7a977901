// The moles' letters as the platform's text writes them in the letter font: a cell of the letters'
// height that holds all of each letter, within the box that ClearLetter clears. Built into the
// drawing tests and into Qt's platform tests, for the face Qt takes.
#include "tests/drawing/FieldFixture.h"

#include "drawing/LetterFont.h"

#include "core/KeyTable.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace pokopon {
namespace {

using testing::FieldFixture;
using testing::LetterCell;
using testing::Union;

TEST(LetterFont, WritesACellNineteenPixelsHighAtNinetySixDotsPerInch) {
    EXPECT_EQ(LetterCell(93, 100, "Ｆ").Height(), 19);
}

TEST(LetterFont, EveryLetterKeepsWithinTheCellItIsWrittenIn) {
    for (const std::string_view letter : KeyTable) {
        Bitmap b(40, 30);
        b.Canvas().SetFont(LetterFont());
        b.Canvas().SetFontColor(LetterColor);
        b.Canvas().SetBrushColor(BackColorValue);
        b.Canvas().TextOut(5, 4, std::string(letter));
        const TSize cell = b.Canvas().TextExtent(std::string(letter));
        int outside = 0;
        for (int y = 0; y < b.Height(); ++y) {
            for (int x = 0; x < b.Width(); ++x) {
                const bool inCell = x >= 5 && x < 5 + cell.Width && y >= 4 && y < 4 + cell.Height;
                outside += !inCell && b.Pixel(x, y) != WhiteColor ? 1 : 0;
            }
        }
        EXPECT_EQ(outside, 0) << letter;
    }
}

using Letters = FieldFixture;

// Whatever ClearLetter leaves of a letter stays under the sinking mole until its cell is erased.
TEST_F(Letters, ClearLetterTakesAwayEveryLetterWhole) {
    for (const std::string_view letter : KeyTable) {
        RaiseFully(0, 100, 100, std::string(letter));
        field.ClearLetter(0);
        const TRect cell = LetterCell(field.GrImage().Canvas(), 93, 100, std::string(letter));
        SCOPED_TRACE(std::string(letter));
        ExpectBackground(Union({91, 100, 109, 116}, cell));
        field.EraseCell(0);
    }
}

} // namespace
} // namespace pokopon
