#pragma once

#include <QWidget>

namespace pokopon {
class Bitmap;
}

// An image control: shows a bitmap owned elsewhere. It repaints only the area it is told has
// changed, straight from that bitmap's picture, so a small change costs a small repaint. The
// playfield's control, DispImage, shows GrImage: it is painted at each present and whenever Qt
// repaints the area, which between the handlers holds what was presented.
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
