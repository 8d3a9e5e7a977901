#include "Playfield.h"

#include "LetterFont.h"
#include "SpriteCell.h"
#include "SpritePainter.h"

#include "core/FieldMapping.h"
#include "core/GameState.h"

#include <algorithm>
#include <stdexcept>

namespace pokopon {

namespace {
constexpr int LetterBoxWidth = 18;
constexpr int LetterBoxHeight = 16;
constexpr int EraseHeight = 41;
constexpr int RiseHalfWidth = 15;
constexpr int SinkHeight = 29;
// The letter's cell begins two units inside the letter box.
constexpr int LetterCellLeft = -LetterBoxWidth / 2 + 2;
} // namespace

Playfield::Playfield(GameState& state, PresentTo presentTo, Repaint repaint)
    : s_(state), presentTo_(presentTo), repaint_(std::move(repaint)) {
    grImage_.Canvas().SetFontColor(LetterColor);
    SetScale(Scale());
}

void Playfield::SetScale(Scale scale) {
    scale_ = scale;
    const SpriteCell cell(s_, scale_);
    tempImage_.SetSize(cell.Width, cell.Height);
    FontSpec letters = LetterFont();
    letters.PixelSize = scale_.Px(letters.PixelSize);
    grImage_.Canvas().SetFont(letters);
    // The letter box, which ClearLetter clears, as seen from the letter's cell.
    const int cellLeft = scale_.Px(LetterCellLeft);
    grImage_.Canvas().SetInkBox(TRect{scale_.Px(-LetterBoxWidth / 2) - cellLeft, 0,
                                      scale_.Px(LetterBoxWidth / 2) - cellLeft, scale_.Px(LetterBoxHeight)});
}

TRect Playfield::Around(int x, int y, int left, int top, int right, int bottom) const {
    const int px = scale_.Px(x);
    const int py = scale_.Px(y);
    return {px + scale_.Px(left), py + scale_.Px(top), px + scale_.Px(right), py + scale_.Px(bottom)};
}

void Playfield::Resize(int fieldWidth, int fieldHeight) {
    fieldWidth_ = fieldWidth;
    fieldHeight_ = fieldHeight;
    const int width = scale_.Px(fieldWidth);
    const int height = scale_.Px(fieldHeight);
    // A window that grows shows playfield, not blank paper, in the area it gains; both images
    // get it alike, so the picture stays that of a full present. A picture that keeps nothing
    // while a fill waits is all background either way: the fill writes it, once.
    const bool keepsNothing =
        std::min(width, grImage_.Width()) <= 0 || std::min(height, grImage_.Height()) <= 0;
    if (presentTo_ == PresentTo::Window && (blank_ || (fillPending_ && keepsNothing))) {
        // Nothing of a blank picture is worth keeping: made anew, it stays unwritten.
        grImage_.SetSize(0, 0);
        grImage_.SetSize(width, height, std::nullopt);
        blank_ = true;
    } else if (fillPending_ && keepsNothing) {
        grImage_.SetSize(width, height, std::nullopt);
        FinishFill();
    } else {
        grImage_.SetSize(width, height, s_.BackColor);
    }
    if (presentTo_ == PresentTo::DispImage) {
        dispImage_.SetSize(width, height, s_.BackColor);
    }
    changed_.Intersect({0, 0, width, height});
}

const Bitmap& Playfield::DispImage() const {
    if (presentTo_ != PresentTo::DispImage) {
        throw std::logic_error("this playfield presents to its window, not to DispImage");
    }
    return dispImage_;
}

std::optional<TColor> Playfield::Blank() const {
    if (!blank_) {
        return std::nullopt;
    }
    return s_.BackColor;
}

void Playfield::MarkChanged(const TRect& area) {
    changed_.Add(area.Intersected(grImage_.ClientRect()));
}

void Playfield::FinishFill() {
    if (!fillPending_ && !blank_) {
        return;
    }
    // A blank field's window shows the background already: writing it changes nothing on the screen.
    if (fillPending_) {
        MarkChanged(grImage_.ClientRect());
    }
    Canvas& c = grImage_.Canvas();
    c.SetBrushColor(s_.BackColor);
    c.FillRect(grImage_.ClientRect());
    fillPending_ = false;
    blank_ = false;
}

void Playfield::CopyOnField(const TRect& dest, const Canvas& source, const TRect& sourceRect) {
    FinishFill();
    grImage_.Canvas().CopyRect(dest, source, sourceRect);
    MarkChanged(dest);
}

void Playfield::ClearFromCorner(const TRect& dest) {
    CopyOnField(dest, grImage_.Canvas(), {0, 0, dest.Width(), dest.Height()});
}

void Playfield::ClearLetterBox(int x, int y) {
    ClearFromCorner(Around(x, y, -LetterBoxWidth / 2, 0, LetterBoxWidth / 2, LetterBoxHeight));
}

void Playfield::FillBackground() {
    fillPending_ = true;
    // What the fill covers need not be drawn again.
    strokes_.clear();
}

void Playfield::Record(Stroke stroke) {
    Draw(stroke);
    strokes_.push_back(std::move(stroke));
}

void Playfield::Draw(const Stroke& stroke) {
    const int x = stroke.X;
    const int y = stroke.Y;
    const int cx = s_.CellCenterX;
    const int cy = s_.CellCenterY;
    switch (stroke.What) {
    case Stroke::Kind::Hole:
        anaImageList_.Draw(tempImage_.Canvas(), 0, 0, stroke.Slot);
        CopyOnField(Around(x, y, -cx, -cy, CellWidth - cx, CellHeight - cy), tempImage_.Canvas(),
                    tempImage_.ClientRect());
        break;
    case Stroke::Kind::Rise: {
        const int h = GameState::RiseHeights.at(static_cast<std::size_t>(stroke.Step));
        pokImageList_.Draw(tempImage_.Canvas(), 0, 0, stroke.Slot);
        // The top h rows of the mole, standing on the hole's rim: the lowest row written is Y+3.
        const TRect dest = Around(x, y, -RiseHalfWidth, 4 - h, RiseHalfWidth, 4);
        const SpriteCell cell(s_, scale_);
        const int left = cell.RefX + scale_.Px(-RiseHalfWidth);
        const int top = cell.RefY + scale_.Px(-24);
        CopyOnField(dest, tempImage_.Canvas(), {left, top, left + dest.Width(), top + dest.Height()});
        break;
    }
    case Stroke::Kind::Letter: {
        ClearLetterBox(x, y);
        const int left = scale_.Px(x) + scale_.Px(LetterCellLeft);
        const int top = scale_.Px(y);
        Canvas& c = grImage_.Canvas();
        c.TextOut(left, top, stroke.Text);
        const TSize cell = c.TextExtent(stroke.Text);
        MarkChanged({left, top, left + cell.Width, top + cell.Height});
        break;
    }
    case Stroke::Kind::ClearLetter:
        ClearLetterBox(x, y);
        break;
    case Stroke::Kind::Erase:
        ClearFromCorner(Around(x, y, -cx, -cy, CellWidth - cx, EraseHeight - cy));
        break;
    case Stroke::Kind::Sink: {
        // One unit down; at a scale that makes a unit part of a pixel more, the fewest whole
        // pixels that are at least one, so that the area is empty after as many sinks as at the
        // design's size.
        const int step = scale_.Step();
        const TRect area = Around(x, y, -RiseHalfWidth, -25, RiseHalfWidth, -25 + SinkHeight);
        CopyOnField(area, grImage_.Canvas(), area.Translated(0, -step));
        break;
    }
    case Stroke::Kind::Sweep: {
        // The display's rows of the unit row Step-10, each a copy of the row just above them.
        const int w = grImage_.Width();
        const int top = scale_.Px(stroke.Step - 10);
        const int bottom = scale_.Px(stroke.Step - 9);
        for (int row = top; row < bottom; ++row) {
            CopyOnField({0, row, w, row + 1}, grImage_.Canvas(), {0, top - 1, w, top});
        }
        break;
    }
    }
}

void Playfield::DrawHole(int slot) {
    const TPokopon& p = s_.Slot(slot);
    Record({Stroke::Kind::Hole, slot, p.X, p.Y, 0, {}});
    Present();
}

void Playfield::DrawRise(int slot, int step) {
    const TPokopon& p = s_.Slot(slot);
    Record({Stroke::Kind::Rise, slot, p.X, p.Y, step, {}});
    Present();
}

void Playfield::DrawLetter(int slot) {
    const TPokopon& p = s_.Slot(slot);
    Record({Stroke::Kind::Letter, slot, p.X, p.Y, 0, p.Text});
    Present();
}

void Playfield::ClearLetter(int slot) {
    const TPokopon& p = s_.Slot(slot);
    Record({Stroke::Kind::ClearLetter, slot, p.X, p.Y, 0, {}});
    Present();
}

void Playfield::EraseCell(int slot) {
    const TPokopon& p = s_.Slot(slot);
    Record({Stroke::Kind::Erase, slot, p.X, p.Y, 0, {}});
    Present();
}

void Playfield::SinkAt(int x, int y) {
    Record({Stroke::Kind::Sink, -1, x, y, 0, {}});
}

void Playfield::SinkOnePixel(int slot) {
    const TPokopon& p = s_.Slot(slot);
    SinkAt(p.X, p.Y);
    Present();
}

void Playfield::SweepLine(int row) {
    Record({Stroke::Kind::Sweep, -1, 0, 0, row, {}});
    Present();
}

void Playfield::Present() {
    if (!blank_) {
        FinishFill();
    } else if (fillPending_) {
        // A blank field filled with the background stays blank; the window repaints it, cheaply.
        fillPending_ = false;
        MarkChanged(grImage_.ClientRect());
    }
    if (presentTo_ == PresentTo::DispImage) {
        Canvas& disp = dispImage_.Canvas();
        for (const TRect& area : changed_) {
            disp.CopyRect(area, grImage_.Canvas(), area);
        }
    }
    lastPresented_ = std::move(changed_);
    changed_.Clear();
    if (repaint_ && !lastPresented_.IsEmpty()) {
        repaint_(lastPresented_);
    }
}

void Playfield::RebuildSprites(int count) {
    spriteRng_ = s_.Rng;
    spriteCount_ = count;
    pokopon::RebuildSprites(s_, anaImageList_, pokImageList_, count, scale_);
}

void Playfield::Rescale(Scale scale, int fieldWidth, int fieldHeight) {
    SetScale(scale);
    if (spriteCount_ > 0) {
        // The game's generator goes on from where it is; the sprites are painted from the one they
        // were first painted from.
        const RandomSource game = s_.Rng;
        s_.Rng = spriteRng_;
        pokopon::RebuildSprites(s_, anaImageList_, pokImageList_, spriteCount_, scale_);
        s_.Rng = game;
    }
    if (fieldWidth_ > 0 && fieldHeight_ > 0) {
        // Where the field's size in units changes with the scale, what was drawn stays where it
        // stood on the screen, as the moles' places do.
        for (Stroke& stroke : strokes_) {
            stroke.X = MapToField(stroke.X, fieldWidth_, fieldWidth);
            stroke.Y = MapToField(stroke.Y, fieldHeight_, fieldHeight);
            if (stroke.What == Stroke::Kind::Sweep) {
                stroke.Step = MapToField(stroke.Step, fieldHeight_, fieldHeight);
            }
        }
    }
    fieldWidth_ = fieldWidth;
    fieldHeight_ = fieldHeight;
    const int width = scale_.Px(fieldWidth);
    const int height = scale_.Px(fieldHeight);
    grImage_.SetSize(0, 0);
    if (presentTo_ == PresentTo::Window && blank_) {
        grImage_.SetSize(width, height, std::nullopt);
        fillPending_ = false;
    } else {
        grImage_.SetSize(width, height, s_.BackColor);
        fillPending_ = false;
        blank_ = false;
        for (const Stroke& stroke : strokes_) {
            Draw(stroke);
        }
    }
    if (presentTo_ == PresentTo::DispImage) {
        dispImage_.SetSize(0, 0);
        dispImage_.SetSize(width, height, s_.BackColor);
    }
    changed_.Clear();
    MarkChanged(grImage_.ClientRect());
    Present();
}

} // namespace pokopon
