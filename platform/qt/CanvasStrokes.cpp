// The canvas's strokes and text on Qt: QPainter without antialiasing, on the bitmap's image.
#include "FontFallbacks.h"
#include "QtSurface.h"

#include "platform/Bitmap.h"
#include "platform/Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QString>

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace pokopon {

namespace {

QColor ToQColor(TColor color) {
    return QColor::fromRgb(ToPixel(color));
}

// The ellipse that passes through the centres of the outermost pixels inside the bounds, so that
// a one-pixel outline stays inside them as the bounds are right- and bottom-exclusive.
QRectF OutlineOf(int x1, int y1, int x2, int y2) {
    return {double(x1), double(y1), x2 - x1 - 1.0, y2 - y1 - 1.0};
}

// Qt's one-pixel lines put a point on the pixel it names, while fills and wide strokes sample
// pixel centres at half-pixel positions: moving those by half a pixel puts both on one grid.
constexpr QPointF WideStrokeShift{0.5, 0.5};

// The angle Qt's arcs take is the ellipse's parameter, not the direction of the ray: the ray
// towards `p` meets the outline at parameter atan2(a * up, b * right), here in degrees.
double ParameterTowards(const QRectF& outline, QPointF p) {
    const double a = outline.width() / 2.0;
    const double b = outline.height() / 2.0;
    const QPointF c = outline.center();
    return std::atan2(a * (c.y() - p.y()), b * (p.x() - c.x())) * 180.0 / std::numbers::pi;
}

QPainter& Prepare(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    return painter;
}

QPen PenOf(TColor color, int width) {
    if (width <= 1) {
        return QPen(ToQColor(color), 1);
    }
    return QPen(ToQColor(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QImage& ImageOf(Bitmap& bitmap) {
    return bitmap.PlatformSurface().Image;
}

const QFont& FontOf(Surface& surface, const FontSpec& spec) {
    if (surface.FontMadeFor != spec) {
        surface.Font = ToQFont(spec);
        surface.Font.setStyleStrategy(QFont::StyleStrategy(surface.Font.styleStrategy() | QFont::NoAntialias));
        surface.FontMadeFor = spec;
    }
    return surface.Font;
}

// Qt's own one-pixel lines leave out whichever end lies further right or down, not always the
// end point, so a line drawn leftwards would lose its first pixel instead of its last.
void PlotThinLine(const PixelView& pixels, int x0, int y0, int x1, int y1, TColor color) {
    const Pixel32 pixel = ToPixel(color);
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int stepX = x0 < x1 ? 1 : -1;
    const int stepY = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    int x = x0;
    int y = y0;
    while (x != x1 || y != y1) {
        if (x >= 0 && y >= 0 && x < pixels.Width && y < pixels.Height) {
            pixels.Row(y)[x] = pixel;
        }
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

} // namespace

void Canvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    const QRectF outline = OutlineOf(x1, y1, x2, y2);
    const double start = ParameterTowards(outline, QPointF(x3, y3));
    double span = ParameterTowards(outline, QPointF(x4, y4)) - start;
    if (span <= 0) {
        span += 360.0;
    }
    QPainter painter(&ImageOf(*bitmap_));
    Prepare(painter).setPen(PenOf(penColor_, penWidth_));
    painter.setBrush(Qt::NoBrush);
    const QRectF path = penWidth_ > 1 ? outline.translated(WideStrokeShift) : outline;
    painter.drawArc(path, qRound(start * 16.0), qRound(span * 16.0));
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
    const QRectF outline = OutlineOf(x1, y1, x2, y2);
    QPainter painter(&ImageOf(*bitmap_));
    Prepare(painter).setPen(Qt::NoPen);
    painter.setBrush(ToQColor(brushColor_));
    painter.drawEllipse(outline.translated(WideStrokeShift));
    painter.setPen(PenOf(penColor_, penWidth_));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(penWidth_ > 1 ? outline.translated(WideStrokeShift) : outline);
}

void Canvas::LineTo(int x, int y) {
    if (penWidth_ > 1) {
        QPainter painter(&ImageOf(*bitmap_));
        Prepare(painter).setPen(PenOf(penColor_, penWidth_));
        painter.drawLine(QPointF(penX_, penY_) + WideStrokeShift, QPointF(x, y) + WideStrokeShift);
    } else {
        PlotThinLine(bitmap_->Pixels(), penX_, penY_, x, y, penColor_);
    }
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
