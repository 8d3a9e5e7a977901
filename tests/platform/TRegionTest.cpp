/*
 * Adds rectangles to a TRegion and checks how its list stays small: covered and empty ones are
 * dropped, too many merge into one, and Intersect clips the rest.
 */
#include "platform/TRegion.h"

#include <gtest/gtest.h>

namespace pokopon {
namespace {

TEST(TRegion, KeepsEachChangedRectangleOnceAndDropsWhatIsCovered) {
    TRegion r;
    r.Add({10, 10, 20, 20});
    r.Add({12, 12, 15, 15}); // inside: adds nothing
    r.Add({0, 0, 0, 5});     // empty
    EXPECT_EQ(r.Rects(), (std::vector<TRect>{{10, 10, 20, 20}}));
    r.Add({30, 0, 40, 5});
    r.Add({0, 0, 25, 25}); // covers the first
    EXPECT_EQ(r.Rects(), (std::vector<TRect>{{30, 0, 40, 5}, {0, 0, 25, 25}}));
    EXPECT_TRUE(r.Contains(24, 24));
    // The right edge, 25, is exclusive.
    EXPECT_FALSE(r.Contains(25, 24));
    EXPECT_EQ(r.Bounds(), (TRect{0, 0, 40, 25}));
}

TEST(TRegion, ManyScatteredRectanglesMergeIntoTheirBoundsSoTheListStaysShort) {
    TRegion r;
    // The <= adds MaxRects + 1 separate rectangles, one more than the limit, which collapses them
    // into one.
    for (int i = 0; i <= static_cast<int>(TRegion::MaxRects); ++i) {
        r.Add({i * 10, 0, i * 10 + 5, 5});
    }
    EXPECT_EQ(r.Rects().size(), 1u);
    EXPECT_EQ(r.Bounds(), (TRect{0, 0, static_cast<int>(TRegion::MaxRects) * 10 + 5, 5}));
}

TEST(TRegion, IntersectClipsToTheBoundsAndDropsWhatLiesOutside) {
    TRegion r;
    r.Add({-5, -5, 5, 5});
    r.Add({50, 50, 60, 60});
    r.Intersect({0, 0, 40, 40});
    // The first is cut to its overlap; the second has none.
    EXPECT_EQ(r.Rects(), (std::vector<TRect>{{0, 0, 5, 5}}));
}

} // namespace
} // namespace pokopon
