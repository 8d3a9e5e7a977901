#include "ImageView.h"

#include <QPaintEvent>
#include <QPainter>

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
    // The picture covers the whole control: nothing needs erasing before it is drawn.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ImageView::SetImage(const QImage* image) {
    image_ = image;
    update();
}

void ImageView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (image_ == nullptr) {
        painter.fillRect(event->rect(), Qt::white);
        return;
    }
    for (const QRect& r : event->region()) {
        painter.drawImage(r, *image_, r);
    }
}
