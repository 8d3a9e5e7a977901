/*
 * Creates and deletes the Qt picture behind a bitmap, and lends its pixels out as a view.
 */
#include "QtSurface.h"

namespace pokopon {

void SurfaceDeleter::operator()(Surface* surface) const noexcept {
    delete surface;
}

SurfacePtr NewSurface(int width, int height) {
    SurfacePtr surface(new Surface);
    surface->Image = QImage(width, height, QImage::Format_RGB32);
    return surface;
}

PixelView SurfacePixels(Surface& surface) {
    QImage& image = surface.Image;
    // A width or height of zero leaves a null image, which gives an empty view.
    if (image.isNull()) {
        return {};
    }
    return {reinterpret_cast<Pixel32*>(image.bits()), image.width(), image.height(),
            static_cast<int>(image.bytesPerLine() / static_cast<qsizetype>(sizeof(Pixel32)))};
}

} // namespace pokopon
