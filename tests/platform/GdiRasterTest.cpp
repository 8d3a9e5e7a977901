// Compares platform/GdiRaster with what GDI itself paints. Each picture in gdi-reference/ was
// painted by tools/gdi-reference/GdiReference.cpp under Wine and starts with the script that
// painted it; the test plays the same script with GdiRaster and wants the same pixels.
#include "platform/GdiRaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#ifndef POKOPON_GDI_REFERENCE_DIR
#define POKOPON_GDI_REFERENCE_DIR ""
#endif

namespace pokopon {
namespace {

std::filesystem::path ReferenceDirectory() {
    const std::filesystem::path given = POKOPON_GDI_REFERENCE_DIR;
    if (!given.empty()) {
        return given;
    }
    return std::filesystem::path(__FILE__).parent_path() / "gdi-reference";
}

struct Reference {
    std::string Script; // the lines before "end"
    int Width = 0;
    int Height = 0;
    std::vector<std::string> Rows;
};

// Fills `reference` from the named file; the text of what went wrong otherwise.
std::string Load(const std::string& name, Reference& reference) {
    const std::filesystem::path path = ReferenceDirectory() / (name + ".txt");
    std::ifstream file(path);
    if (!file) {
        return "cannot read " + path.string();
    }
    std::string line;
    bool ended = false;
    while (!ended && std::getline(file, line)) {
        if (line == "end") {
            ended = true;
        } else if (line.rfind("size ", 0) == 0) {
            std::istringstream(line.substr(5)) >> reference.Width >> reference.Height;
        } else if (!line.empty() && line[0] != '#') {
            reference.Script += line + '\n';
        }
    }
    while (std::getline(file, line)) {
        reference.Rows.push_back(line);
    }
    if (!ended || reference.Width <= 0 || reference.Height <= 0 ||
        static_cast<int>(reference.Rows.size()) != reference.Height ||
        std::any_of(reference.Rows.begin(), reference.Rows.end(), [&](const std::string& row) {
            return static_cast<int>(row.size()) != reference.Width;
        })) {
        return path.string() + " is not a picture of the size it states";
    }
    return {};
}

// Any 32-bit value stands for a colour; these have bits set all over, alpha included, to show
// that they are stored as given. Character c is the colour GDI painted as RGB(c, c, c).
std::uint32_t PixelOf(char c) {
    const auto code = static_cast<std::uint32_t>(static_cast<unsigned char>(c));
    return 0xA5000000u | code << 16 | (code ^ 0x5Au) << 8 | code;
}

constexpr std::uint32_t Guard = 0x13572468u;

// The picture painted by GdiRaster, played from the script, into a view inside a larger buffer
// whose margins must come through untouched.
struct Painted {
    std::vector<std::string> Rows;
    int GuardsOverwritten = 0;
    std::string Error;
};

Painted Play(const Reference& reference) {
    constexpr int Margin = 3;
    const int stride = reference.Width + 2 * Margin + 1;
    const int rows = reference.Height + 2 * Margin;
    std::vector<std::uint32_t> buffer(static_cast<std::size_t>(stride * rows), Guard);
    const PixelView view{buffer.data() + Margin * stride + Margin, reference.Width, reference.Height, stride};
    for (int y = 0; y < view.Height; ++y) {
        std::fill_n(view.Bits + y * stride, view.Width, PixelOf('.'));
    }

    Painted painted;
    int penWidth = 1;
    std::uint32_t pen = PixelOf('#');
    std::uint32_t brush = PixelOf('.');
    std::istringstream script(reference.Script);
    std::string line;
    while (std::getline(script, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        int v[8] = {};
        char c = 0;
        if (command == "pen") {
            words >> penWidth >> c;
            pen = PixelOf(c);
        } else if (command == "brush") {
            words >> c;
            brush = PixelOf(c);
        } else if (command == "ellipse") {
            words >> v[0] >> v[1] >> v[2] >> v[3];
            GdiEllipse(view, v[0], v[1], v[2], v[3], penWidth, pen, brush);
        } else if (command == "arc") {
            for (int& value : v) {
                words >> value;
            }
            GdiArc(view, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], penWidth, pen);
        } else if (command == "line") {
            words >> v[0] >> v[1] >> v[2] >> v[3];
            GdiLine(view, v[0], v[1], v[2], v[3], penWidth, pen);
        } else {
            painted.Error = "unknown command: " + line;
        }
        if (!words) {
            painted.Error = "bad line: " + line;
        }
    }

    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < stride; ++x) {
            const bool inside =
                y >= Margin && y < Margin + view.Height && x >= Margin && x < Margin + view.Width;
            const std::uint32_t pixel = buffer[static_cast<std::size_t>(y * stride + x)];
            if (!inside) {
                painted.GuardsOverwritten += pixel != Guard ? 1 : 0;
            }
        }
    }
    for (int y = 0; y < view.Height; ++y) {
        std::string row;
        for (int x = 0; x < view.Width; ++x) {
            const std::uint32_t pixel = view.Bits[y * stride + x];
            const char c = static_cast<char>(pixel & 0xFF);
            row += PixelOf(c) == pixel ? c : '?';
        }
        painted.Rows.push_back(row);
    }
    return painted;
}

