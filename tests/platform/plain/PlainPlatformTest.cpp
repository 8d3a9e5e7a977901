#include "platform/Bitmap.h"
#include "platform/ExceptionBox.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace pokopon {
namespace {

// A picture of no pixels still measures text, and takes strokes and text without writing anywhere.
TEST(MemorySurface, APictureOfNoPixelsMeasuresTextAndTakesDrawing) {
    Bitmap b;
    Canvas& c = b.Canvas();
    c.SetFont({"ＭＳ Ｐゴシック", 19, true});
    c.Ellipse(0, 0, 10, 10);
    c.LineTo(5, 5);
    c.TextOut(0, 0, "Ｆ");
    EXPECT_EQ(c.TextExtent("Ｆ").Height, 19);
    EXPECT_EQ(b.Pixels().Bits, nullptr);
}

TEST(ErrorBox, WithoutAWindowTheTextGoesToStandardErrorUnderTheTitle) {
    ::testing::internal::CaptureStderr();
    ShowException(std::runtime_error("'abc' は整数ではありません"));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "pokopon: 'abc' は整数ではありません.\n");
}

} // namespace
} // namespace pokopon
