#pragma once

#include "platform/Bitmap.h"
#include "platform/ImageList.h"
#include "platform/TRect.h"
#include "platform/TRegion.h"

namespace pokopon {

struct GameState;
struct TPokopon;

// The double-buffered playfield and the two sprite lists. Everything is drawn into GrImage;
// Present brings DispImage up to date with it. A slot's operations read that record's X, Y and
// Text from the game state.
//
// Present copies only what changed since the last present: the picture it leaves is the same as
// a copy of the whole of GrImage, at a cost that does not grow with the size of the field. Every
// operation that presents returns the region it presented, for the window to repaint.
class Playfield {
  public:
    explicit Playfield(GameState& state);
    Playfield(const Playfield&) = delete;
    Playfield& operator=(const Playfield&) = delete;

    // Sizes both images, keeping the pixels that still fit; an area added is background in both.
    void Resize(int width, int height);

    [[nodiscard]] int FieldWidth() const { return grImage_.Width(); }
    [[nodiscard]] int FieldHeight() const { return grImage_.Height(); }

    void FillBackground();
    TRegion DrawHole(int slot);
    TRegion DrawRise(int slot, int step);
    TRegion DrawLetter(int slot);
    TRegion ClearLetter(int slot);
    TRegion EraseCell(int slot);
    void SinkAt(int x, int y);
    TRegion SinkOnePixel(int slot);
    TRegion SweepLine(int row);
    TRegion Present();

    void RebuildSprites(int count);

    [[nodiscard]] const Bitmap& GrImage() const { return grImage_; }
    [[nodiscard]] const Bitmap& DispImage() const { return dispImage_; }
    [[nodiscard]] const ImageList& AnaImageList() const { return anaImageList_; }
    [[nodiscard]] const ImageList& PokImageList() const { return pokImageList_; }

  private:
    void CopyOnField(const TRect& dest, const Canvas& source, const TRect& sourceRect);
    // The field's top-left corner stays background: copying from there clears an area.
    void ClearFromCorner(const TRect& dest);
    void ClearLetterBox(const TPokopon& p);
    void MarkChanged(const TRect& area);

    GameState& s_;
    Bitmap grImage_;
    Bitmap dispImage_;
    Bitmap tempImage_;
    ImageList anaImageList_;
    ImageList pokImageList_;
    TRegion changed_;
};

} // namespace pokopon
