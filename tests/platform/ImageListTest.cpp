/*
 * Paints small bitmaps, adds them to an ImageList and draws them back by index onto a second
 * bitmap, whose pixels are then read. Ink and Paper tell whole images apart. Number gives each
 * pixel its own colour where position matters.
 */
#include "tests/platform/PixelFixtures.h"

#include "platform/ImageList.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace pokopon {
namespace {

using testing::Number;
using testing::NumberOf;

constexpr TColor Ink = 0x00123456;
constexpr TColor Paper = 0x00DDFFDD;

TEST(ImageList, KeepsCopiesThatLaterPaintingDoesNotChange) {
    Bitmap work(2, 2);
    ImageList list;
    work.Canvas().SetBrushColor(Ink);
    work.Canvas().FillRect(work.ClientRect());
    list.Add(work);
    work.Canvas().SetBrushColor(Paper);
    work.Canvas().FillRect(work.ClientRect());
    list.Add(work);
    ASSERT_EQ(list.Count(), 2);

    Bitmap target(2, 2);
    list.Draw(target.Canvas(), 0, 0, 0);
    EXPECT_EQ(target.Pixel(1, 1), Ink);
    list.Draw(target.Canvas(), 0, 0, 1);
    EXPECT_EQ(target.Pixel(1, 1), Paper);

    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_THROW(list.Draw(target.Canvas(), 0, 0, 0), std::out_of_range);
}

TEST(ImageList, DrawsClippedAtTheTargetsEdges) {
    Bitmap work(4, 4);
    Number(work);
    ImageList list;
    list.Add(work);
    Bitmap target(3, 3);
    // Offset -1 drops source column 0, so target x 0 shows source x 1; of the rows only source row
    // 0 fits, at y 2.
    list.Draw(target.Canvas(), -1, 2, 0);
    EXPECT_EQ(target.Pixel(0, 2), NumberOf(1, 0));
    EXPECT_EQ(target.Pixel(2, 2), NumberOf(3, 0));
    EXPECT_EQ(target.Pixel(0, 1), WhiteColor);
}

} // namespace
} // namespace pokopon
