#pragma once

#include <windows.h>

#include <string_view>

namespace pokopon {

// Whether text written in `font` shows every character of `text` as that character, and none as
// the empty box (or the nothing) that a font writes for a character it lacks. Asked of the text as
// GDI writes it, so that the faces Windows links to a font for the characters it lacks count as
// well as the font's own glyphs. Spaces are not asked about.
[[nodiscard]] bool WritesEveryCharacter(const LOGFONTW& font, std::wstring_view text);

} // namespace pokopon
