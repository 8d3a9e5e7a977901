/*
 * Checks the painted hole and mole sprites pixel by pixel without fixed colours. A second random
 * generator gets the same seed as the painter and is stepped through the same draws, which tells
 * the tests what colour to expect for the rim, outline, eyes, nose and whiskers. This holds only
 * while the replay asks for its numbers in the order RebuildSprites does: a hole's colour, then
 * the mole's five values, slot after slot. The sprites are drawn from their lists onto a bitmap,
 * whose pixels are compared with the replayed colours.
 */
#include "drawing/SpritePainter.h"
#include "drawing/SpriteCell.h"

#include "core/GameState.h"
#include "core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace pokopon {
namespace {

// The colours and the eye choice a mole draws, in the order it draws them.
struct MoleDraws {
    TColor outline;
    // 0 of the ten values gives sunglasses, 1 to 9 give open eyes.
    int eyes;
    TColor eyeColour;
    TColor nose;
    TColor whiskers;
};

// The bound must equal the painter's, or the same seed would give other colours here.
TColor NextColour(RandomSource& r) {
    return static_cast<TColor>(r.Random(0x444444));
}

// Each draw is a statement of its own, since the order decides which number becomes which colour.
MoleDraws NextMole(RandomSource& r) {
    MoleDraws m{};
    m.outline = NextColour(r);
    m.eyes = r.Random(10);
    m.eyeColour = NextColour(r);
    m.nose = NextColour(r);
    m.whiskers = NextColour(r);
    return m;
}

// The first seed whose first mole gets sunglasses, or open eyes: found by replaying the
// generator, so the test does not hang on a particular generator's numbers.
std::uint32_t SeedWithSunglasses(bool wanted) {
    for (std::uint32_t seed = 1;; ++seed) {
        RandomSource replay;
        replay.Seed(seed);
        // The first slot's hole takes one number before its mole; without this step the eyes would
        // be read one draw too early.
        NextColour(replay);
        if ((NextMole(replay).eyes == 0) == wanted) {
            return seed;
        }
    }
}

class SpritePainter : public ::testing::Test {
  protected:
    // Only s.Rng is used up by the painting; replay stays at the start of the same sequence for
    // the test to step through.
    void Paint(std::uint32_t seed, int count) {
        s.Rng.Seed(seed);
        replay.Seed(seed);
        RebuildSprites(s, holes, moles, count);
    }

    // The white fill comes first so that a pixel the sprite leaves unpainted turns up as white in
    // Colours().
    void Show(const ImageList& list, int index) {
        sprite.Canvas().SetBrushColor(WhiteColor);
        sprite.Canvas().FillRect(sprite.ClientRect());
        list.Draw(sprite.Canvas(), 0, 0, index);
    }

    std::set<TColor> Colours() const {
        std::set<TColor> colours;
        for (int y = 0; y < sprite.Height(); ++y) {
            for (int x = 0; x < sprite.Width(); ++x) {
                colours.insert(sprite.Pixel(x, y));
            }
        }
        return colours;
    }

