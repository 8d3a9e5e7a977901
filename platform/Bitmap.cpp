#include "Bitmap.h"

namespace pokopon {

Bitmap::Bitmap(int width, int height) {
    SetSize(width, height);
}

void Bitmap::SetSize(int width, int height) {
    // The window sizes the playfield more than once while it is first shown; making a new picture
    // of the same size would hold it twice for a moment and copy it, for nothing.
    if (width == Width() && height == Height()) {
        return;
    }
    QImage resized(width, height, QImage::Format_RGB32);
    resized.fill(ToRgb32(WhiteColor));
    QImage kept = std::move(image_);
    image_ = std::move(resized);
    canvas_.Draw(0, 0, kept);
}

} // namespace pokopon
