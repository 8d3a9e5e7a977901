#pragma once

#include <QWidget>

namespace pokopon {
class Bitmap;
}

// An image control: shows a bitmap owned elsewhere. It repaints only the area it is told has
// changed, straight from that bitmap's picture, so a small change costs a small repaint.
class ImageView : public QWidget {
    Q_OBJECT
  public:
    explicit ImageView(QWidget* parent = nullptr);

    void SetBitmap(const pokopon::Bitmap* bitmap);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const pokopon::Bitmap* bitmap_ = nullptr;
};
