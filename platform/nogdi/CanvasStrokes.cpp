// The canvas's strokes where there is no GDI: GDI's own pixels, painted by the shared rasteriser,
// so that the sprites look the same here as on Windows, where GDI paints them.
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/GdiRaster.h"

namespace pokopon {

void Canvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    GdiArc(bitmap_->Pixels(), x1, y1, x2, y2, x3, y3, x4, y4, penWidth_, ToPixel(penColor_));
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
    GdiEllipse(bitmap_->Pixels(), x1, y1, x2, y2, penWidth_, ToPixel(penColor_), ToPixel(brushColor_));
}

void Canvas::LineTo(int x, int y) {
    GdiLine(bitmap_->Pixels(), penX_, penY_, x, y, penWidth_, ToPixel(penColor_));
    MoveTo(x, y);
}

} // namespace pokopon
