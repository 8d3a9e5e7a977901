#pragma once

#include "drawing/LetterFont.h"
#include "drawing/Playfield.h"

#include "core/GameState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace pokopon::testing {

// The cell that `canvas` writes for `text` with its corner at (x, y).
inline TRect LetterCell(const Canvas& canvas, int x, int y, const std::string& text) {
    const TSize cell = canvas.TextExtent(text);
    return {x, y, x + cell.Width, y + cell.Height};
}

// The cell that the letter font writes for `text` with its corner at (x, y), on a canvas with no
// ink box: where a back end fits its face to the field's letter box, the field's own canvas says
// what it writes.
inline TRect LetterCell(int x, int y, const std::string& text) {
    Bitmap scratch(1, 1);
    scratch.Canvas().SetFont(LetterFont());
    return LetterCell(scratch.Canvas(), x, y, text);
}

inline TRect Union(const TRect& a, const TRect& b) {
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

// A 700 by 500 playfield with twelve painted sprite pairs, filled with the background and
// presented, as the window leaves it when shown.
class FieldFixture : public ::testing::Test {
  protected:
    static constexpr int Width = 700;
    static constexpr int Height = 500;

    FieldFixture() {
        for (auto& record : s.Pokopons) {
            record = std::make_unique<TPokopon>();
        }
        s.Rng.Seed(20240601);
        field.Resize(Width, Height);
        field.RebuildSprites(SlotCount);
        field.FillBackground();
        field.Present();
    }

    TPokopon& Place(int slot, int x, int y, std::string text = {}) {
        TPokopon& p = s.Slot(slot);
        p.X = x;
        p.Y = y;
        p.Text = std::move(text);
        return p;
    }

    // A mole standing in its hole with its letter on.
    void RaiseFully(int slot, int x, int y, std::string text) {
        Place(slot, x, y, std::move(text));
        field.DrawHole(slot);
        field.DrawRise(slot, 6);
        field.DrawLetter(slot);
    }

    void ExpectBackground(const TRect& area) {
        for (int y = area.Top; y < area.Bottom; ++y) {
            for (int x = area.Left; x < area.Right; ++x) {
                ASSERT_EQ(field.GrImage().Pixel(x, y), s.BackColor) << x << "," << y;
            }
        }
    }

    GameState s;
    Playfield field{s};
};

} // namespace pokopon::testing
