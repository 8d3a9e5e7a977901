/*
 * Paints the two kinds of game sprite, the hole and the mole, into one reused work bitmap and
 * appends each to its image list. Each painter wraps the bitmap's canvas in a ScaledPen, clears
 * the cell, then strokes shapes given as offsets from the cell's centre point. Brush, pen colour
 * and pen width are canvas state that carries over from step to step, and every colour advances
 * the shared random generator, so the order of the calls decides the result.
 */
#include "SpritePainter.h"

#include "SpriteCell.h"

#include "core/GameState.h"

namespace pokopon {

namespace {

// Blue stays at or below 0x44, so no stroke can take the background's colour.
TColor RandomColor(GameState& s) {
    return static_cast<TColor>(s.Random(0x444444));
}

// The canvas calls of a sprite in the cell's design coordinates, made at the display's scale:
// each coordinate measured from the reference point and scaled, each pen width scaled.
class ScaledPen {
  public:
    ScaledPen(const GameState& s, Canvas& c, Scale scale)
        : c_(c), scale_(scale), cell_(s, scale), cx_(s.CellCenterX), cy_(s.CellCenterY) {}

    // For colours, which need no scaling; a coordinate passed straight to this canvas would count
    // as display pixels.
    [[nodiscard]] Canvas& Raw() { return c_; }
    void Width(int units) { c_.SetPenWidth(scale_.Pen(units)); }
    // The brush keeps this colour afterwards, so later ellipses are filled with it until another
    // is set.
    void Clear(TColor color) {
        c_.SetBrushColor(color);
        c_.FillRect({0, 0, cell_.Width, cell_.Height});
    }
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
        c_.Arc(X(x1), Y(y1), X(x2), Y(y2), X(x3), Y(y3), X(x4), Y(y4));
    }
    void Ellipse(int x1, int y1, int x2, int y2) { c_.Ellipse(X(x1), Y(y1), X(x2), Y(y2)); }
    void Line(int x1, int y1, int x2, int y2) {
        c_.MoveTo(X(x1), Y(y1));
        c_.LineTo(X(x2), Y(y2));
    }

  private:
    [[nodiscard]] int X(int x) const { return cell_.RefX + scale_.Px(x - cx_); }
    [[nodiscard]] int Y(int y) const { return cell_.RefY + scale_.Px(y - cy_); }

    Canvas& c_;
    Scale scale_;
    SpriteCell cell_;
    int cx_;
    int cy_;
};

// Draws one random number, as PaintSunglasses does, so either choice leaves the generator equally
// far on.
void PaintOpenEyes(GameState& s, ScaledPen& pen, int cx, int cy) {
    pen.Width(2);
    pen.Raw().SetPenColor(RandomColor(s));
    pen.Ellipse(cx - 8, cy - 18, cx - 2, cy - 10);
    pen.Ellipse(cx + 2, cy - 18, cx + 8, cy - 10);
}

void PaintSunglasses(GameState& s, ScaledPen& pen, int cx, int cy) {
    Canvas& c = pen.Raw();
    pen.Width(1);
    c.SetPenColor(RandomColor(s));
    c.SetBrushColor(c.PenColor());
    pen.Ellipse(cx - 9, cy - 18, cx - 1, cy - 10);
    pen.Ellipse(cx + 1, cy - 18, cx + 9, cy - 10);
    // The nose is painted next and takes its fill from the brush, so the lens colour must not stay
    // in it.
    c.SetBrushColor(s.BackColor);
    pen.Line(cx - 1, cy - 15, cx + 1, cy - 15);
    pen.Line(cx - 14, cy - 13, cx - 9, cy - 15);
    // An ellipse's outline stops one short of its right bound: the right lens, bounded at cx + 9,
    // ends at cx + 8.
    pen.Line(cx + 13, cy - 13, cx + 8, cy - 15);
}

} // namespace

void RebuildSprites(GameState& s, ImageList& anaImageList, ImageList& pokImageList, int count, Scale scale) {
    const SpriteCell cell(s, scale);
    Bitmap workBitmap(cell.Width, cell.Height);
    anaImageList.Clear();
    pokImageList.Clear();
    // A count of zero or less leaves both lists empty.
    for (int i = 0; i < count; ++i) {
        PaintHoleImage(s, workBitmap, anaImageList, scale);
        PaintPokoponImage(s, workBitmap, pokImageList, scale);
    }
}

void PaintHoleImage(GameState& s, Bitmap& workBitmap, ImageList& anaImageList, Scale scale) {
    const int cx = s.CellCenterX;
    const int cy = s.CellCenterY;
    ScaledPen pen(s, workBitmap.Canvas(), scale);
    pen.Clear(s.BackColor);
    pen.Width(4);
    pen.Raw().SetPenColor(RandomColor(s));
    // Runs counter-clockwise from the left ray through the bottom to the right one, leaving the
    // top of the hole open.
    pen.Arc(cx - 20, cy - 10, cx + 20, cy + 10, cx - 20, cy - 8, cx + 20, cy - 8);
    anaImageList.Add(workBitmap);
}

void PaintPokoponImage(GameState& s, Bitmap& workBitmap, ImageList& pokImageList, Scale scale) {
    const int cx = s.CellCenterX;
    const int cy = s.CellCenterY;
    ScaledPen pen(s, workBitmap.Canvas(), scale);
    Canvas& c = pen.Raw();
    pen.Clear(s.BackColor);

    pen.Width(3);
    c.SetPenColor(RandomColor(s));
    // From right to left over the top: the upper half only, whose ends at cy - 10 the two sides
    // continue downwards.
    pen.Arc(cx - 13, cy - 23, cx + 13, cy + 3, cx + 13, cy - 10, cx - 13, cy - 10);
    pen.Line(cx - 13, cy - 10, cx - 13, cy + 2);
    pen.Line(cx + 12, cy - 10, cx + 12, cy + 2);

    // One mole in ten wears sunglasses.
    if (s.Random(10) != 0) {
        PaintOpenEyes(s, pen, cx, cy);
    } else {
        PaintSunglasses(s, pen, cx, cy);
    }

    pen.Width(1);
    c.SetPenColor(RandomColor(s));
    pen.Ellipse(cx - 2, cy - 10, cx + 2, cy - 6);

    c.SetPenColor(RandomColor(s));
    // Whiskers two units apart run together below three quarters of the design's scale, as on the
    // smallest icons: there each side keeps its middle one.
    const bool fewWhiskers = scale.Dpi() * 4 < Scale::DesignDpi * 3;
    for (const int side : {-1, 1}) {
        for (const int row : {0, 2, 4}) {
            if (!fewWhiskers || row == 2) {
                // For side -1 and row 2 this runs from (cx - 5, cy - 5) to (cx - 11, cy - 2),
                // sloping down and outwards.
                pen.Line(cx + side * 5, cy - 7 + row, cx + side * 11, cy - 4 + row);
            }
        }
    }
    pokImageList.Add(workBitmap);
}

} // namespace pokopon
