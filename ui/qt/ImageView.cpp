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
    // The bitmap's picture is made anew when it changes size, so it is looked up at each paint.
    const QImage& image = pokopon::ImageOf(field_->GrImage().PlatformSurface());
    for (const QRect& r : event->region()) {
        painter.drawImage(r, image, r);
    }
}
