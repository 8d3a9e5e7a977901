#pragma once

#include "platform/TRegion.h"
#include "platform/qt/XWindowPut.h"

#include <QWidget>

#include <memory>

namespace pokopon {
class Playfield;
}

// An image control: shows the playfield's GrImage. It repaints only the area it is told has
// changed, straight from that picture, so a small change costs a small repaint. The playfield's
// control, DispImage, is painted at each present and whenever the area is exposed, which between
// the handlers holds what was presented. A blank field is painted in its colour, from no picture.
//
// Qt paints a control into its picture of the whole window and copies that to the screen: on a
// screen-sized field, a second screen-sized picture beside GrImage. Where the display takes
// GrImage's pixels as they are, the control is instead an X window of its own, which GrImage's
// pixels are put into and the X server fills with a blank field's colour (PutOnOwnWindow).
class ImageView : public QWidget {
    Q_OBJECT
  public:
    explicit ImageView(QWidget* parent = nullptr);
    ~ImageView() override;

    void SetField(const pokopon::Playfield* field);
    // Before the control is first shown; false where the display cannot take the field's pixels so.
    // The controls that lie on it must be windows of their own as well, or it would hide them.
    bool PutOnOwnWindow();
    // The region of the field a present changed, in the screen's pixels: on the screen when this
    // returns, for a later handler may draw into GrImage before the event loop's next pass.
    void Present(const pokopon::TRegion& changed);

    [[nodiscard]] QPaintEngine* paintEngine() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The area, in the screen's pixels, put into the control's own window from the field.
    void PutOnScreen(const QRegion& pixels);

    const pokopon::Playfield* field_ = nullptr;
    bool ownWindow_ = false;
    std::unique_ptr<pokopon::XWindowPut> put_;
    WId putInto_ = 0;
};
