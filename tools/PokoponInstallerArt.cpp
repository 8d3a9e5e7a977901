// pokopon-installer-art: paints the picture on the left of the Windows installer's welcome and
// finish pages, moles risen from their holes on the game's field, with the game's own sprite
// painter and playfield, and writes it as a 24-bit BMP, the format NSIS takes. scripts/windows.sh
// paints it afresh for every installer, so the picture follows the sprites.
#include "drawing/Playfield.h"
#include "platform/qt/QtSurface.h"

#include "core/GameState.h"
#include "core/TPokopon.h"

#include <QGuiApplication>
#include <QImage>

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace {

// The size Modern UI's welcome and finish pages give their picture at 96 dpi; at other scales
// they stretch it to fit. The moles are drawn at twice the game's size, in a field of half the
// picture's size in the game's units, so that a pupil sees them at once beside the page's text.
constexpr int ArtWidth = 164;
constexpr int ArtHeight = 314;
constexpr int ArtDpi = 2 * pokopon::Scale::DesignDpi;

// Sprite colours and eyes follow from the seed alone: this one gives moles of three different
// coats.
constexpr std::uint32_t ArtSeed = 4;

struct Mole {
    int x;
    int y; // the hole's rim
    int rise;
};

// A mole fully up, one halfway, one just peeping out, down the picture in a zigzag.
constexpr int FullRise = static_cast<int>(pokopon::GameState::RiseHeights.size()) - 1;
constexpr std::array<Mole, 3> Moles = {{
    {30, 46, FullRise},
    {52, 96, FullRise},
    {30, 142, 4},
}};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: pokopon-installer-art OUTPUT.bmp\n");
        return 2;
    }

    pokopon::GameState s;
    s.Rng.Seed(ArtSeed);
    pokopon::Playfield field(s);
    const pokopon::Scale scale(ArtDpi);
    field.SetScale(scale);
    field.Resize(scale.Units(ArtWidth), scale.Units(ArtHeight));
    field.FillBackground();
    field.RebuildSprites(static_cast<int>(Moles.size()));
    for (std::size_t i = 0; i < Moles.size(); ++i) {
        s.Pokopons.at(i) = std::make_unique<pokopon::TPokopon>();
        pokopon::TPokopon& mole = s.Slot(static_cast<int>(i));
        mole.X = Moles.at(i).x;
        mole.Y = Moles.at(i).y;
        field.DrawHole(static_cast<int>(i));
        field.DrawRise(static_cast<int>(i), Moles.at(i).rise);
    }

    const QImage art =
        pokopon::ImageOf(field.DispImage().PlatformSurface()).convertToFormat(QImage::Format_RGB888);
    if (!art.save(QString::fromLocal8Bit(argv[1]), "BMP")) {
        std::fprintf(stderr, "pokopon-installer-art: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
