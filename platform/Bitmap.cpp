#include "Bitmap.h"

namespace pokopon {

Bitmap::Bitmap(int width, int height) {
    SetSize(width, height);
}

void Bitmap::SetSize(int width, int height) {
    QImage resized(width, height, QImage::Format_RGB32);
    resized.fill(ToRgb32(WhiteColor));
    QImage kept = std::move(image_);
    image_ = std::move(resized);
    canvas_.Draw(0, 0, kept);
}

} // namespace pokopon
