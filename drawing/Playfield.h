#pragma once

#include "core/FieldOps.h"
#include "core/Random.h"
#include "platform/Bitmap.h"
#include "platform/ImageList.h"
#include "platform/Scale.h"
#include "platform/TRect.h"
#include "platform/TRegion.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pokopon {

struct GameState;

// Where a present puts the region changed since the last present, besides returning it.
enum class PresentTo {
    // Copied onto DispImage, a picture of the playfield's own, for a window to paint from: the
    // tests, the off-screen window and the Windows form, whose window keeps no picture itself.
    DispImage,
    // Nowhere: the window paints the region from GrImage into a picture it keeps anyway, at once,
    // and repaints an exposure from that picture (the Qt form and its backing store). GrImage is
    // then the only picture of the field here, and until something is drawn into it, it stays
    // unwritten (see Blank).
    Window,
};

// The double-buffered playfield and the two sprite lists. Everything is drawn into GrImage;
// Present brings what is shown up to date with it. A slot's operations read that record's X, Y
// and Text from the game state.
//
// Present copies only what changed since the last present: the picture it leaves is the same as
// a copy of the whole of GrImage, at a cost that does not grow with the size of the field. Every
// present hands the region it presented, when there is one, to the window to repaint.
//
// Between the handlers of the window GrImage holds what was presented: every drawing is presented
// in the handler that draws it, and the fill of FillBackground, which a game's start leaves for
// the next tick to present, waits in GrImage until the next drawing or present. So a window that
// paints an exposure, or the area a control leaves, from GrImage shows only what was presented.
class Playfield : public FieldOps {
  public:
    // Called with the region a present changed, for the window to show it.
    using Repaint = std::function<void(const TRegion&)>;

    explicit Playfield(GameState& state, PresentTo presentTo = PresentTo::DispImage, Repaint repaint = {});
    Playfield(const Playfield&) = delete;
    Playfield& operator=(const Playfield&) = delete;

    // The display's scale: the field is drawn at its pixels, the game's rules working in the
    // form's units whatever it is. Set before the field is first sized; the sprites follow at the
    // next start.
    void SetScale(Scale scale);
    [[nodiscard]] Scale FieldScale() const { return scale_; }
    // The display's scale changed after the field was drawn on (the window went to a monitor of
    // another scale, or the desktop's scale changed): the pictures and sprites are made anew at
    // its pixels, for a field of this size in the form's units, and everything drawn since the
    // last fill is drawn again on them, so the field is what it would be had it been drawn at this
    // scale from the start. Where the size in units changed too (a Wayland output's scale, the
    // window's pixels staying), each drawing's place is mapped as MapPlacesToField maps the
    // moles'. The sprites are painted from the very draws that painted them, without taking the
    // game's next random numbers, so that every mole keeps its colours. Presented.
    void Rescale(Scale scale, int fieldWidth, int fieldHeight);

    // Sizes the field, in the form's units, keeping the pixels that still fit; an area added is
    // background.
    void Resize(int fieldWidth, int fieldHeight);

    int FieldWidth() const override { return fieldWidth_; }
    int FieldHeight() const override { return fieldHeight_; }

    void FillBackground() override;
    void DrawHole(int slot) override;
    void DrawRise(int slot, int step) override;
    void DrawLetter(int slot) override;
    void ClearLetter(int slot) override;
    void EraseCell(int slot) override;
    void SinkAt(int x, int y) override;
    void SinkOnePixel(int slot) override;
    void SweepLine(int row) override;
    void Present() override;

    void RebuildSprites(int count) override;

    // What the last present changed; empty when it changed nothing.
    [[nodiscard]] const TRegion& LastPresented() const { return lastPresented_; }

    // Where presents go to the window: while nothing has been drawn on the field since it was
    // first sized, it is all this colour and GrImage's pixels are not written at all; the window
    // paints the colour instead. A screen-sized picture is megabytes, which the first picture of
    // the window would otherwise write and copy before it could be shown.
    [[nodiscard]] std::optional<TColor> Blank() const;
    // While the field is Blank, its pixels hold nothing. The pictures are the display's pixels.
    [[nodiscard]] const Bitmap& GrImage() const { return grImage_; }
    // Only where presents go to DispImage.
    [[nodiscard]] const Bitmap& DispImage() const;
    [[nodiscard]] const ImageList& AnaImageList() const { return anaImageList_; }
    [[nodiscard]] const ImageList& PokImageList() const { return pokImageList_; }

  private:
    // One drawing on the field, with what it read of its slot then, to be drawn again at another
    // scale.
    struct Stroke {
        enum class Kind { Hole, Rise, Letter, ClearLetter, Erase, Sink, Sweep };
        Kind What;
        int Slot;
        int X;
        int Y;
        int Step;
        std::string Text;
    };

    void Record(Stroke stroke);
    void Draw(const Stroke& stroke);
    // The display's rectangle whose sides lie at these offsets, in the form's units, from the point
    // (x, y).
    [[nodiscard]] TRect Around(int x, int y, int left, int top, int right, int bottom) const;
    void CopyOnField(const TRect& dest, const Canvas& source, const TRect& sourceRect);
    // The field's top-left corner stays background: copying from there clears an area.
    void ClearFromCorner(const TRect& dest);
    void ClearLetterBox(int x, int y);
    void MarkChanged(const TRect& area);
    void FinishFill();

    GameState& s_;
    PresentTo presentTo_;
    Repaint repaint_;
    Scale scale_;
    int fieldWidth_ = 0;
    int fieldHeight_ = 0;
    Bitmap grImage_;
    Bitmap dispImage_;
    Bitmap tempImage_;
    ImageList anaImageList_;
    ImageList pokImageList_;
    TRegion changed_;
    TRegion lastPresented_;
    // Everything drawn since the field was last filled, in order.
    std::vector<Stroke> strokes_;
    // The generator as the sprites were painted from it, and how many pairs: the same sprites can
    // be painted at another scale without drawing the game's random numbers again.
    RandomSource spriteRng_;
    int spriteCount_ = 0;
    bool fillPending_ = false;
    bool blank_ = false;
};

} // namespace pokopon
