#include "tests/platform/PixelFixtures.h"

#include "platform/Bitmap.h"

#include <gtest/gtest.h>

namespace pokopon {
namespace {

using testing::BitmapText;

constexpr TColor Ink = 0x00123456;

TEST(BitmapSize, KeepsThePixelsThatStillFitAndAddsWhite) {
    Bitmap b(4, 3);
    b.Canvas().SetBrushColor(Ink);
    b.Canvas().FillRect(b.ClientRect());
    b.SetSize(6, 2);
    EXPECT_EQ(BitmapText(b, b.ClientRect(), WhiteColor), "####..\n"
                                                         "####..\n");
}

// The window sizes its playfield several times over while it is first shown, mostly to the size it
// already has: each of those must not make and fill a second full-screen picture.
TEST(BitmapSize, TheSameSizeAgainKeepsThePictureWhereItIs) {
    Bitmap b(4, 3);
    b.Canvas().SetBrushColor(Ink);
    b.Canvas().FillRect(b.ClientRect());
    const Pixel32* pixels = b.Pixels().Bits;
    b.SetSize(4, 3);
    EXPECT_EQ(b.Pixels().Bits, pixels);
    EXPECT_EQ(BitmapText(b, b.ClientRect(), WhiteColor), "####\n"
                                                         "####\n"
                                                         "####\n");
}

} // namespace
} // namespace pokopon
