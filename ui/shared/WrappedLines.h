#pragma once

#include "FormDesign.h"

#include <string>
#include <string_view>
#include <vector>

namespace pokopon {

// The lines a word-wrapped label shows its caption in, broken once here for every platform from
// the design's font: the boards' face is fixed-pitch, so a full-width character advances one em
// (the font's pixel size) and a half-width one half of it. A platform's fallback face may round
// its advance differently; breaking on the design's pitch keeps the breaks where Windows puts
// them with the named face.
//
// The breaks follow what DrawText's word break does with Japanese text: a line breaks between
// any two full-width characters where it is full, but not before closing punctuation, small kana,
// the long-vowel mark and the like, nor after an opening bracket; a run of half-width letters and
// digits breaks only at a space. A run that cannot be broken and is longer than a line is broken
// where the line is full. A '\n' in the caption always breaks. Spaces at the end of a line take no
// room there and are left out of it.
[[nodiscard]] std::vector<std::string> WrappedLines(std::string_view text, int width, int pixelSize);

// Half ems: 1 for a half-width character, 2 for every other.
[[nodiscard]] int HalfEmsOf(char32_t point);

// The caption as the control draws it: for a word-wrapped one its lines joined by '\n', each
// platform drawing them as they are and wrapping nothing itself; any other caption as it is.
[[nodiscard]] std::string ShownCaption(const ControlDesign& design, std::string_view caption);

} // namespace pokopon
