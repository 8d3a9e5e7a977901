#include "Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <stdexcept>

namespace pokopon {

namespace {

constexpr int BytesPerPixel = 4;

// Copies `from` of `src` to `to` in `dst`, row by row. When the destination lies below the
// source the rows go bottom-up, so that within one image no source row is overwritten before it
// is read; memmove takes care of an overlap within a row.
void Blit(QImage& dst, QPoint to, const QImage& src, QRect from) {
    const QRect readable = from.intersected(src.rect());
    const QPoint shiftedTo = to + (readable.topLeft() - from.topLeft());
    const QRect target = QRect(shiftedTo, readable.size()).intersected(dst.rect());
    if (target.isEmpty()) {
        return;
    }
    const QPoint source = readable.topLeft() + (target.topLeft() - shiftedTo);

    uchar* dstBits = dst.bits();
    const uchar* srcBits = src.constBits();
    const qsizetype dstStride = dst.bytesPerLine();
    const qsizetype srcStride = src.bytesPerLine();
    const auto rowBytes = static_cast<std::size_t>(target.width()) * BytesPerPixel;
    const qsizetype dstLeft = static_cast<qsizetype>(target.left()) * BytesPerPixel;
    const qsizetype srcLeft = static_cast<qsizetype>(source.x()) * BytesPerPixel;
    const auto copyRow = [&](int row) {
        std::memmove(dstBits + (target.top() + row) * dstStride + dstLeft,
                     srcBits + (source.y() + row) * srcStride + srcLeft, rowBytes);
    };
    if (target.top() > source.y()) {
        for (int row = target.height() - 1; row >= 0; --row) {
            copyRow(row);
        }
    } else {
        for (int row = 0; row < target.height(); ++row) {
            copyRow(row);
        }
    }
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

} // namespace

void Canvas::SetFont(const QFont& font) {
    font_ = font;
    font_.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoAntialias));
}

void Canvas::FillRect(const TRect& rect) {
    const QRect area = rect.ToQRect().intersected(image_->rect());
    if (area.isEmpty()) {
        return;
    }
    const QRgb pixel = ToRgb32(brushColor_);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image_->scanLine(y));
        std::fill_n(line + area.left(), area.width(), pixel);
    }
}

void Canvas::CopyRect(const TRect& dest, const Canvas& source, const TRect& sourceRect) {
    if (dest.Width() != sourceRect.Width() || dest.Height() != sourceRect.Height()) {
        throw std::invalid_argument("CopyRect: the rectangles differ in size");
    }
    Blit(*image_, {dest.Left, dest.Top}, *source.image_, sourceRect.ToQRect());
}

void Canvas::Draw(int x, int y, const QImage& image) {
    Blit(*image_, {x, y}, image, image.rect());
}

void Canvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    const QRectF outline = OutlineOf(x1, y1, x2, y2);
    const double start = ParameterTowards(outline, QPointF(x3, y3));
    double span = ParameterTowards(outline, QPointF(x4, y4)) - start;
    if (span <= 0) {
        span += 360.0;
    }
    QPainter painter(image_);
    Prepare(painter).setPen(PenOf(penColor_, penWidth_));
    painter.setBrush(Qt::NoBrush);
    const QRectF path = penWidth_ > 1 ? outline.translated(WideStrokeShift) : outline;
    painter.drawArc(path, qRound(start * 16.0), qRound(span * 16.0));
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
    const QRectF outline = OutlineOf(x1, y1, x2, y2);
    QPainter painter(image_);
    Prepare(painter).setPen(Qt::NoPen);
    painter.setBrush(ToQColor(brushColor_));
    painter.drawEllipse(outline.translated(WideStrokeShift));
    painter.setPen(PenOf(penColor_, penWidth_));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(penWidth_ > 1 ? outline.translated(WideStrokeShift) : outline);
}

void Canvas::LineTo(int x, int y) {
    const QPoint to(x, y);
    if (penWidth_ > 1) {
        QPainter painter(image_);
        Prepare(painter).setPen(PenOf(penColor_, penWidth_));
        painter.drawLine(QPointF(penPos_) + WideStrokeShift, QPointF(to) + WideStrokeShift);
    } else {
        PlotThinLine(penPos_, to);
    }
    penPos_ = to;
}

// Qt's own one-pixel lines leave out whichever end lies further right or down, not always the
// end point, so a line drawn leftwards would lose its first pixel instead of its last.
void Canvas::PlotThinLine(QPoint from, QPoint to) {
    const QRgb pixel = ToRgb32(penColor_);
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    QPoint p = from;
    while (p != to) {
        if (image_->rect().contains(p)) {
            reinterpret_cast<QRgb*>(image_->scanLine(p.y()))[p.x()] = pixel;
        }
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.rx() += stepX;
        }
        if (twice <= dx) {
            error += dx;
            p.ry() += stepY;
        }
    }
}

void Canvas::TextOut(int x, int y, const QString& text) {
    const QFontMetrics metrics(font_, image_);
    QPainter painter(image_);
    Prepare(painter).fillRect(QRect(QPoint(x, y), TextExtent(text)), ToQColor(brushColor_));
    painter.setFont(font_);
    painter.setPen(ToQColor(fontColor_));
    painter.drawText(x, y + metrics.ascent(), text);
}

QSize Canvas::TextExtent(const QString& text) const {
    const QFontMetrics metrics(font_, image_);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

} // namespace pokopon
