#include "drawing/AppIcon.h"

#include "core/GameState.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace pokopon {
namespace {

// Whether every square of `factor` pixels is one colour, as in a picture `factor` times smaller
// enlarged pixel for pixel.
bool IsEnlargedBy(const Bitmap& icon, int factor) {
    for (int y = 0; y < icon.Height(); ++y) {
        for (int x = 0; x < icon.Width(); ++x) {
            if (icon.Pixel(x, y) != icon.Pixel(x - x % factor, y - y % factor)) {
                return false;
            }
        }
    }
    return true;
}

class AppIconAtSize : public ::testing::TestWithParam<int> {};

TEST_P(AppIconAtSize, IsPaintedAtItsSizeNotEnlarged) {
    const int size = GetParam();
    Bitmap icon;
    PaintAppIcon(icon, size);
    ASSERT_EQ(icon.Width(), size);
    ASSERT_EQ(icon.Height(), size);
    EXPECT_EQ(icon.Pixel(0, 0), BackColorValue) << "the playfield's colour around the mole";
    std::set<TColor> colours;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            colours.insert(icon.Pixel(x, y));
        }
    }
    EXPECT_EQ(colours.size(), 6u) << "the background, the rim, and the mole's outline, eyes, nose and whiskers";
    for (int factor = 2; factor <= size / 2; ++factor) {
        if (size % factor == 0) {
            EXPECT_FALSE(IsEnlargedBy(icon, factor)) << factor;
        }
    }
}

// Every size a desktop, Windows or the page asks for.
INSTANTIATE_TEST_SUITE_P(Sizes, AppIconAtSize, ::testing::Values(16, 20, 24, 32, 40, 48, 64, 128, 192, 256, 512),
                         [](const auto& info) { return std::to_string(info.param); });

TEST(AppIcon, AMaskableOneKeepsTheMoleAndItsRimInsideTheSafeCircle) {
    constexpr int size = 512;
    Bitmap icon;
    PaintAppIcon(icon, size, IconShape::Maskable);
    // A home screen may cut away all but the circle of four fifths of the side.
    constexpr double safe = 0.4 * size;
    int inside = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double dx = x + 0.5 - size / 2.0;
            const double dy = y + 0.5 - size / 2.0;
            if (dx * dx + dy * dy > safe * safe) {
                ASSERT_EQ(icon.Pixel(x, y), BackColorValue) << x << "," << y;
            } else if (icon.Pixel(x, y) != BackColorValue) {
                ++inside;
            }
        }
    }
    EXPECT_GT(inside, size * size / 20) << "the mole fills a fair part of the circle";
}

} // namespace
} // namespace pokopon
