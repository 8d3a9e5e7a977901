#pragma once

#include <cstdint>

namespace pokopon {

// A colour as the game writes it: 0x00BBGGRR, red in the lowest byte.
using TColor = std::uint32_t;

inline constexpr TColor WhiteColor = 0x00FFFFFF;
inline constexpr TColor BlackColor = 0x00000000;

// A picture's pixel holds 0xXXRRGGBB, blue in the lowest byte: the layout of a 32-bit Windows DIB
// section and of Qt's RGB32 image alike. The top byte means nothing to either; we write it opaque
// (Qt's RGB32 expects that) and ignore it when reading, since GDI writes it as zero.
using Pixel32 = std::uint32_t;

constexpr Pixel32 ToPixel(TColor color) {
    return 0xFF000000u | ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
}

constexpr TColor FromPixel(Pixel32 pixel) {
    return ((pixel & 0xFFu) << 16) | (pixel & 0xFF00u) | ((pixel >> 16) & 0xFFu);
}

} // namespace pokopon
