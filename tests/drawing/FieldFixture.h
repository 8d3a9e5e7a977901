#pragma once

#include "drawing/Playfield.h"

#include "core/GameState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace pokopon::testing {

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

    GameState s;
    Playfield field{s};
};

} // namespace pokopon::testing
