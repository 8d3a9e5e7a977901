#pragma once

#include "ui/shared/FormDesign.h"

#include <windows.h>

#include <string>

namespace pokopon {

// Draws a word-wrapped label's text in the lines the shared breaker gives, from the top left of
// `area`, one a tmHeight, each character at the design's pitch scaled to `dpi`: a face that
// rounds its advance up (IPAGothic at 19 pixels advances 20) then neither moves a break nor runs
// past the label's edge. The DC has the label's font selected.
void DrawWrappedText(HDC dc, const RECT& area, const std::wstring& text, const ControlDesign& design,
                     int dpi);

} // namespace pokopon
