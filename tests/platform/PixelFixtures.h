#pragma once

#include "platform/Bitmap.h"

#include <ostream>
#include <string>
#include <vector>

namespace pokopon::testing {

// An area of a bitmap as text, one line per row: '.' for `background`, '#' for any other colour.
// A small picture in a test then reads at a glance.
inline std::string BitmapText(const Bitmap& bitmap, const TRect& area, TColor background) {
    std::string text;
    for (int y = area.Top; y < area.Bottom; ++y) {
        for (int x = area.Left; x < area.Right; ++x) {
            text += bitmap.Pixel(x, y) == background ? '.' : '#';
        }
        text += '\n';
    }
    return text;
}

// The colours of an area of a bitmap, kept to compare with it later.
struct PixelGrid {
    TRect Area;
    std::vector<TColor> Colors;

    [[nodiscard]] TColor At(int x, int y) const {
        return Colors[static_cast<std::size_t>((y - Area.Top) * Area.Width() + (x - Area.Left))];
    }
    friend bool operator==(const PixelGrid&, const PixelGrid&) = default;
};

// The pixels are taken once: on Windows each look at them first waits for GDI to finish drawing.
inline PixelGrid Snapshot(const Bitmap& bitmap, const TRect& area) {
    PixelGrid grid{area, {}};
    grid.Colors.reserve(static_cast<std::size_t>(area.Width() * area.Height()));
    const ConstPixelView pixels = bitmap.Pixels();
    for (int y = area.Top; y < area.Bottom; ++y) {
        const Pixel32* row = pixels.Row(y);
        for (int x = area.Left; x < area.Right; ++x) {
            grid.Colors.push_back(FromPixel(row[x]));
        }
    }
    return grid;
}

inline PixelGrid Snapshot(const Bitmap& bitmap) {
    return Snapshot(bitmap, bitmap.ClientRect());
}

// gtest prints a grid that differs by its size and first differing pixel, not megabytes of values.
inline void PrintTo(const PixelGrid& grid, std::ostream* os) {
    *os << grid.Area.Width() << "x" << grid.Area.Height() << " pixels";
}

// Every pixel a colour of its own, so that a test can tell where each one came from.
inline TColor NumberOf(int x, int y) {
    return static_cast<TColor>(0x010000 + y * 256 + x);
}

inline void Number(Bitmap& b) {
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) {
            b.Canvas().SetBrushColor(NumberOf(x, y));
            b.Canvas().FillRect({x, y, x + 1, y + 1});
        }
    }
}

} // namespace pokopon::testing
