/*
 * Paints the hole and mole pictures that the playfield later draws by slot number, each on a
 * shared work bitmap that is cleared, stroked and appended to its list. The canvas keeps pen and
 * brush between calls, so a step relies on what earlier ones left, and the order of random draws
 * decides the stroke colours.
 */
#include "SpritePainter.h"

#include "core/GameState.h"

namespace pokopon {

namespace {

// Blue stays at or below 0x44, so no stroke can take the background's colour.
TColor RandomColor(GameState& s) {
    return static_cast<TColor>(s.Random(0x444444));
}

// Also leaves the brush at the background colour, which fills the open eyes and the nose.
void ClearCell(const GameState& s, Canvas& c) {
    c.SetBrushColor(s.BackColor);
    c.FillRect({0, 0, CellWidth, CellHeight});
}

void Line(Canvas& c, int x1, int y1, int x2, int y2) {
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
}

void PaintOpenEyes(GameState& s, Canvas& c, int cx, int cy) {
    c.SetPenWidth(2);
    c.SetPenColor(RandomColor(s));
    c.Ellipse(cx - 8, cy - 18, cx - 2, cy - 10);
    c.Ellipse(cx + 2, cy - 18, cx + 8, cy - 10);
}

void PaintSunglasses(GameState& s, Canvas& c, int cx, int cy) {
    c.SetPenWidth(1);
    c.SetPenColor(RandomColor(s));
    c.SetBrushColor(c.PenColor());
    c.Ellipse(cx - 9, cy - 18, cx - 1, cy - 10);
    c.Ellipse(cx + 1, cy - 18, cx + 9, cy - 10);
    // The nose is filled with the current brush, so the lens colour must not stay in it.
    c.SetBrushColor(s.BackColor);
    Line(c, cx - 1, cy - 15, cx + 1, cy - 15);
    Line(c, cx - 14, cy - 13, cx - 9, cy - 15);
    Line(c, cx + 13, cy - 13, cx + 8, cy - 15);
}

} // namespace

void RebuildSprites(GameState& s, ImageList& anaImageList, ImageList& pokImageList, int count) {
    Bitmap workBitmap(CellWidth, CellHeight);
    anaImageList.Clear();
    pokImageList.Clear();
    for (int i = 0; i < count; ++i) {
        PaintHoleImage(s, workBitmap, anaImageList);
        PaintPokoponImage(s, workBitmap, pokImageList);
    }
}

void PaintHoleImage(GameState& s, Bitmap& workBitmap, ImageList& anaImageList) {
    const int cx = s.CellCenterX;
    const int cy = s.CellCenterY;
    Canvas& c = workBitmap.Canvas();
    ClearCell(s, c);
    c.SetPenWidth(4);
    c.SetPenColor(RandomColor(s));
    // Runs from upper left through the bottom to upper right, leaving the rim open at the top.
    c.Arc(cx - 20, cy - 10, cx + 20, cy + 10, cx - 20, cy - 8, cx + 20, cy - 8);
    anaImageList.Add(workBitmap);
}

void PaintPokoponImage(GameState& s, Bitmap& workBitmap, ImageList& pokImageList) {
    const int cx = s.CellCenterX;
    const int cy = s.CellCenterY;
    Canvas& c = workBitmap.Canvas();
    ClearCell(s, c);

    c.SetPenWidth(3);
    c.SetPenColor(RandomColor(s));
    // Upper half only: the box spans cy-23 to cy+3, so its centre is cy-10, where the side lines
    // begin.
    c.Arc(cx - 13, cy - 23, cx + 13, cy + 3, cx + 13, cy - 10, cx - 13, cy - 10);
    Line(c, cx - 13, cy - 10, cx - 13, cy + 2);
    Line(c, cx + 12, cy - 10, cx + 12, cy + 2);

    // One mole in ten wears sunglasses.
    if (s.Random(10) != 0) {
        // Either branch draws one random colour, so the eyes chosen do not shift later draws.
        PaintOpenEyes(s, c, cx, cy);
    } else {
        PaintSunglasses(s, c, cx, cy);
    }

    c.SetPenWidth(1);
    c.SetPenColor(RandomColor(s));
    c.Ellipse(cx - 2, cy - 10, cx + 2, cy - 6);

    c.SetPenColor(RandomColor(s));
    for (const int side : {-1, 1}) {
        // Each row moves a whisker down: the left ones start at cy-7, cy-5 and cy-3.
        for (const int row : {0, 2, 4}) {
            Line(c, cx + side * 5, cy - 7 + row, cx + side * 11, cy - 4 + row);
        }
    }
    pokImageList.Add(workBitmap);
}

} // namespace pokopon
