#pragma once

#include "platform/FontSpec.h"
#include "platform/Surface.h"

#include <windows.h>

#include <optional>

// windows.h names TextOutW TextOut as a macro, which would rename Canvas::TextOut in any file that
// includes both.
#undef TextOut

namespace pokopon {

// A bitmap's picture on Windows: a top-down 32-bit DIB section selected into a memory device
// context of its own, so that GDI draws on it and the window copies from it. A picture of no
// pixels has no DIB section.
struct Surface {
    HBITMAP Bitmap = nullptr;
    HGDIOBJ FormerBitmap = nullptr;
    HDC Dc = nullptr;
    Pixel32* Bits = nullptr;
    int Width = 0;
    int Height = 0;
    // The font last made for the canvas, kept selected into Dc, and the height of the cell its
    // text takes.
    std::optional<FontSpec> FontMadeFor;
    HFONT Font = nullptr;
    HGDIOBJ FormerFont = nullptr;
    int FontCellHeight = 0;
};

inline HDC DeviceContextOf(const Surface& surface) {
    return surface.Dc;
}

} // namespace pokopon
