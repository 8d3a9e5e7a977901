#pragma once

#include "FormFixture.h"
#include "tests/platform/PixelFixtures.h"

#include <QRegion>

namespace pokopon::testing {

// A rectangle of the form's units in the screen's pixels, where the field is drawn.
inline TRect OnScreen(TForm1& form, const TRect& units) {
    const qreal ratio = form.devicePixelRatioF();
    return {qRound(units.Left * ratio), qRound(units.Top * ratio), qRound(units.Right * ratio),
            qRound(units.Bottom * ratio)};
}

// Every visible pixel is what the off-screen playfield holds: the screen, wherever no control
// covers the field, against GrImage.
inline bool DisplayMatchesPlayfield(TForm1& form) {
    const Bitmap& drawn = form.Field().GrImage();
    const QImage shown = form.ShownPlayfield();
    if (shown.width() != drawn.Width() || shown.height() != drawn.Height()) {
        return false;
    }
    QRegion uncovered(0, 0, drawn.Width(), drawn.Height());
    for (const QWidget* control :
         form.Controls().ClientArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control != form.Controls().DispImage && control->isVisible()) {
            const QRect g = control->geometry();
            const TRect r = OnScreen(form, {g.left(), g.top(), g.right() + 1, g.bottom() + 1});
            uncovered -= QRect(r.Left, r.Top, r.Width(), r.Height());
        }
    }
    for (const QRect& r : uncovered) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                if (FromPixel(shown.pixel(x, y)) != drawn.Pixel(x, y)) {
                    return false;
                }
            }
        }
    }
    return true;
}

} // namespace pokopon::testing
