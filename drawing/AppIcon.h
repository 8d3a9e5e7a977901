#pragma once

#include "platform/Bitmap.h"

namespace pokopon {

// How the icon fills its square.
enum class IconShape {
    // The mole and its hole fill the square: the desktops' and the browser tab's icon.
    Square,
    // The mole and the whole rim inside the middle four fifths of a circle, the rest background:
    // an Android home screen cuts such an icon to a circle, a squircle or a rounded square.
    Maskable,
};

// Paints the application's icon, one fully risen mole in its hole, `size` pixels square: the
// playfield and the sprite painter at the scale that makes the icon's design that size, so that
// every size is drawn at its own pixels, never one picture enlarged or shrunk.
void PaintAppIcon(Bitmap& icon, int size, IconShape shape = IconShape::Square);

} // namespace pokopon
