#include "ImageView.h"

#include "drawing/Playfield.h"
#include "platform/qt/QtSurface.h"

#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

namespace {

QColor ColorOf(pokopon::TColor color) {
    return QColor::fromRgb(pokopon::ToPixel(color));
}

// The screen's pixels that a logical rectangle touches.
QRect PixelsTouched(const QRect& r, qreal ratio) {
    const QPoint topLeft(qFloor(r.left() * ratio), qFloor(r.top() * ratio));
    const QPoint pastBottomRight(qCeil((r.right() + 1) * ratio), qCeil((r.bottom() + 1) * ratio));
    return {topLeft, pastBottomRight - QPoint(1, 1)};
}

} // namespace

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
    // The picture covers the whole control: nothing needs erasing before it is drawn.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

ImageView::~ImageView() = default;

void ImageView::SetField(const pokopon::Playfield* field) {
    field_ = field;
    update();
}

bool ImageView::PutOnOwnWindow() {
    if (!pokopon::XWindowPut::DisplayTakesRgb32()) {
        return false;
    }
    ownWindow_ = true;
    setAttribute(Qt::WA_NativeWindow);
    setAttribute(Qt::WA_PaintOnScreen);
    return true;
}

QPaintEngine* ImageView::paintEngine() const {
    // Painted by putting pixels into its window, which no painter of Qt's does.
    return ownWindow_ ? nullptr : QWidget::paintEngine();
}

void ImageView::Present(const pokopon::TRegion& changed) {
    if (ownWindow_) {
        QRegion pixels;
        for (const pokopon::TRect& r : changed) {
            pixels += QRect(r.Left, r.Top, r.Width(), r.Height());
        }
        PutOnScreen(pixels);
        return;
    }
    // The field's pixels are the screen's; the widget is placed in the form's units. At a
    // fractional scale Qt takes a logical rectangle to the screen's pixels by rounding its corner
    // and its size each on its own, which can fall a pixel short of its far edge: the logical
    // rectangle reaches one screen pixel past the changed one, so that it covers every pixel that
    // changed however it is rounded.
    const qreal ratio = devicePixelRatioF();
    const int slack = qFuzzyCompare(ratio, qRound(ratio)) ? 0 : 1;
    QRegion region;
    for (const pokopon::TRect& r : changed) {
        const QPoint topLeft(qFloor(r.Left / ratio), qFloor(r.Top / ratio));
        const QPoint pastBottomRight(qCeil((r.Right + slack) / ratio), qCeil((r.Bottom + slack) / ratio));
        region += QRect(topLeft, pastBottomRight - QPoint(1, 1));
    }
    repaint(region);
}

void ImageView::PutOnScreen(const QRegion& pixels) {
    if (field_ == nullptr || !isVisible() || windowHandle() == nullptr) {
        return;
    }
    // Qt makes the control's X window anew where it must (a screen of another kind): the puts
    // follow the window the control has now.
    if (put_ == nullptr || putInto_ != windowHandle()->winId()) {
        put_ = pokopon::XWindowPut::ForWindow(*windowHandle());
        putInto_ = windowHandle()->winId();
        if (put_ == nullptr) {
            return;
        }
    }
    const pokopon::Bitmap& drawn = field_->GrImage();
    const QRect picture(0, 0, drawn.Width(), drawn.Height());
    if (const std::optional<pokopon::TColor> blank = field_->Blank()) {
        put_->Fill(ColorOf(*blank).rgb(), pixels);
    } else {
        const QImage& image = pokopon::ImageOf(drawn.PlatformSurface());
        for (const QRect& r : pixels.intersected(picture)) {
            put_->Put(image, r);
        }
        // Where the window's pixels reach past the picture's, by a pixel of rounding, the field's
        // colour, which its top-left corner always has.
        const QRegion beyond = pixels - picture;
        if (!beyond.isEmpty() && !image.isNull()) {
            put_->Fill(image.pixel(0, 0), beyond);
        }
    }
    put_->Flush();
}

void ImageView::paintEvent(QPaintEvent* event) {
    if (ownWindow_) {
        const qreal ratio = devicePixelRatioF();
        QRegion pixels;
        for (const QRect& r : event->region()) {
            pixels += PixelsTouched(r, ratio);
        }
        PutOnScreen(pixels);
        return;
    }
    QPainter painter(this);
    if (field_ == nullptr) {
        painter.fillRect(event->rect(), Qt::white);
        return;
    }
    if (const std::optional<pokopon::TColor> blank = field_->Blank()) {
        painter.fillRect(event->rect(), ColorOf(*blank));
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
