#pragma once

#include <QWidget>

class QImage;

// An image control: shows a picture owned elsewhere. It repaints only the area it is told has
// changed, straight from that picture, so a small change costs a small repaint.
class ImageView : public QWidget {
    Q_OBJECT
  public:
    explicit ImageView(QWidget* parent = nullptr);

    void SetImage(const QImage* image);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const QImage* image_ = nullptr;
};
