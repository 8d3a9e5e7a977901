#pragma once

#include "platform/FontSpec.h"
#include "platform/TColor.h"

namespace pokopon {

// The moles' letters: 14 points bold, the platform's default canvas face of a Japanese desktop, 19
// pixels high at 96 dots per inch. That face has no internal leading, so the cell its text is
// written in is 19 pixels high too, taller than the 18 by 16 letter box. Where that face is missing
// the platform takes one with the full-width letters and digits and keeps the cell that high.
inline constexpr int LetterPixelSize = 19;
inline constexpr TColor LetterColor = 0x00000080; // dark red

inline FontSpec LetterFont() {
    return {"ＭＳ Ｐゴシック", LetterPixelSize, true};
}

} // namespace pokopon
