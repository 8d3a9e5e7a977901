#pragma once

#include <QColor>

#include <cstdint>

namespace pokopon {

// A colour as the game writes it: 0x00BBGGRR, red in the lowest byte.
using TColor = std::uint32_t;

inline constexpr TColor WhiteColor = 0x00FFFFFF;
inline constexpr TColor BlackColor = 0x00000000;

// The pixel value of `Format_RGB32`, which keeps red in the third byte.
constexpr QRgb ToRgb32(TColor color) {
    return 0xFF000000u | ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
}

constexpr TColor FromRgb32(QRgb pixel) {
    return ((pixel & 0xFFu) << 16) | (pixel & 0xFF00u) | ((pixel >> 16) & 0xFFu);
}

inline QColor ToQColor(TColor color) {
    return QColor::fromRgb(ToRgb32(color));
}

} // namespace pokopon
