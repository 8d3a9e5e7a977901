#include "AppIcon.h"

#include "Playfield.h"

#include "core/GameState.h"
#include "core/TPokopon.h"
#include "platform/Scale.h"

#include <memory>

namespace pokopon {

namespace {

// Sprite colours and eyes follow from the seed alone: this one gives a brown mole with open red
// eyes, which reads as a mole at every size.
constexpr std::uint32_t IconSeed = 4;
constexpr int FullRise = static_cast<int>(GameState::RiseHeights.size()) - 1;

// The square's side in the form's units, centred this far above the mole's point: the head's top
// and the rim's lowest row are 36 units apart. A square cuts the ends of the rim off, keeping
// the mole large; a maskable icon shows the whole rim within its circle.
constexpr int ContentAbovePoint = 6;
constexpr int SquareSide = 38;
constexpr int MaskableSide = 72;

} // namespace

void PaintAppIcon(Bitmap& icon, int size, IconShape shape) {
    const int side = shape == IconShape::Square ? SquareSide : MaskableSide;
    const Scale scale((size * Scale::DesignDpi + side / 2) / side);

    GameState s;
    s.Rng.Seed(IconSeed);
    s.Pokopons[0] = std::make_unique<TPokopon>();
    TPokopon& mole = s.Slot(0);
    mole.X = side;
    mole.Y = side;

    Playfield field(s);
    field.SetScale(scale);
    field.Resize(2 * side, 2 * side);
    field.FillBackground();
    field.RebuildSprites(1);
    field.DrawHole(0);
    field.DrawRise(0, FullRise);

    const int left = scale.Px(mole.X) - size / 2;
    const int top = scale.Px(mole.Y) + scale.Px(-ContentAbovePoint) - size / 2;
    icon.SetSize(size, size);
    icon.Canvas().CopyRect(icon.ClientRect(), field.DispImage().Canvas(), {left, top, left + size, top + size});
}

} // namespace pokopon