// GDI's picture with each pixel that differs marked: '-' where GDI painted something other than
// the background and GdiRaster left the background, '+' the other way round, '*' where both
// painted, in different colours.
std::string DiffMap(const Reference& reference, const Painted& painted, int& differing) {
    differing = 0;
    std::string map;
    for (int y = 0; y < reference.Height; ++y) {
        for (int x = 0; x < reference.Width; ++x) {
            const char want = reference.Rows[y][x];
            const char got = painted.Rows[y][x];
            if (want == got) {
                map += want;
                continue;
            }
            ++differing;
            map += got == '.' ? '-' : want == '.' ? '+' : '*';
        }
        map += '\n';
    }
    return map;
}

class GdiRasterMatchesGdi : public ::testing::TestWithParam<const char*> {};

TEST_P(GdiRasterMatchesGdi, PixelForPixel) {
    Reference reference;
    const std::string problem = Load(GetParam(), reference);
    ASSERT_EQ(problem, "");
    const Painted painted = Play(reference);
    ASSERT_EQ(painted.Error, "");
    EXPECT_EQ(painted.GuardsOverwritten, 0) << "pixels written outside the view";
    int differing = 0;
    const std::string map = DiffMap(reference, painted, differing);
    EXPECT_EQ(differing, 0) << "pixels that differ from GDI's ('-' GDI only, '+' ours only, "
                               "'*' both, other colours):\n"
                            << map << "script:\n"
                            << reference.Script;
}

// The strokes the sprites are painted with, one by one.
constexpr const char* SpriteStrokes[] = {
    "hole",
    "mole-head",
    "mole-body-left",
    "mole-body-right",
    "eye-left",
    "eye-right",
    "sunglass-left",
    "sunglass-right",
    "sunglass-bridge",
    "sunglass-arm-left",
    "sunglass-arm-right",
    "nose",
    "whisker-left-1",
    "whisker-left-2",
    "whisker-left-3",
    "whisker-right-1",
    "whisker-right-2",
    "whisker-right-3",
};

// Each sprite as the game paints it, one stroke over another: at the design's size and scaled
// for displays of 125, 150 and 200 per cent.
constexpr const char* Sprites[] = {
    "sprite-hole",     "sprite-mole",     "sprite-mole-sunglasses",
    "sprite-hole-125", "sprite-mole-125", "sprite-mole-sunglasses-125",
    "sprite-hole-150", "sprite-mole-150", "sprite-mole-sunglasses-150",
    "sprite-hole-200", "sprite-mole-200", "sprite-mole-sunglasses-200",
};

