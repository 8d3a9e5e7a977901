#pragma once

#include "core/GameState.h"
#include "platform/Scale.h"

namespace pokopon {

// A sprite's cell on the display: its reference point and its size. Every side is measured from
// the reference point, as every rectangle of the playfield is measured from a mole's point, so
// that what the field draws and what it clears meet at any scale.
struct SpriteCell {
    int RefX = 0;
    int RefY = 0;
    int Width = 0;
    int Height = 0;

    SpriteCell(const GameState& s, Scale scale)
        : RefX(scale.Px(s.CellCenterX)), RefY(scale.Px(s.CellCenterY)),
          Width(RefX + scale.Px(CellWidth - s.CellCenterX)),
          Height(RefY + scale.Px(CellHeight - s.CellCenterY)) {}
};

} // namespace pokopon
