#pragma once

#include "TColor.h"

#include <memory>

namespace pokopon {

// Rows of pixels, top row first, Stride pixels from the start of one row to the next.
struct PixelView {
    Pixel32* Bits = nullptr;
    int Width = 0;
    int Height = 0;
    int Stride = 0;

    [[nodiscard]] Pixel32* Row(int y) const { return Bits + static_cast<std::ptrdiff_t>(y) * Stride; }
};

struct ConstPixelView {
    const Pixel32* Bits = nullptr;
    int Width = 0;
    int Height = 0;
    int Stride = 0;

    ConstPixelView() = default;
    ConstPixelView(const PixelView& v) : Bits(v.Bits), Width(v.Width), Height(v.Height), Stride(v.Stride) {} // NOLINT
    [[nodiscard]] const Pixel32* Row(int y) const { return Bits + static_cast<std::ptrdiff_t>(y) * Stride; }
};

// The picture behind a Bitmap, as each platform keeps it: a Qt image, a DIB section. Each platform
// defines the struct and these functions; shared code sees only the pixels.
struct Surface;
struct SurfaceDeleter {
    void operator()(Surface* surface) const noexcept;
};
using SurfacePtr = std::unique_ptr<Surface, SurfaceDeleter>;

// A picture of the given size (at least 0 by 0) whose pixels are not yet written.
SurfacePtr NewSurface(int width, int height);
// Waits for the platform's drawing on the picture to finish, then gives its pixels.
PixelView SurfacePixels(Surface& surface);

} // namespace pokopon
