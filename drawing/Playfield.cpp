#include "Playfield.h"

#include "LetterFont.h"
#include "SpritePainter.h"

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
} // namespace

Playfield::Playfield(GameState& state, PresentTo presentTo, Repaint repaint)
    : s_(state), presentTo_(presentTo), repaint_(std::move(repaint)), tempImage_(CellWidth, CellHeight) {
    Canvas& c = grImage_.Canvas();
    c.SetFont(LetterFont());
    c.SetFontColor(LetterColor);
}

void Playfield::Resize(int width, int height) {
    // A window that grows shows playfield, not blank paper, in the area it gains; both images
    // get it alike, so the picture stays that of a full present. A picture that keeps nothing
    // while a fill waits is all background either way: the fill writes it, once.
    const bool keepsNothing = std::min(width, FieldWidth()) <= 0 || std::min(height, FieldHeight()) <= 0;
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

void Playfield::ClearLetterBox(const TPokopon& p) {
    ClearFromCorner({p.X - LetterBoxWidth / 2, p.Y, p.X + LetterBoxWidth / 2, p.Y + LetterBoxHeight});
}

void Playfield::FillBackground() {
    fillPending_ = true;
}

void Playfield::DrawHole(int slot) {
    const TPokopon& p = s_.Slot(slot);
    anaImageList_.Draw(tempImage_.Canvas(), 0, 0, slot);
    const int left = p.X - s_.CellCenterX;
    const int top = p.Y - s_.CellCenterY;
    CopyOnField({left, top, left + CellWidth, top + CellHeight}, tempImage_.Canvas(),
                tempImage_.ClientRect());
    Present();
}

void Playfield::DrawRise(int slot, int step) {
    const TPokopon& p = s_.Slot(slot);
    const int h = GameState::RiseHeights.at(static_cast<std::size_t>(step));
    pokImageList_.Draw(tempImage_.Canvas(), 0, 0, slot);
    const int cx = s_.CellCenterX;
    const int cy = s_.CellCenterY;
    // The top h rows of the mole, standing on the hole's rim: the lowest row written is Y+3.
    CopyOnField({p.X - RiseHalfWidth, p.Y + 4 - h, p.X + RiseHalfWidth, p.Y + 4}, tempImage_.Canvas(),
                {cx - RiseHalfWidth, cy - 24, cx + RiseHalfWidth, cy - 24 + h});
    Present();
}

void Playfield::DrawLetter(int slot) {
    const TPokopon& p = s_.Slot(slot);
    ClearLetterBox(p);
    const int x = p.X - LetterBoxWidth / 2 + 2;
    Canvas& c = grImage_.Canvas();
    c.TextOut(x, p.Y, p.Text);
    const TSize cell = c.TextExtent(p.Text);
    MarkChanged({x, p.Y, x + cell.Width, p.Y + cell.Height});
    Present();
}

void Playfield::ClearLetter(int slot) {
    ClearLetterBox(s_.Slot(slot));
    Present();
}

void Playfield::EraseCell(int slot) {
    const TPokopon& p = s_.Slot(slot);
    const int left = p.X - s_.CellCenterX;
    const int top = p.Y - s_.CellCenterY;
    ClearFromCorner({left, top, left + CellWidth, top + EraseHeight});
    Present();
}

void Playfield::SinkAt(int x, int y) {
    const TRect area{x - RiseHalfWidth, y - 25, x + RiseHalfWidth, y - 25 + SinkHeight};
    CopyOnField(area, grImage_.Canvas(), {area.Left, area.Top - 1, area.Right, area.Bottom - 1});
}

void Playfield::SinkOnePixel(int slot) {
    const TPokopon& p = s_.Slot(slot);
    SinkAt(p.X, p.Y);
    Present();
}

void Playfield::SweepLine(int row) {
    const int w = FieldWidth();
    CopyOnField({0, row - 10, w, row - 9}, grImage_.Canvas(), {0, row - 11, w, row - 10});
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
    pokopon::RebuildSprites(s_, anaImageList_, pokImageList_, count);
}

} // namespace pokopon
