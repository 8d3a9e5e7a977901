#include "Bitmap.h"

#include <algorithm>

namespace pokopon {

Bitmap::Bitmap() : Bitmap(0, 0) {}

Bitmap::Bitmap(int width, int height) : surface_(NewSurface(0, 0)) {
    view_ = SurfacePixels(*surface_);
    SetSize(width, height);
}

Bitmap::~Bitmap() = default;

void Bitmap::SetSize(int width, int height, std::optional<TColor> gained) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    // The window sizes the playfield more than once while it is first shown; making a new picture
    // of the same size would hold it twice for a moment and copy it, for nothing.
    if (width == Width() && height == Height()) {
        return;
    }
    SurfacePtr kept = std::move(surface_);
    const ConstPixelView old = SurfacePixels(*kept);
    surface_ = NewSurface(width, height);
    view_ = SurfacePixels(*surface_);
    // Each pixel is written once: the kept part is copied, only the gained part is filled. A
    // screen-sized picture is megabytes, and the window makes two of them while it is shown.
    const int keptWidth = std::min(old.Width, width);
    const int keptHeight = std::min(old.Height, height);
    for (int y = 0; y < height; ++y) {
        Pixel32* row = view_.Row(y);
        int x = 0;
        if (y < keptHeight) {
            std::copy_n(old.Row(y), keptWidth, row);
            x = keptWidth;
        }
        if (gained) {
            std::fill(row + x, row + width, ToPixel(*gained));
        }
    }
}

TColor Bitmap::Pixel(int x, int y) const {
    return FromPixel(Pixels().Row(y)[x]);
}

PixelView Bitmap::Pixels() {
    return SurfacePixels(*surface_);
}

ConstPixelView Bitmap::Pixels() const {
    // Finishing the platform's drawing changes no pixel the caller can see.
    return SurfacePixels(const_cast<Surface&>(*surface_));
}

bool SamePixels(const Bitmap& a, const Bitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) {
        return false;
    }
    const ConstPixelView pa = a.Pixels();
    const ConstPixelView pb = b.Pixels();
    for (int y = 0; y < a.Height(); ++y) {
        const Pixel32* ra = pa.Row(y);
        const Pixel32* rb = pb.Row(y);
        for (int x = 0; x < a.Width(); ++x) {
            if (FromPixel(ra[x]) != FromPixel(rb[x])) {
                return false;
            }
        }
    }
    return true;
}

} // namespace pokopon
