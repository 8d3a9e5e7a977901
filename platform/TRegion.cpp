/*
 * Keeps an area as a short list of rectangles that may overlap. Add skips empty or already covered
 * ones, and past MaxRects trades the list for its bounding box, so the area may then include
 * points nobody added.
 */
#include "TRegion.h"

#include <algorithm>

namespace pokopon {

void TRegion::Add(const TRect& r) {
    if (r.IsEmpty() ||
        std::any_of(rects_.begin(), rects_.end(), [&r](const TRect& held) { return held.Contains(r); })) {
        return;
    }
    // A rectangle that covers ones already held replaces them.
    rects_.erase(std::remove_if(rects_.begin(), rects_.end(), [&r](const TRect& held) { return r.Contains(held); }),
                 rects_.end());
    rects_.push_back(r);
    if (rects_.size() > MaxRects) {
        const TRect bounds = Bounds();
        rects_.assign(1, bounds);
    }
}

// Pieces clipped to the same shape stay as duplicates, which Contains and Bounds tolerate.
void TRegion::Intersect(const TRect& bounds) {
    std::vector<TRect> kept;
    for (const TRect& r : rects_) {
        const TRect inside = r.Intersected(bounds);
        if (!inside.IsEmpty()) {
            kept.push_back(inside);
        }
    }
    rects_ = std::move(kept);
}

bool TRegion::Contains(int x, int y) const {
    return std::any_of(rects_.begin(), rects_.end(), [x, y](const TRect& r) { return r.Contains(x, y); });
}

TRect TRegion::Bounds() const {
    // Starts empty, which United ignores, so an empty list gives {0, 0, 0, 0}.
    TRect bounds;
    for (const TRect& r : rects_) {
        bounds = bounds.United(r);
    }
    return bounds;
}

} // namespace pokopon
