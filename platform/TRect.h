/*
 * Integer sizes and half-open rectangles as plain values; the operations return new rectangles and
 * leave their operands alone. Width and Height are bare differences, negative when the edges are
 * crossed, so Intersected and United go by IsEmpty instead.
 */
#pragma once

#include <algorithm>

namespace pokopon {

struct TSize {
    int Width = 0;
    int Height = 0;

    friend constexpr bool operator==(const TSize&, const TSize&) = default;
};

// A rectangle as the game writes it: right and bottom are the first column and row outside.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    [[nodiscard]] constexpr int Width() const { return Right - Left; }
    [[nodiscard]] constexpr int Height() const { return Bottom - Top; }
    [[nodiscard]] constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    [[nodiscard]] constexpr bool Contains(int x, int y) const {
        return x >= Left && x < Right && y >= Top && y < Bottom;
    }
    // Compares edges only, so even an empty r is judged by its position: {0, 0, 0, 0} is not
    // inside {5, 5, 9, 9}.
    [[nodiscard]] constexpr bool Contains(const TRect& r) const {
        return r.Left >= Left && r.Right <= Right && r.Top >= Top && r.Bottom <= Bottom;
    }
    // Empty rectangles come out as {0, 0, 0, 0}, so that they compare equal.
    [[nodiscard]] constexpr TRect Intersected(const TRect& r) const {
        const TRect i{std::max(Left, r.Left), std::max(Top, r.Top), std::min(Right, r.Right),
                      std::min(Bottom, r.Bottom)};
        return i.IsEmpty() ? TRect{} : i;
    }
    // The bounding box of both, which can cover points in neither: {0, 0, 2, 2} and {4, 4, 6, 6}
    // give {0, 0, 6, 6}.
    [[nodiscard]] constexpr TRect United(const TRect& r) const {
        if (IsEmpty()) {
            return r;
        }
        if (r.IsEmpty()) {
            return *this;
        }
        return {std::min(Left, r.Left), std::min(Top, r.Top), std::max(Right, r.Right), std::max(Bottom, r.Bottom)};
    }
    [[nodiscard]] constexpr TRect Translated(int dx, int dy) const {
        return {Left + dx, Top + dy, Right + dx, Bottom + dy};
    }

    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

} // namespace pokopon
