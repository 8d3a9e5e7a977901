#pragma once

#include "Canvas.h"
#include "Surface.h"
#include "TColor.h"
#include "TRect.h"

#include <optional>

namespace pokopon {

// An off-screen picture in 32-bit RGB with its canvas. A new bitmap, and any area that a larger
// size adds, is white.
class Bitmap {
  public:
    Bitmap();
    Bitmap(int width, int height);
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;
    ~Bitmap();

    // Keeps the pixels that still fit; the area a larger size gains takes the colour `gained`, or,
    // without one, is left unwritten, for a caller that writes all of it at once: the pages of a
    // screen-sized picture are then written once, not cleared and filled and drawn over.
    void SetSize(int width, int height, std::optional<TColor> gained = WhiteColor);

    [[nodiscard]] int Width() const { return view_.Width; }
    [[nodiscard]] int Height() const { return view_.Height; }
    [[nodiscard]] TRect ClientRect() const { return {0, 0, Width(), Height()}; }
    [[nodiscard]] TColor Pixel(int x, int y) const;

    // The pixels, for code that reads or writes them directly. The platform's own drawing is
    // finished before they are handed out.
    [[nodiscard]] PixelView Pixels();
    [[nodiscard]] ConstPixelView Pixels() const;

    // The platform's picture, for the platform's own code (the window paints from it).
    [[nodiscard]] Surface& PlatformSurface() { return *surface_; }
    [[nodiscard]] const Surface& PlatformSurface() const { return *surface_; }

    pokopon::Canvas& Canvas() { return canvas_; }
    [[nodiscard]] const pokopon::Canvas& Canvas() const { return canvas_; }

  private:
    SurfacePtr surface_;
    PixelView view_;
    pokopon::Canvas canvas_{*this};
};

// Whether two bitmaps have the same size and the same colour in every pixel.
[[nodiscard]] bool SamePixels(const Bitmap& a, const Bitmap& b);

} // namespace pokopon
