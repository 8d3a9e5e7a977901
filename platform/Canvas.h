#pragma once

#include "FontSpec.h"
#include "TColor.h"
#include "TRect.h"

#include <optional>
#include <string>

namespace pokopon {

class Bitmap;

// Drawing on one bitmap, with the brush, pen and font the game sets. Fills and copies are the
// same code on every platform; strokes and text are the platform's own (GDI on Windows). Nothing
// is antialiased, so the same calls always give the same pixels.
class Canvas {
  public:
    explicit Canvas(Bitmap& bitmap) : bitmap_(&bitmap) {}
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void SetBrushColor(TColor color) { brushColor_ = color; }
    [[nodiscard]] TColor PenColor() const { return penColor_; }
    void SetPenColor(TColor color) { penColor_ = color; }
    void SetPenWidth(int width) { penWidth_ = width; }
    [[nodiscard]] const FontSpec& Font() const { return font_; }
    void SetFont(const FontSpec& font) { font_ = font; }
    [[nodiscard]] TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color) { fontColor_ = color; }
    // Where the text's ink keeps, from the top-left corner of the cell TextOut writes; without one,
    // the cell. A back end whose face inks past it at the font's size takes the face smaller, the
    // cell keeping the font's character height. The desktops' faces keep within the letters' box at
    // their sizes (tests/drawing/LetterTest.cpp) and are taken as they are; the browser's are
    // measured.
    [[nodiscard]] const std::optional<TRect>& InkBox() const { return inkBox_; }
    void SetInkBox(const std::optional<TRect>& box) { inkBox_ = box; }

    // With the brush.
    void FillRect(const TRect& rect);

    // Copies `sourceRect` of `source` (this canvas too) onto `dest`, which must have the same
    // size. The whole source is read before the destination is written, so an area can be
    // shifted onto itself. Pixels whose source or destination lies outside its image are skipped.
    void CopyRect(const TRect& dest, const Canvas& source, const TRect& sourceRect);

    // Copies the whole of `picture` with its top-left corner at (x, y).
    void Draw(int x, int y, const Bitmap& picture);

    // The part of the outline of the ellipse bounded by (x1, y1, x2, y2) that runs
    // counter-clockwise, as seen on the screen, from the ray towards (x3, y3) to the ray towards
    // (x4, y4); the whole outline when the two rays coincide.
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

    // The ellipse bounded by (x1, y1, x2, y2): filled with the brush, outlined with the pen.
    void Ellipse(int x1, int y1, int x2, int y2);

    void MoveTo(int x, int y) {
        penX_ = x;
        penY_ = y;
    }
    // A line from the pen position; a one-pixel line leaves its end point unpainted, so lines
    // drawn end to start join without painting a pixel twice.
    void LineTo(int x, int y);

    // Writes `text` (UTF-8) in the font over a cell of the brush colour whose top-left corner is
    // (x, y).
    void TextOut(int x, int y, const std::string& text);
    // The size of the cell that TextOut writes for `text`.
    [[nodiscard]] TSize TextExtent(const std::string& text) const;

  private:
    Bitmap* bitmap_;
    TColor brushColor_ = WhiteColor;
    TColor penColor_ = BlackColor;
    int penWidth_ = 1;
    FontSpec font_;
    TColor fontColor_ = BlackColor;
    std::optional<TRect> inkBox_;
    int penX_ = 0;
    int penY_ = 0;
};

} // namespace pokopon
