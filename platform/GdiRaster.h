#pragma once

#include "Surface.h"

#include <cstdint>
#include <optional>

namespace pokopon {

// The functions below paint into a PixelView (Surface.h); a pixel is whatever 32-bit value the
// caller gives, written as given.

// The few GDI calls the sprites are painted with, giving exactly the pixels GDI gives (as Wine
// implements it; tests/platform/gdi-reference holds its pictures) on a memory bitmap in its
// default state (MM_TEXT, R2_COPYPEN, counter-clockwise arcs), with a pen from
// CreatePen(PS_SOLID, penWidth, colour): one pixel wide for a width of 1 or less, otherwise
// round-ended and round-joined. Coordinates are the GDI call's own; whatever falls outside the
// view is left out.

// MoveToEx(x1, y1) then LineTo(x2, y2). A one-pixel line leaves (x2, y2) unpainted.
void GdiLine(PixelView view, int x1, int y1, int x2, int y2, int penWidth, std::uint32_t pixel);

// Ellipse(x1, y1, x2, y2): the box's right and bottom edges are outside it. The inside is
// filled with brushPixel, unless there is none (a null brush), and then outlined with the pen.
void GdiEllipse(PixelView view, int x1, int y1, int x2, int y2, int penWidth,
                std::uint32_t penPixel, std::optional<std::uint32_t> brushPixel);

// Arc(x1, y1, x2, y2, x3, y3, x4, y4): the outline of Ellipse(x1, y1, x2, y2) counter-clockwise
// from the ray from its centre towards (x3, y3) to the ray towards (x4, y4), all of it when the
// two rays meet the outline at the same point.
void GdiArc(PixelView view, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4,
            int penWidth, std::uint32_t pixel);

} // namespace pokopon
