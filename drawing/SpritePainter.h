#pragma once

#include "platform/Bitmap.h"
#include "platform/ImageList.h"

namespace pokopon {

struct GameState;

// Empties both lists and paints `count` new pairs in slot order, hole then mole, so the random
// colours of a game follow from the generator's state alone.
void RebuildSprites(GameState& s, ImageList& anaImageList, ImageList& pokImageList, int count);

// Paint one sprite into `workBitmap` (43 by 36) and append a copy of it to the list. A hole draws
// one random number, a mole five.
void PaintHoleImage(GameState& s, Bitmap& workBitmap, ImageList& anaImageList);
void PaintPokoponImage(GameState& s, Bitmap& workBitmap, ImageList& pokImageList);

} // namespace pokopon
