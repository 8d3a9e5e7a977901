#pragma once

#include "Canvas.h"
#include "TColor.h"
#include "TRect.h"

#include <QImage>

namespace pokopon {

// An off-screen picture in 32-bit RGB with its canvas. A new bitmap, and any area that a larger
// size adds, is white.
class Bitmap {
  public:
    Bitmap() = default;
    Bitmap(int width, int height);
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    // Keeps the pixels that still fit; the area a larger size gains takes the colour `gained`.
    void SetSize(int width, int height, TColor gained = WhiteColor);

    [[nodiscard]] int Width() const { return image_.width(); }
    [[nodiscard]] int Height() const { return image_.height(); }
    [[nodiscard]] TRect ClientRect() const { return {0, 0, Width(), Height()}; }
    [[nodiscard]] TColor Pixel(int x, int y) const { return FromRgb32(image_.pixel(x, y)); }
    [[nodiscard]] const QImage& Image() const { return image_; }

    pokopon::Canvas& Canvas() { return canvas_; }
    [[nodiscard]] const pokopon::Canvas& Canvas() const { return canvas_; }

  private:
    QImage image_;
    pokopon::Canvas canvas_{image_};
};

} // namespace pokopon
