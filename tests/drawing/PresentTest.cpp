#include "tests/drawing/FieldFixture.h"
#include "tests/platform/PixelFixtures.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <stdexcept>

namespace pokopon {
namespace {

using testing::FieldFixture;
using testing::Snapshot;

// Random runs of every operation, with moles anywhere on the field and partly off its edges, and
// a resize now and then: after each present the screen must be what a copy of the whole hidden
// image would give, and between presents it must not move.
class PartialPresent : public FieldFixture, public ::testing::WithParamInterface<unsigned> {};

TEST_P(PartialPresent, ScreenEqualsAFullCopyAfterEveryPresent) {
    std::mt19937 pick(GetParam());
    const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(pick); };
    const char* letters[] = {"Ｆ", "Ｗ", "Ｑ", "７"};

    for (int step = 0; step < 400; ++step) {
        const int slot = below(SlotCount);
        Place(slot, below(field.FieldWidth() + 40) - 20, below(field.FieldHeight() + 40) - 20,
              letters[below(4)]);
        const testing::PixelGrid shown = testing::Snapshot(field.DispImage());
        bool presents = true;
        switch (below(11)) {
        case 0:
            field.DrawHole(slot);
            break;
        case 1:
            field.DrawRise(slot, below(7));
            break;
        case 2:
            field.DrawLetter(slot);
            break;
        case 3:
            field.ClearLetter(slot);
            break;
        case 4:
            field.EraseCell(slot);
            break;
        case 5:
            field.SinkOnePixel(slot);
            break;
        case 6:
            field.SweepLine(below(field.FieldHeight() + 20));
            break;
        case 7:
            field.Present();
            break;
        case 8:
            field.SinkAt(s.Slot(slot).X, s.Slot(slot).Y);
            presents = false;
            break;
        case 9:
            field.FillBackground();
            presents = false;
            break;
        default:
            field.Resize(300 + below(500), 200 + below(400));
            presents = false;
            break;
        }
        if (presents) {
            ASSERT_TRUE(SamePixels(field.DispImage(), field.GrImage())) << "step " << step;
        } else if (field.DispImage().ClientRect() == shown.Area) {
            ASSERT_EQ(testing::Snapshot(field.DispImage()), shown) << "step " << step;
        }
    }
    field.Present();
    EXPECT_TRUE(SamePixels(field.DispImage(), field.GrImage()));
}

INSTANTIATE_TEST_SUITE_P(Seeds, PartialPresent, ::testing::Values(1u, 2u, 3u, 4u, 5u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

// A playfield that presents to its window, driven as the window's handlers drive it, beside one
// that presents to DispImage: they draw the same and present the same regions, and at the end of
// every handler the window's GrImage, which it paints exposures from, is the other's DispImage.
class PresentToWindow : public FieldFixture, public ::testing::WithParamInterface<unsigned> {
  protected:
    PresentToWindow() {
        s.Rng.Seed(20240601); // the same sprites as the other field's
        // As the window's first show does: the fill first, so that the field starts blank.
        window.FillBackground();
        window.Resize(Width, Height);
        window.RebuildSprites(SlotCount);
        window.Present();
    }

    Playfield window{s, PresentTo::Window};
};

// What the window paints of the field: its colour while it is blank, else GrImage.
bool WindowShows(const Playfield& window, const Bitmap& expected) {
    if (const std::optional<TColor> blank = window.Blank()) {
        const testing::PixelGrid shown = Snapshot(expected);
        return expected.ClientRect() == window.GrImage().ClientRect() &&
               std::all_of(shown.Colors.begin(), shown.Colors.end(), [&](TColor c) { return c == *blank; });
    }
    return SamePixels(window.GrImage(), expected);
}

TEST_P(PresentToWindow, BetweenHandlersGrImageIsWhatWasPresented) {
    std::mt19937 pick(GetParam());
    const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(pick); };
    const char* letters[] = {"Ｆ", "Ｗ", "Ｑ", "７"};

    for (int step = 0; step < 300; ++step) {
        const int slot = below(SlotCount);
        Place(slot, below(field.FieldWidth() + 40) - 20, below(field.FieldHeight() + 40) - 20,
              letters[below(4)]);
        // One handler's drawing on both fields, and the regions each presented.
        const auto both = [&](const std::function<void(Playfield&)>& draw) {
            draw(field);
            draw(window);
            ASSERT_EQ(window.LastPresented(), field.LastPresented()) << "step " << step;
        };
        switch (below(8)) {
        case 0:
            both([&](Playfield& f) { f.DrawHole(slot); });
            break;
        case 1: {
            const int rise = below(7);
            both([&](Playfield& f) { f.DrawRise(slot, rise); });
            break;
        }
        case 2:
            both([&](Playfield& f) { f.DrawLetter(slot); });
            break;
        case 3:
            both([&](Playfield& f) { f.EraseCell(slot); });
            break;
        case 4: {
            const int row = below(field.FieldHeight() + 20);
            both([&](Playfield& f) { f.SweepLine(row); });
            break;
        }
        case 5: { // the opening's tick: every mole sinks, then one present
            const int x = s.Slot(slot).X;
            const int y = s.Slot(slot).Y;
            both([&](Playfield& f) {
                f.SinkAt(x, y);
                f.SinkAt(x + 30, y);
                f.Present();
            });
            break;
        }
        case 6: // a game's start: the fill is presented by the next tick
            field.FillBackground();
            window.FillBackground();
            break;
        default: {
            const int w = 300 + below(500);
            const int h = 200 + below(400);
            field.Resize(w, h);
            window.Resize(w, h);
            break;
        }
        }
        ASSERT_TRUE(WindowShows(window, field.DispImage())) << "step " << step;
    }
    field.Present();
    window.Present();
    EXPECT_TRUE(WindowShows(window, field.GrImage()));
}

INSTANTIATE_TEST_SUITE_P(Seeds, PresentToWindow, ::testing::Values(1u, 2u, 3u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

// The window's first picture is all background: the field leaves GrImage unwritten and the window
// paints the colour, until something is first drawn; then GrImage holds the background and the
// drawing, and only the drawing is presented again.
TEST_F(FieldFixture, AWindowsFieldStaysBlankUntilTheFirstDrawing) {
    Playfield window(s, PresentTo::Window);
    window.FillBackground();
    window.Resize(300, 200);
    ASSERT_EQ(window.Blank(), s.BackColor);
    window.Present();
    EXPECT_EQ(window.LastPresented(), TRegion(TRect{0, 0, 300, 200})) << "the first present shows all of it";
    window.Resize(320, 240);
    EXPECT_EQ(window.Blank(), s.BackColor) << "a blank field resized stays blank";
    window.Present();
    EXPECT_TRUE(window.LastPresented().IsEmpty());

    window.RebuildSprites(1);
    Place(0, 100, 100);
    window.DrawHole(0);
    const TRegion presented = window.LastPresented();
    EXPECT_FALSE(window.Blank().has_value());
    EXPECT_EQ(presented.Bounds(), (TRect{100 - s.CellCenterX, 100 - s.CellCenterY,
                                         100 - s.CellCenterX + CellWidth, 100 - s.CellCenterY + CellHeight}));
    const testing::PixelGrid picture = Snapshot(window.GrImage());
    for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 320; ++x) {
            if (!presented.Bounds().Contains(x, y)) {
                ASSERT_EQ(picture.At(x, y), s.BackColor) << x << "," << y;
            }
        }
    }
}

TEST(PresentToDispImage, IsNeverBlank) {
    GameState s;
    Playfield field(s);
    field.FillBackground();
    field.Resize(300, 200);
    EXPECT_FALSE(field.Blank().has_value());
    EXPECT_TRUE(SamePixels(field.DispImage(), field.GrImage()));
}

TEST(PresentToWindow, KeepsNoDispImage) {
    GameState s;
    Playfield window(s, PresentTo::Window);
    window.Resize(300, 200);
    EXPECT_THROW(static_cast<void>(window.DispImage()), std::logic_error);
}

TEST_F(FieldFixture, PresentCopiesOnlyWhatChanged) {
    Place(0, 300, 200);
    field.DrawHole(0);
    field.SinkAt(500, 300);
    field.Present();
    const TRegion presented = field.LastPresented();
    EXPECT_EQ(presented, TRegion(TRect{485, 275, 515, 304}));
    field.Present();
    EXPECT_TRUE(field.LastPresented().IsEmpty());
}

} // namespace
} // namespace pokopon
