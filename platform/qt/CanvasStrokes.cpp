// The canvas's strokes and text on Qt: strokes by the shared GDI rasteriser, text by QPainter
// without antialiasing, on the bitmap's image.
#include "FontFallbacks.h"
#include "QtSurface.h"

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/GdiRaster.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>


namespace pokopon {

namespace {

QColor ToQColor(TColor color) {
    return QColor::fromRgb(ToPixel(color));
}

QPainter& Prepare(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    return painter;
}

const QFont& FontOf(Surface& surface, const FontSpec& spec) {
    if (surface.FontMadeFor != spec) {
        surface.Font = ToQFont(spec);
        surface.Font.setStyleStrategy(QFont::StyleStrategy(surface.Font.styleStrategy() | QFont::NoAntialias));
        surface.FontMadeFor = spec;
    }
    return surface.Font;
}

} // namespace

// The strokes are GDI's own pixels, painted by the shared rasteriser: the sprites look the same
// here as on Windows, where GDI paints them.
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

void Canvas::TextOut(int x, int y, const std::string& text) {
    Surface& surface = bitmap_->PlatformSurface();
    const QFont& font = FontOf(surface, font_);
    const QString q = QString::fromStdString(text);
    const QFontMetrics metrics(font, &surface.Image);
    QPainter painter(&surface.Image);
    Prepare(painter).fillRect(QRect(x, y, metrics.horizontalAdvance(q), metrics.height()), ToQColor(brushColor_));
    painter.setFont(font);
    painter.setPen(ToQColor(fontColor_));
    painter.drawText(x, y + metrics.ascent(), q);
}

TSize Canvas::TextExtent(const std::string& text) const {
    Surface& surface = bitmap_->PlatformSurface();
    const QFontMetrics metrics(FontOf(surface, font_), &surface.Image);
    return {metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height()};
}

} // namespace pokopon
