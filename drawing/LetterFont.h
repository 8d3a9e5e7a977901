#pragma once

#include "platform/TColor.h"

#include <QFont>

namespace pokopon {

// The moles' letters: 14 points bold at 96 dots per inch, set in pixels so that the cell is the
// same on every screen. The named family is the one the game was laid out with; the fallbacks
// supply the full-width letters and digits where it is missing.
inline constexpr int LetterPixelSize = 19;
inline constexpr TColor LetterColor = 0x00000080; // dark red

QFont LetterFont();

} // namespace pokopon
