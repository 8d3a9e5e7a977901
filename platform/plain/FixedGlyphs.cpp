// Text without a toolkit: one fixed glyph per character, alike for every face and on every
// machine, so that what the shared tests see of a letter never depends on the fonts installed.
//
// The cell is the font's character height at 96 dots per inch, as the platforms fit their faces
// to it; each character adds its advance: three quarters of that height for a full-width one (the
// letters on the moles), half of it for ASCII. The glyph is a frame one pixel inside the cell's
// left and right edges, from a tenth of the height down to three quarters of it, so that a letter
// keeps within the letter box as the faces' letters do; inside the frame each row stands for one
// bit of the code point, inked where the bit is set, so that no two letters look alike.
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Utf8.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace pokopon {

namespace {

int CellHeightOf(const FontSpec& font) {
    return std::max(1, font.PixelSize);
}

int AdvanceOf(char32_t point, int cellHeight) {
    return std::max(1, point < 0x80 ? cellHeight / 2 : cellHeight * 3 / 4);
}

bool Inked(char32_t point, int advance, int cellHeight, int column, int row) {
    const int top = cellHeight / 10;
    const int bottom = cellHeight * 3 / 4;
    const int left = 1;
    const int right = advance - 1;
    if (column < left || column >= right || row < top || row >= bottom) {
        return false;
    }
    if (column == left || column == right - 1 || row == top || row == bottom - 1) {
        return true;
    }
    const int bit = row - top - 1;
    return bit < 32 && ((point >> bit) & 1u) != 0;
}

} // namespace

void Canvas::TextOut(int x, int y, const std::string& text) {
    const TSize cell = TextExtent(text);
    FillRect({x, y, x + cell.Width, y + cell.Height});
    const PixelView view = bitmap_->Pixels();
    const Pixel32 ink = ToPixel(fontColor_);
    int left = x;
    for (const Utf8Character& character : Utf8Characters(text)) {
        const char32_t point = character.Point;
        const int advance = AdvanceOf(point, cell.Height);
        for (int row = std::max(0, -y); row < std::min(cell.Height, view.Height - y); ++row) {
            for (int column = std::max(0, -left); column < std::min(advance, view.Width - left); ++column) {
                if (Inked(point, advance, cell.Height, column, row)) {
                    view.Row(y + row)[left + column] = ink;
                }
            }
        }
        left += advance;
    }
}

TSize Canvas::TextExtent(const std::string& text) const {
    const int cellHeight = CellHeightOf(font_);
    int width = 0;
    for (const Utf8Character& character : Utf8Characters(text)) {
        width += AdvanceOf(character.Point, cellHeight);
    }
    return {width, cellHeight};
}

} // namespace pokopon
