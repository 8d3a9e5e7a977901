#pragma once

#include <QWidget>

namespace pokopon {
class Playfield;
}

// An image control: shows the playfield's GrImage. It repaints only the area it is told has
// changed, straight from that picture, so a small change costs a small repaint. The playfield's
// control, DispImage, is painted at each present and whenever Qt repaints the area, which between
// the handlers holds what was presented. A blank field is painted in its colour, from no picture.
class ImageView : public QWidget {
    Q_OBJECT
  public:
    explicit ImageView(QWidget* parent = nullptr);

    void SetField(const pokopon::Playfield* field);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const pokopon::Playfield* field_ = nullptr;
};
