#pragma once

#include "TColor.h"
#include "TRect.h"

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

namespace pokopon {

// Drawing on one image, with the brush, pen and font the game sets. Everything is drawn without
// antialiasing, so the same calls always give the same pixels. Coordinates are pixels; a wide
// pen is centred on the line or outline and has round ends and joins.
class Canvas {
  public:
    explicit Canvas(QImage& image) : image_(&image) {}
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    [[nodiscard]] TColor BrushColor() const { return brushColor_; }
    void SetBrushColor(TColor color) { brushColor_ = color; }
    [[nodiscard]] TColor PenColor() const { return penColor_; }
    void SetPenColor(TColor color) { penColor_ = color; }
    [[nodiscard]] int PenWidth() const { return penWidth_; }
    void SetPenWidth(int width) { penWidth_ = width; }
    [[nodiscard]] const QFont& Font() const { return font_; }
    void SetFont(const QFont& font);
    [[nodiscard]] TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color) { fontColor_ = color; }

    [[nodiscard]] TRect ClipRect() const { return {0, 0, image_->width(), image_->height()}; }

    // With the brush.
    void FillRect(const TRect& rect);

    // Copies `sourceRect` of `source` (this canvas too) onto `dest`, which must have the same
    // size. The whole source is read before the destination is written, so an area can be
    // shifted onto itself. Pixels whose source or destination lies outside its image are skipped.
    void CopyRect(const TRect& dest, const Canvas& source, const TRect& sourceRect);

    // Copies the whole of `image` with its top-left corner at (x, y).
    void Draw(int x, int y, const QImage& image);

    // The part of the outline of the ellipse bounded by (x1, y1, x2, y2) that runs
    // counter-clockwise, as seen on the screen, from the ray towards (x3, y3) to the ray towards
    // (x4, y4); the whole outline when the two rays coincide.
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

    // The ellipse bounded by (x1, y1, x2, y2): filled with the brush, outlined with the pen.
    void Ellipse(int x1, int y1, int x2, int y2);

    void MoveTo(int x, int y) { penPos_ = {x, y}; }
    // A line from the pen position; a one-pixel line leaves its end point unpainted, so lines
    // drawn end to start join without painting a pixel twice.
    void LineTo(int x, int y);

    // Writes `text` in the font over a cell of the brush colour whose top-left corner is (x, y).
    void TextOut(int x, int y, const QString& text);
    // The size of the cell that TextOut writes for `text`.
    [[nodiscard]] QSize TextExtent(const QString& text) const;

  private:
    void PlotThinLine(QPoint from, QPoint to);

    QImage* image_;
    TColor brushColor_ = WhiteColor;
    TColor penColor_ = BlackColor;
    int penWidth_ = 1;
    QFont font_;
    TColor fontColor_ = BlackColor;
    QPoint penPos_;
};

} // namespace pokopon
