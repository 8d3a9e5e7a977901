#pragma once

#include "platform/Bitmap.h"

#include <string>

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
