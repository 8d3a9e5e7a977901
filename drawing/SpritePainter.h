#pragma once

#include "platform/Bitmap.h"
#include "platform/ImageList.h"
#include "platform/Scale.h"

namespace pokopon {

struct GameState;

// Empties both lists and paints `count` new pairs in slot order, hole then mole, so the random
// colours of a game follow from the generator's state alone. The sprites are painted at `scale`:
// every coordinate and pen width scaled, so that a scaled sprite is as crisp as the 43 by 36 one.
void RebuildSprites(GameState& s, ImageList& anaImageList, ImageList& pokImageList, int count,
                    Scale scale = {});

// Paint one sprite into `workBitmap` (a SpriteCell's size at `scale`) and append a copy of it to
// the list. A hole draws one random number, a mole five.
void PaintHoleImage(GameState& s, Bitmap& workBitmap, ImageList& anaImageList, Scale scale = {});
void PaintPokoponImage(GameState& s, Bitmap& workBitmap, ImageList& pokImageList, Scale scale = {});

} // namespace pokopon
