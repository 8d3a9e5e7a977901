// The canvas's text on Qt: QPainter without antialiasing, on the bitmap's image.
#include "FontFallbacks.h"
#include "QtSurface.h"

#include "platform/Bitmap.h"
#include "platform/Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QString>

#include <algorithm>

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

// The font's character height in the picture's own pixels: what draws on a picture for a display
// of another scale has scaled the size already.
int CellHeightOf(const FontSpec& spec) {
    return std::max(1, spec.PixelSize);
}

// The canvas face of a Japanese desktop has no internal leading: its cell is its character height.
// The faces here are taller than their size (IPA P Gothic of 19 pixels takes 21), so the face is
// made smaller until its cell fits that height. The text then keeps within the cell, as the letter
// box and the areas cleared around it expect, and nothing of it is cut off.
const CanvasFont& FontOf(Surface& surface, const FontSpec& spec) {
    const int cellHeight = CellHeightOf(spec);
    if (!surface.Font || surface.Font->Spec != spec || surface.Font->CellHeight != cellHeight) {
        QFont face = ToQFont(spec);
        face.setStyleStrategy(QFont::StyleStrategy(face.styleStrategy() | QFont::NoAntialias));
        face.setPixelSize(cellHeight);
        while (face.pixelSize() > 1 && QFontMetrics(face, &surface.Image).height() > cellHeight) {
            face.setPixelSize(face.pixelSize() - 1);
        }
        surface.Font = CanvasFont{spec, cellHeight, face};
    }
    return *surface.Font;
}

// A face that Qt emboldens inks a column past its advance: the cell takes that column in.
int CellWidth(const QFontMetrics& metrics, const QString& text) {
    return std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).right() + 1);
}

} // namespace

void Canvas::TextOut(int x, int y, const std::string& text) {
    Surface& surface = bitmap_->PlatformSurface();
    const CanvasFont& font = FontOf(surface, font_);
    const QString q = QString::fromStdString(text);
    const QFontMetrics metrics(font.Face, &surface.Image);
    QPainter painter(&surface.Image);
    Prepare(painter).fillRect(QRect(x, y, CellWidth(metrics, q), font.CellHeight), ToQColor(brushColor_));
    painter.setFont(font.Face);
    painter.setPen(ToQColor(fontColor_));
    painter.drawText(x, y + metrics.ascent(), q);
}

TSize Canvas::TextExtent(const std::string& text) const {
    Surface& surface = bitmap_->PlatformSurface();
    const CanvasFont& font = FontOf(surface, font_);
    const QFontMetrics metrics(font.Face, &surface.Image);
    return {CellWidth(metrics, QString::fromStdString(text)), font.CellHeight};
}

} // namespace pokopon
