/*
 * Mirrors a bitmap on a canvas element of the page, remembering the last sizes so that an
 * unchanged layout does not touch the element.
 */
#include "PagePicture.h"

#include "PageHost.h"

namespace pokopon {

bool PagePicture::Fit(int width, int height, int cssWidth, int cssHeight) {
    if (width == width_ && height == height_ && cssWidth == cssWidth_ && cssHeight == cssHeight_) {
        return false;
    }
    const bool cleared = width != width_ || height != height_;
    width_ = width;
    height_ = height;
    cssWidth_ = cssWidth;
    cssHeight_ = cssHeight;
    pokopon_canvas_size(id_.c_str(), width, height, cssWidth, cssHeight);
    // True tells the caller that the pixels are gone and must be shown again; a change of the CSS
    // size alone gives false.
    return cleared;
}

void PagePicture::Show(const Bitmap& picture, const TRegion& region) {
    const ConstPixelView pixels = picture.Pixels();
    for (const TRect& r : region) {
        // Clipped so that no pixels outside the bitmap are read; Fill reads none and passes its
        // rectangles on unclipped.
        const TRect area = r.Intersected(picture.ClientRect());
        if (!area.IsEmpty()) {
            pokopon_canvas_put(id_.c_str(), pixels.Bits, pixels.Stride, area.Left, area.Top, area.Width(),
                               area.Height());
        }
    }
}

void PagePicture::Fill(const TRegion& region, TColor color) {
    for (const TRect& r : region) {
        if (!r.IsEmpty()) {
            pokopon_canvas_fill(id_.c_str(), r.Left, r.Top, r.Width(), r.Height(), ToPixel(color));
        }
    }
}

} // namespace pokopon
