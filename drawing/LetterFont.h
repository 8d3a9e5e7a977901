#pragma once

#include "platform/FontSpec.h"
#include "platform/TColor.h"

namespace pokopon {

// The moles' letters: 14 points bold at 96 dots per inch, the platform's default canvas face of a
// Japanese desktop. The platform supplies a face with the full-width letters and digits where that
// one is missing.
inline constexpr int LetterPixelSize = 19;
inline constexpr TColor LetterColor = 0x00000080; // dark red

inline FontSpec LetterFont() {
    return {"ＭＳ Ｐゴシック", LetterPixelSize, true};
}

} // namespace pokopon