    GameState s;
    RandomSource replay;
    ImageList holes;
    ImageList moles;
    Bitmap sprite{CellWidth, CellHeight};
};

TEST_F(SpritePainter, DrawsOneNumberPerHoleAndFivePerMoleInSlotOrder) {
    Paint(SeedWithSunglasses(false), 3);
    // Six draws a slot make 18 for three; one more or less would shift the colours of the slots
    // after it.
    EXPECT_EQ(s.Rng.Draws(), 3u * 6u);
    for (int i = 0; i < 3; ++i) {
        const TColor hole = NextColour(replay);
        const MoleDraws mole = NextMole(replay);

        Show(holes, i);
        EXPECT_EQ(sprite.Pixel(22, 33), hole) << "bottom of the rim, slot " << i;
        EXPECT_EQ(Colours(), (std::set<TColor>{s.BackColor, hole})) << "slot " << i;

        Show(moles, i);
        EXPECT_EQ(sprite.Pixel(22, 1), mole.outline) << "top of the head, slot " << i;
        EXPECT_EQ(sprite.Pixel(9, 20), mole.outline) << "left side, slot " << i;
        EXPECT_EQ(sprite.Pixel(20, 16), mole.nose) << "slot " << i;
        EXPECT_EQ(sprite.Pixel(17, 17), mole.whiskers) << "first whisker's start, slot " << i;
        // Being a set, it also holds if two of the drawn colours happen to be equal.
        const std::set<TColor> expected{s.BackColor, mole.outline, mole.eyeColour, mole.nose, mole.whiskers};
        EXPECT_EQ(Colours(), expected) << "slot " << i;
    }
}

TEST_F(SpritePainter, OpenEyesAreRingsAroundTheBackground) {
    Paint(SeedWithSunglasses(false), 1);
    NextColour(replay);
    const MoleDraws mole = NextMole(replay);
    Show(moles, 0);
    EXPECT_EQ(sprite.Pixel(14, 10), mole.eyeColour);
    // This pixel and the one at 27 lie inside the areas that sunglasses fill, so they tell the two
    // kinds of eyes apart.
    EXPECT_EQ(sprite.Pixel(16, 10), s.BackColor);
    EXPECT_EQ(sprite.Pixel(27, 10), s.BackColor);
    EXPECT_EQ(sprite.Pixel(21, 9), s.BackColor) << "no bridge";
}

TEST_F(SpritePainter, SunglassesHaveSolidLensesABridgeAndTemples) {
    Paint(SeedWithSunglasses(true), 1);
    NextColour(replay);
    const MoleDraws mole = NextMole(replay);
    Show(moles, 0);
    for (int y = 7; y <= 12; ++y) {
        for (const int x : {15, 16, 17, 18, 19, 25, 26, 27, 28, 29}) {
            EXPECT_EQ(sprite.Pixel(x, y), mole.eyeColour) << x << "," << y;
        }
    }
    EXPECT_EQ(sprite.Pixel(21, 9), mole.eyeColour) << "bridge";
    EXPECT_EQ(sprite.Pixel(11, 10), mole.eyeColour) << "left temple";
    EXPECT_EQ(sprite.Pixel(32, 10), mole.eyeColour) << "right temple";
    // The brush is back to the background before the nose is painted.
    EXPECT_EQ(sprite.Pixel(21, 15), s.BackColor);
}

// The pixels of the first mole's whisker colour, painted at `scale`.
int WhiskerPixels(std::uint32_t seed, Scale scale) {
    GameState s;
    s.Rng.Seed(seed);
    ImageList holes;
    ImageList moles;
    RebuildSprites(s, holes, moles, 1, scale);
    RandomSource replay;
    replay.Seed(seed);
    NextColour(replay);
    const TColor whiskers = NextMole(replay).whiskers;
    // Gives the cell's size at this scale, so that the bitmap takes the whole scaled sprite.
    const SpriteCell cell(s, scale);
    Bitmap sprite(cell.Width, cell.Height);
    moles.Draw(sprite.Canvas(), 0, 0, 0);
    int count = 0;
    for (int y = 0; y < sprite.Height(); ++y) {
        for (int x = 0; x < sprite.Width(); ++x) {
            count += sprite.Pixel(x, y) == whiskers ? 1 : 0;
        }
    }
    return count;
}

TEST(SpritePainterDetail, BelowThreeQuartersOfTheScaleEachSideKeepsOneWhisker) {
    const std::uint32_t seed = SeedWithSunglasses(false);
    // One line a side, six units long, is at most that many pixels and one more.
    const Scale small(71);
    // Against 96 dpi, 71 is just under three quarters and 72 exactly that, so the two scales stand
    // on either side of the limit.
    EXPECT_LE(WhiskerPixels(seed, small), 2 * (small.Px(6) + 1));
    const Scale large(72);
    EXPECT_GT(WhiskerPixels(seed, large), 2 * (large.Px(6) + 1));
}

TEST_F(SpritePainter, RebuildingEmptiesTheListsFirst) {
    Paint(1, 12);
    EXPECT_EQ(holes.Count(), 12);
    EXPECT_EQ(moles.Count(), 12);
    // Lists that were only appended to would now hold 16.
    Paint(2, 4);
    EXPECT_EQ(holes.Count(), 4);
    EXPECT_EQ(moles.Count(), 4);
}

} // namespace
} // namespace pokopon
