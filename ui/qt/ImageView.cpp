#include "ImageView.h"

#include "drawing/Playfield.h"
#include "platform/qt/QtSurface.h"

#include <QPaintEvent>
#include <QPainter>

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
    // The picture covers the whole control: nothing needs erasing before it is drawn.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ImageView::SetField(const pokopon::Playfield* field) {
    field_ = field;
    update();
}

void ImageView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (field_ == nullptr) {
        painter.fillRect(event->rect(), Qt::white);
        return;
    }
    if (const std::optional<pokopon::TColor> blank = field_->Blank()) {
        const pokopon::Pixel32 pixel = pokopon::ToPixel(*blank);
        painter.fillRect(event->rect(), QColor::fromRgb(pixel));
        return;
    }
    // The bitmap's picture is made anew when it changes size, so it is looked up at each paint. It
    // holds the screen's pixels: each area of the widget is painted from the same area there.
    const QImage& image = pokopon::ImageOf(field_->GrImage().PlatformSurface());
    const qreal ratio = devicePixelRatioF();
    for (const QRect& r : event->region()) {
        const QRectF target(r);
        painter.drawImage(target, image, QRectF(target.topLeft() * ratio, target.size() * ratio));
    }
}