// Cases around the sprites' strokes: other sizes, pens, directions and octants, and clipping.
constexpr const char* Neighbours[] = {
    "ellipses-pen1",
    "ellipses-pen2",
    "ellipses-pen3",
    "ellipses-pen4",
    "ellipses-large-pen1",
    "ellipses-large-pen2",
    "ellipses-large-pen3",
    "ellipses-large-pen4",
    "ellipses-narrow-pen1",
    "ellipses-narrow-pen3",
    "arc-hole-pen1",
    "arc-hole-pen2",
    "arc-hole-pen3",
    "arc-head-pen1",
    "arc-head-pen2",
    "arc-head-pen4",
    "arcs-pen1",
    "arcs-pen2",
    "arcs-pen3",
    "arcs-pen4",
    "arcs-small-pen1",
    "arcs-small-pen3",
    "lines-octants",
    "lines-octants-reversed",
    "lines-octants-steep",
    "lines-octants-steep-reversed",
    "lines-axes",
    "lines-long",
    "lines-pen2-octants",
    "lines-pen2-axes",
    "lines-pen3-octants",
    "lines-pen3-axes",
    "lines-pen4-octants",
    "lines-pen4-axes",
    "clipped",
};

std::string CaseName(const ::testing::TestParamInfo<const char*>& info) {
    std::string name = info.param;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(SpriteStrokes, GdiRasterMatchesGdi, ::testing::ValuesIn(SpriteStrokes), CaseName);
INSTANTIATE_TEST_SUITE_P(Sprites, GdiRasterMatchesGdi, ::testing::ValuesIn(Sprites), CaseName);
INSTANTIATE_TEST_SUITE_P(Neighbours, GdiRasterMatchesGdi, ::testing::ValuesIn(Neighbours), CaseName);

// For an ellipse much taller than wide GDI leaves the fill's end rows undefined (Wine: to
// whatever its memory held), so there is no picture of one; the fill must at least stay within
// the outline, on rows the outline reaches.
TEST(GdiRasterEllipse, TallNarrowFillStaysWithinTheOutline) {
    constexpr int Width = 12;
    constexpr int Height = 64;
    constexpr std::uint32_t Paper = 0, Pen = 1, Brush = 2;
    for (int across = 3; across <= 6; ++across) {
        for (int tall = across; tall <= 60; ++tall) {
            std::vector<std::uint32_t> bits(Width * Height, Paper);
            GdiEllipse({bits.data(), Width, Height, Width}, 2, 2, 2 + across, 2 + tall, 1, Pen, Brush);
            for (int y = 0; y < Height; ++y) {
                const auto row = bits.begin() + y * Width;
                const auto firstPen = std::find(row, row + Width, Pen);
                const auto lastPen =
                    std::find(std::make_reverse_iterator(row + Width), std::make_reverse_iterator(row), Pen);
                for (int x = 0; x < Width; ++x) {
                    if (row[x] != Brush) {
                        continue;
                    }
                    EXPECT_TRUE(firstPen < row + x && row + x < lastPen.base() - 1)
                        << across << " x " << tall << " ellipse filled (" << x << ", " << y
                        << ") outside its outline";
                }
            }
        }
    }
}

// A picture added to gdi-reference/ is compared too, not left out of the lists above.
TEST(GdiReferencePictures, AreAllCompared) {
    std::set<std::string> listed;
    listed.insert(std::begin(SpriteStrokes), std::end(SpriteStrokes));
    listed.insert(std::begin(Sprites), std::end(Sprites));
    listed.insert(std::begin(Neighbours), std::end(Neighbours));
    ASSERT_TRUE(std::filesystem::is_directory(ReferenceDirectory())) << ReferenceDirectory();
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(ReferenceDirectory())) {
        if (entry.path().extension() == ".txt") {
            found.insert(entry.path().stem().string());
        }
    }
    EXPECT_EQ(found, listed);
}

} // namespace
} // namespace pokopon
