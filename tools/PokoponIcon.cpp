// pokopon-icon: paints the application icon, one fully risen mole in its hole, with the game's own
// sprite painter and playfield, and writes it as a 32x32 PNG.
//
// The committed packaging/pokopon.png comes from this tool, so that building needs no display.
// To make it again after the sprites change:
//   cmake --build --preset release --target pokopon-icon
//   build/release/tools/pokopon-icon packaging/pokopon.png
#include "drawing/Playfield.h"
#include "platform/qt/QtSurface.h"

#include "core/GameState.h"
#include "core/TPokopon.h"

#include <QGuiApplication>
#include <QImage>

#include <cstdint>
#include <cstdio>
#include <memory>

namespace {

// Sprite colours and eyes follow from the seed alone: this one gives a brown mole with open red
// eyes, which reads as a mole even at this size.
constexpr std::uint32_t IconSeed = 4;
constexpr int IconSize = 32;
constexpr int FullRise = static_cast<int>(pokopon::GameState::RiseHeights.size()) - 1;

// The mole's head and the hole's rim fill a square this wide, centred on the hole. Cutting the
// ends of the rim off keeps the scale near one, where the one-pixel whiskers still show.
constexpr int CropSize = 38;
constexpr int CropAboveRim = 25;

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: pokopon-icon OUTPUT.png\n");
        return 2;
    }

    pokopon::GameState s;
    s.Rng.Seed(IconSeed);
    s.Pokopons[0] = std::make_unique<pokopon::TPokopon>();
    pokopon::TPokopon& mole = s.Slot(0);
    mole.X = pokopon::CellWidth;
    mole.Y = pokopon::CellHeight;

    pokopon::Playfield field(s);
    field.Resize(2 * pokopon::CellWidth, 2 * pokopon::CellHeight);
    field.FillBackground();
    field.RebuildSprites(1);
    field.DrawHole(0);
    field.DrawRise(0, FullRise);

    const QImage icon = pokopon::ImageOf(field.DispImage().PlatformSurface())
                            .copy(mole.X - CropSize / 2, mole.Y - CropAboveRim, CropSize, CropSize)
                            .scaled(IconSize, IconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_RGB32);
    if (!icon.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "pokopon-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
