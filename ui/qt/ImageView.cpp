#include "ImageView.h"

#include "platform/Bitmap.h"
#include "platform/qt/QtSurface.h"

#include <QPaintEvent>
#include <QPainter>

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
    // The picture covers the whole control: nothing needs erasing before it is drawn.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ImageView::SetBitmap(const pokopon::Bitmap* bitmap) {
    bitmap_ = bitmap;
    update();
}

void ImageView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (bitmap_ == nullptr) {
        painter.fillRect(event->rect(), Qt::white);
        return;
    }
    // The bitmap's picture is made anew when it changes size, so it is looked up at each paint.
    const QImage& image = pokopon::ImageOf(bitmap_->PlatformSurface());
    for (const QRect& r : event->region()) {
        painter.drawImage(r, image, r);
    }
}
