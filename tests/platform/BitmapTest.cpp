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

} // namespace
} // namespace pokopon
