// A bitmap's picture without a toolkit: its pixels in memory, row after row, in the build's layout
// (Pixel32): a DIB section's and Qt's RGB32 image's, or in WebAssembly a canvas's ImageData's.
#include "platform/Surface.h"

#include <cstddef>
#include <vector>

namespace pokopon {

struct Surface {
    int Width = 0;
    int Height = 0;
    std::vector<Pixel32> Pixels;
};

void SurfaceDeleter::operator()(Surface* surface) const noexcept {
    delete surface;
}

SurfacePtr NewSurface(int width, int height) {
    SurfacePtr surface(new Surface);
    if (width > 0 && height > 0) {
        surface->Width = width;
        surface->Height = height;
        surface->Pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    }
    return surface;
}

PixelView SurfacePixels(Surface& surface) {
    if (surface.Pixels.empty()) {
        return {};
    }
    return {surface.Pixels.data(), surface.Width, surface.Height, surface.Width};
}

} // namespace pokopon
