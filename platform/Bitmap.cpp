#include "Bitmap.h"

namespace pokopon {

Bitmap::Bitmap(int width, int height) {
    SetSize(width, height);
}

void Bitmap::SetSize(int width, int height, TColor gained) {
    // The window sizes the playfield more than once while it is first shown; making a new picture
    // of the same size would hold it twice for a moment and copy it, for nothing.
    if (width == Width() && height == Height()) {
        return;
    }
    QImage kept = std::move(image_);
    image_ = QImage(width, height, QImage::Format_RGB32);
    // Each pixel is written once: the kept part is copied, only the gained part is filled. A
    // screen-sized picture is megabytes, and the window makes two of them while it is shown.
    const TColor brush = canvas_.BrushColor();
    canvas_.SetBrushColor(gained);
    canvas_.FillRect({kept.width(), 0, width, height});
    canvas_.FillRect({0, kept.height(), kept.width(), height});
    canvas_.SetBrushColor(brush);
    canvas_.Draw(0, 0, kept);
}

} // namespace pokopon
