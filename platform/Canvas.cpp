#include "Canvas.h"

#include "Bitmap.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace pokopon {

namespace {

// Copies `from` of `src` to (toX, toY) in `dst`, row by row. When the destination lies below the
// source the rows go bottom-up, so that within one picture no source row is overwritten before it
// is read; memmove takes care of an overlap within a row.
void Blit(const PixelView& dst, int toX, int toY, const ConstPixelView& src, const TRect& from) {
    const TRect readable = from.Intersected({0, 0, src.Width, src.Height});
    if (readable.IsEmpty()) {
        return;
    }
    const TRect shifted = readable.Translated(toX - from.Left, toY - from.Top);
    const TRect target = shifted.Intersected({0, 0, dst.Width, dst.Height});
    if (target.IsEmpty()) {
        return;
    }
    const int sourceX = readable.Left + (target.Left - shifted.Left);
    const int sourceY = readable.Top + (target.Top - shifted.Top);
    const auto rowBytes = static_cast<std::size_t>(target.Width()) * sizeof(Pixel32);
    const auto copyRow = [&](int row) {
        std::memmove(dst.Row(target.Top + row) + target.Left, src.Row(sourceY + row) + sourceX, rowBytes);
    };
    if (target.Top > sourceY) {
        for (int row = target.Height() - 1; row >= 0; --row) {
            copyRow(row);
        }
    } else {
        for (int row = 0; row < target.Height(); ++row) {
            copyRow(row);
        }
    }
}

} // namespace

void Canvas::FillRect(const TRect& rect) {
    const TRect area = rect.Intersected(bitmap_->ClientRect());
    if (area.IsEmpty()) {
        return;
    }
    const PixelView pixels = bitmap_->Pixels();
    const Pixel32 pixel = ToPixel(brushColor_);
    for (int y = area.Top; y < area.Bottom; ++y) {
        std::fill_n(pixels.Row(y) + area.Left, area.Width(), pixel);
    }
}

void Canvas::CopyRect(const TRect& dest, const Canvas& source, const TRect& sourceRect) {
    if (dest.Width() != sourceRect.Width() || dest.Height() != sourceRect.Height()) {
        throw std::invalid_argument("CopyRect: the rectangles differ in size");
    }
    if (sourceRect.IsEmpty()) {
        return;
    }
    const ConstPixelView from = std::as_const(*source.bitmap_).Pixels();
    Blit(bitmap_->Pixels(), dest.Left, dest.Top, from, sourceRect);
}

void Canvas::Draw(int x, int y, const Bitmap& picture) {
    Blit(bitmap_->Pixels(), x, y, picture.Pixels(), picture.ClientRect());
}

} // namespace pokopon
