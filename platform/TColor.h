#pragma once

#include <cstdint>

namespace pokopon {

// A colour as the game writes it: 0x00BBGGRR, red in the lowest byte.
using TColor = std::uint32_t;

inline constexpr TColor WhiteColor = 0x00FFFFFF;
inline constexpr TColor BlackColor = 0x00000000;

// A picture's pixel holds its colour in the byte order of the picture the platform shows it from,
// so that a present copies rows as they are. On the desktops 0xXXRRGGBB, blue in the lowest byte:
// the layout of a 32-bit Windows DIB section and of Qt's RGB32 image alike; their top byte means
// nothing to either, and we write it opaque (Qt's RGB32 expects that) and ignore it when reading,
// since GDI writes it as zero. In WebAssembly the bytes R, G, B, A of a canvas's ImageData, which
// is the colour itself under an opaque alpha (0xFFBBGGRR), as the page's canvas takes it.
using Pixel32 = std::uint32_t;

#if defined(__EMSCRIPTEN__)
inline constexpr bool PixelsAreRgba = true;
#else
inline constexpr bool PixelsAreRgba = false;
#endif

constexpr Pixel32 ToPixel(TColor color) {
    if constexpr (PixelsAreRgba) {
        return 0xFF000000u | (color & 0x00FFFFFFu);
    } else {
        return 0xFF000000u | ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
    }
}

constexpr TColor FromPixel(Pixel32 pixel) {
    if constexpr (PixelsAreRgba) {
        return pixel & 0x00FFFFFFu;
    } else {
        return ((pixel & 0xFFu) << 16) | (pixel & 0xFF00u) | ((pixel >> 16) & 0xFFu);
    }
}

} // namespace pokopon
