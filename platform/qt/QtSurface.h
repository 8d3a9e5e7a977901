#pragma once

#include "platform/FontSpec.h"
#include "platform/Surface.h"

#include <QFont>
#include <QImage>

#include <optional>

namespace pokopon {

// The face last made for a canvas, for the font it names and the height of the cell its text takes
// on this screen.
struct CanvasFont {
    FontSpec Spec;
    int CellHeight = 0;
    QFont Face;
};

// A bitmap's picture on Qt: an RGB32 image, which keeps its pixels as a DIB section does, and the
// font last made for its canvas.
struct Surface {
    QImage Image;
    std::optional<CanvasFont> Font;
};

// The picture of a bitmap, for Qt code that paints it on the screen.
inline const QImage& ImageOf(const Surface& surface) {
    return surface.Image;
}

} // namespace pokopon
