#pragma once

#include "TRect.h"

#include <vector>

namespace pokopon {

// An area of a picture as a few rectangles, which may overlap: what changed since the last
// present. A rectangle inside one already held adds nothing; past MaxRects they all merge into
// their bounding box, so the list stays short whatever is added.
class TRegion {
  public:
    static constexpr std::size_t MaxRects = 32;

    TRegion() = default;
    TRegion(const TRect& r) { Add(r); } // NOLINT(google-explicit-constructor): a rectangle is a region

    void Add(const TRect& r);
    // Keeps only what lies inside `bounds`.
    void Intersect(const TRect& bounds);
    void Clear() { rects_.clear(); }

    [[nodiscard]] bool IsEmpty() const { return rects_.empty(); }
    [[nodiscard]] bool Contains(int x, int y) const;
    [[nodiscard]] TRect Bounds() const;
    [[nodiscard]] const std::vector<TRect>& Rects() const { return rects_; }
    [[nodiscard]] auto begin() const { return rects_.begin(); }
    [[nodiscard]] auto end() const { return rects_.end(); }

    friend bool operator==(const TRegion&, const TRegion&) = default;

  private:
    std::vector<TRect> rects_;
};

} // namespace pokopon
