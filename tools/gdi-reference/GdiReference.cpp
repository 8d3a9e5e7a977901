// gdi-reference: paints each stroke the sprites use, each whole sprite, and a few cases around
// them with Windows GDI, and writes what GDI painted as text pictures, one file per case, for
// tests/platform/GdiRasterTest.cpp to compare platform/GdiRaster.cpp with.
//
// It is a Windows program, not part of the CMake build. From the top of the repository:
//   x86_64-w64-mingw32-g++ -std=c++20 -O2 -Wall -Wextra -static -I. -o /tmp/GdiReference.exe
//   tools/gdi-reference/GdiReference.cpp -lgdi32 WINEPREFIX=/tmp/gdi-prefix WINEDEBUG=-all wineboot -i
//   WINEPREFIX=/tmp/gdi-prefix WINEDEBUG=-all wine /tmp/GdiReference.exe tests/platform/gdi-reference
//
// Each picture is a memory DC with a top-down 32-bit DIB section, filled with the background and
// then painted with the commands of its script (the same script is written at the top of the
// file, so the test replays exactly what was painted):
//   size W H            the bitmap, W x H pixels (43 x 36, the sprite size, unless stated)
//   pen WIDTH C         SelectObject(CreatePen(PS_SOLID, WIDTH, colour of C))
//   brush C             SelectObject(CreateSolidBrush(colour of C))
//   ellipse x1 y1 x2 y2
//   arc x1 y1 x2 y2 x3 y3 x4 y4
//   line x1 y1 x2 y2    MoveToEx(x1, y1) then LineTo(x2, y2)
// A picture starts with pen 1 '#' and brush '.', the background. The colour of a character c is
// RGB(c, c, c), so each pixel read back names the character that painted it.
//
// The whole sprites are painted at the design's size and again at 125, 150 and 200 per cent, each
// coordinate measured from the cell's reference point and scaled, and each pen width scaled, as
// the game paints them on a display of that scale.
#include "platform/Scale.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int SpriteWidth = 43;
constexpr int SpriteHeight = 36;
constexpr int CellCenterX = 22;
constexpr int CellCenterY = 24;
constexpr char Background = '.';

struct Case {
    std::string Name;
    std::string Script;
};

COLORREF ColourOf(char c) {
    const auto level = static_cast<BYTE>(c);
    return RGB(level, level, level);
}

// The one-pixel and wide line cases: one line per cell of a 4-column grid, each starting in its
// own cell so that no two lines share a pixel and both ends of each can be seen.
std::string GridOfLines(const std::vector<POINT>& vectors, int cellWidth, int cellHeight, int margin,
                        bool reversed) {
    std::ostringstream script;
    for (std::size_t i = 0; i < vectors.size(); ++i) {
        const POINT v = vectors[i];
        const int left = 1 + static_cast<int>(i % 4) * cellWidth;
        const int top = 1 + static_cast<int>(i / 4) * cellHeight;
        const int x1 = left + margin + (v.x < 0 ? -v.x : 0);
        const int y1 = top + margin + (v.y < 0 ? -v.y : 0);
        const int x2 = x1 + v.x;
        const int y2 = y1 + v.y;
        if (reversed) {
            script << "line " << x2 << ' ' << y2 << ' ' << x1 << ' ' << y1 << '\n';
        } else {
            script << "line " << x1 << ' ' << y1 << ' ' << x2 << ' ' << y2 << '\n';
        }
    }
    return script.str();
}

// A sprite's script at `dpi`: the cell's size from its reference point out, each coordinate
// measured from the reference point and scaled, each pen width scaled.
std::string Scaled(const std::string& script, int dpi) {
    const pokopon::Scale scale(dpi);
    const int refX = scale.Px(CellCenterX);
    const int refY = scale.Px(CellCenterY);
    const auto x = [&](int v) { return refX + scale.Px(v - CellCenterX); };
    const auto y = [&](int v) { return refY + scale.Px(v - CellCenterY); };
    std::ostringstream out;
    out << "size " << refX + scale.Px(SpriteWidth - CellCenterX) << ' '
        << refY + scale.Px(SpriteHeight - CellCenterY) << '\n';
    std::istringstream lines(script);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        out << command;
        if (command == "pen") {
            int width = 0;
            char c = 0;
            words >> width >> c;
            out << ' ' << scale.Pen(width) << ' ' << c;
        } else if (command == "brush") {
            char c = 0;
            words >> c;
            out << ' ' << c;
        } else {
            for (int v = 0, i = 0; words >> v; ++i) {
                out << ' ' << (i % 2 == 0 ? x(v) : y(v));
            }
        }
        out << '\n';
    }
    return out.str();
}

std::vector<Case> Cases() {
    std::vector<Case> cases = {
        // The strokes of the sprites, one picture each. Where the game fills an ellipse with the
        // background or the pen colour, these use a brush of their own so the fill shows.
        {"hole", "pen 4 #\narc 2 14 42 34 2 16 42 16\n"},
        {"mole-head", "pen 3 #\narc 9 1 35 27 35 14 9 14\n"},
        {"mole-body-left", "pen 3 #\nline 9 14 9 26\n"},
        {"mole-body-right", "pen 3 #\nline 34 14 34 26\n"},
        {"eye-left", "pen 2 #\nbrush o\nellipse 14 6 20 14\n"},
        {"eye-right", "pen 2 #\nbrush o\nellipse 24 6 30 14\n"},
        {"sunglass-left", "pen 1 #\nbrush o\nellipse 13 6 21 14\n"},
        {"sunglass-right", "pen 1 #\nbrush o\nellipse 23 6 31 14\n"},
        {"sunglass-bridge", "pen 1 #\nline 21 9 23 9\n"},
        {"sunglass-arm-left", "pen 1 #\nline 8 11 13 9\n"},
        {"sunglass-arm-right", "pen 1 #\nline 35 11 30 9\n"},
        {"nose", "pen 1 #\nbrush o\nellipse 20 14 24 18\n"},
        {"whisker-left-1", "pen 1 #\nline 17 17 11 20\n"},
        {"whisker-left-2", "pen 1 #\nline 17 19 11 22\n"},
        {"whisker-left-3", "pen 1 #\nline 17 21 11 24\n"},
        {"whisker-right-1", "pen 1 #\nline 27 17 33 20\n"},
        {"whisker-right-2", "pen 1 #\nline 27 19 33 22\n"},
        {"whisker-right-3", "pen 1 #\nline 27 21 33 24\n"},

        // The whole sprites, in the order the game paints them, with the game's brushes.
        {"sprite-hole", "pen 4 h\narc 2 14 42 34 2 16 42 16\n"},
        {"sprite-mole", "pen 3 m\narc 9 1 35 27 35 14 9 14\nline 9 14 9 26\nline 34 14 34 26\n"
                        "pen 2 e\nellipse 14 6 20 14\nellipse 24 6 30 14\n"
                        "pen 1 n\nellipse 20 14 24 18\n"
                        "pen 1 w\nline 17 17 11 20\nline 17 19 11 22\nline 17 21 11 24\n"
                        "line 27 17 33 20\nline 27 19 33 22\nline 27 21 33 24\n"},
        {"sprite-mole-sunglasses", "pen 3 m\narc 9 1 35 27 35 14 9 14\nline 9 14 9 26\nline 34 14 34 26\n"
                                   "pen 1 g\nbrush g\nellipse 13 6 21 14\nellipse 23 6 31 14\n"
                                   "line 21 9 23 9\nline 8 11 13 9\nline 35 11 30 9\n"
                                   "brush .\npen 1 n\nellipse 20 14 24 18\n"
                                   "pen 1 w\nline 17 17 11 20\nline 17 19 11 22\nline 17 21 11 24\n"
                                   "line 27 17 33 20\nline 27 19 33 22\nline 27 21 33 24\n"},
    };

    // The whole sprites at the scales of common displays.
    const std::size_t designed = cases.size();
    for (const int dpi : {120, 144, 192}) {
        for (std::size_t i = designed - 3; i < designed; ++i) {
            cases.push_back(
                {cases[i].Name + "-" + std::to_string(dpi * 100 / 96), Scaled(cases[i].Script, dpi)});
        }
    }

    // Ellipses of even and odd sizes, small ones, ones GDI draws as rectangles (2 pixels or less
    // across) and one given with its corners swapped, with each pen width.
    for (int width = 1; width <= 4; ++width) {
        const std::string pen = "pen " + std::to_string(width) + " #\nbrush o\n";
        cases.push_back({"ellipses-pen" + std::to_string(width),
                         pen + "ellipse 3 3 9 11\nellipse 13 3 21 11\nellipse 25 3 32 8\n"
                               "ellipse 36 3 40 7\nellipse 3 15 8 24\nellipse 12 15 23 22\n"
                               "ellipse 27 15 30 18\nellipse 34 15 36 17\nellipse 34 21 40 23\n"
                               "ellipse 3 28 23 34\nellipse 39 33 27 27\n"});
        cases.push_back(
            {"ellipses-large-pen" + std::to_string(width), pen + "ellipse 2 2 41 35\nellipse 8 8 34 28\n"});
    }

    // Ellipses 3 pixels or less across, where GDI's rules change. None is much taller than
    // wide: when the height reaches about the square of the width (8 for a width of 3, 18 for
    // 4, 32 for 5), Wine's fill leaves the top and bottom rows to whatever memory held before,
    // so the picture would not be the same from one run to the next.
    for (int width : {1, 3}) {
        cases.push_back({"ellipses-narrow-pen" + std::to_string(width),
                         "pen " + std::to_string(width) +
                             " #\nbrush o\nellipse 3 3 4 4\nellipse 8 3 9 9\nellipse 13 3 15 12\n"
                             "ellipse 19 3 28 4\nellipse 19 8 28 10\nellipse 32 3 34 6\n"
                             "ellipse 38 3 41 5\nellipse 3 16 6 23\nellipse 10 16 20 19\n"
                             "ellipse 24 16 27 19\nellipse 31 16 36 17\nellipse 31 21 38 24\n"
                             "ellipse 3 30 40 33\n"});
    }

    // Arcs: the sprites' two with other pens, then halves in each direction and a whole
    // ellipse (both rays the same) on even and odd boxes.
    for (int width : {1, 2, 3}) {
        cases.push_back({"arc-hole-pen" + std::to_string(width),
                         "pen " + std::to_string(width) + " #\narc 2 14 42 34 2 16 42 16\n"});
    }
    for (int width : {1, 2, 4}) {
        cases.push_back({"arc-head-pen" + std::to_string(width),
                         "pen " + std::to_string(width) + " #\narc 9 1 35 27 35 14 9 14\n"});
    }
    for (int width = 1; width <= 4; ++width) {
        cases.push_back({"arcs-pen" + std::to_string(width),
                         "pen " + std::to_string(width) +
                             " #\narc 3 3 20 16 20 3 3 16\narc 24 3 40 16 24 9 40 9\n"
                             "arc 3 20 20 33 11 33 11 20\narc 24 20 40 33 30 25 30 25\n"});
    }

    // Arcs on small boxes, with rays from far outside and from the centre itself.
    for (int width : {1, 3}) {
        cases.push_back({"arcs-small-pen" + std::to_string(width),
                         "pen " + std::to_string(width) +
                             " #\narc 3 3 6 6 6 3 3 6\narc 10 3 12 5 12 3 10 5\n"
                             "arc 16 3 17 9 16 3 16 9\narc 21 3 25 7 21 5 21 5\n"
                             "arc 29 3 34 6 34 6 29 3\narc 38 3 41 12 41 3 38 12\n"
                             "arc 3 16 11 24 7 16 7 24\narc 15 16 23 24 100 20 19 -100\n"
                             "arc 27 16 36 25 31 20 31 20\narc 3 28 40 34 3 28 40 28\n"});
    }

    // One-pixel lines in every octant, ties between two pixels included, both ways round; lines
    // along the axes and the diagonals; single steps and a line of no length.
    const std::vector<POINT> octantsTied = {{8, 4},   {4, 8},   {-4, 8}, {-8, 4},
                                            {-8, -4}, {-4, -8}, {4, -8}, {8, -4}};
    const std::vector<POINT> octantsSteep = {{7, 2},   {5, 7},   {-5, 7}, {-7, 2},
                                             {-7, -2}, {-5, -7}, {5, -7}, {7, -2}};
    const std::vector<POINT> axes = {{8, 0},   {-8, 0}, {0, 8}, {0, -8}, {7, 7}, {-7, 7},
                                     {-7, -7}, {7, -7}, {1, 0}, {0, 1},  {1, 1}, {0, 0}};
    cases.push_back({"lines-octants", GridOfLines(octantsTied, 10, 17, 1, false)});
    cases.push_back({"lines-octants-reversed", GridOfLines(octantsTied, 10, 17, 1, true)});
    cases.push_back({"lines-octants-steep", GridOfLines(octantsSteep, 10, 17, 1, false)});
    cases.push_back({"lines-octants-steep-reversed", GridOfLines(octantsSteep, 10, 17, 1, true)});
    cases.push_back({"lines-axes", GridOfLines(axes, 10, 11, 1, false)});
    cases.push_back({"lines-long", "line 0 0 42 35\nline 42 0 0 35\nline 0 17 42 18\n"
                                   "line 21 35 20 0\n"});

    // Wide lines, same patterns, smaller so the round ends stay in their cells.
    const std::vector<POINT> wideOctants = {{5, 2},  {2, 5},  {-2, 5}, {-5, 2}, {-5, -2}, {-2, -5},
                                            {2, -5}, {5, -2}, {4, 2},  {-4, 2}, {4, -2},  {-4, -2}};
    const std::vector<POINT> wideAxes = {{5, 0},   {-5, 0}, {0, 5}, {0, -5}, {4, 4}, {-4, 4},
                                         {-4, -4}, {4, -4}, {1, 0}, {0, 1},  {1, 1}, {0, 0}};
    for (int width = 2; width <= 4; ++width) {
        const std::string pen = "pen " + std::to_string(width) + " #\n";
        cases.push_back({"lines-pen" + std::to_string(width) + "-octants",
                         pen + GridOfLines(wideOctants, 10, 11, 2, false)});
        cases.push_back(
            {"lines-pen" + std::to_string(width) + "-axes", pen + GridOfLines(wideAxes, 10, 11, 2, false)});
    }

    // Strokes that leave the bitmap.
    cases.push_back({"clipped", "brush o\nline -10 -3 50 30\nline 20 -5 25 40\n"
                                "ellipse -6 -6 8 10\npen 3 #\narc 30 20 52 46 30 20 52 46\n"
                                "pen 4 #\nline 38 4 50 4\nellipse 36 30 50 40\n"});
    return cases;
}

struct Picture {
    HDC Dc = nullptr;
    HBITMAP Bitmap = nullptr;
    HGDIOBJ OldBitmap = nullptr;
    std::uint32_t* Bits = nullptr;
    int Width = 0;
    int Height = 0;
};

bool CreatePicture(Picture& picture, int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down, so row y is at Bits + y * width
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    picture.Dc = CreateCompatibleDC(nullptr);
    picture.Bitmap = CreateDIBSection(picture.Dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (picture.Dc == nullptr || picture.Bitmap == nullptr) {
        return false;
    }
    picture.OldBitmap = SelectObject(picture.Dc, picture.Bitmap);
    picture.Bits = static_cast<std::uint32_t*>(bits);
    picture.Width = width;
    picture.Height = height;
    return true;
}

void DestroyPicture(Picture& picture) {
    SelectObject(picture.Dc, picture.OldBitmap);
    DeleteObject(picture.Bitmap);
    DeleteDC(picture.Dc);
}

// Swaps in a new pen or brush, deleting the one it replaces unless it is a stock object.
void Replace(HDC dc, HGDIOBJ object, HGDIOBJ& owned) {
    SelectObject(dc, object);
    if (owned != nullptr) {
        DeleteObject(owned);
    }
    owned = object;
}

bool Paint(const Case& item, std::string& out) {
    std::istringstream script(item.Script);
    std::string line;
    int width = SpriteWidth;
    int height = SpriteHeight;
    // The size, if given, comes first.
    if (item.Script.rfind("size ", 0) == 0) {
        std::getline(script, line);
        std::istringstream(line.substr(5)) >> width >> height;
    }
    Picture picture;
    if (!CreatePicture(picture, width, height)) {
        std::fprintf(stderr, "%s: cannot create the bitmap\n", item.Name.c_str());
        return false;
    }
    const std::uint32_t background = ColourOf(Background);
    for (int i = 0; i < width * height; ++i) {
        picture.Bits[i] = background; // 0x00bbggrr and 0x00rrggbb agree for a grey
    }
    HGDIOBJ pen = nullptr;
    HGDIOBJ brush = nullptr;
    Replace(picture.Dc, CreatePen(PS_SOLID, 1, ColourOf('#')), pen);
    Replace(picture.Dc, CreateSolidBrush(ColourOf(Background)), brush);

    bool ok = true;
    while (ok && std::getline(script, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "pen") {
            int penWidth = 0;
            char c = 0;
            words >> penWidth >> c;
            Replace(picture.Dc, CreatePen(PS_SOLID, penWidth, ColourOf(c)), pen);
        } else if (command == "brush") {
            char c = 0;
            words >> c;
            Replace(picture.Dc, CreateSolidBrush(ColourOf(c)), brush);
        } else if (command == "ellipse") {
            int x1, y1, x2, y2;
            words >> x1 >> y1 >> x2 >> y2;
            ok = Ellipse(picture.Dc, x1, y1, x2, y2) != FALSE;
        } else if (command == "arc") {
            int x1, y1, x2, y2, x3, y3, x4, y4;
            words >> x1 >> y1 >> x2 >> y2 >> x3 >> y3 >> x4 >> y4;
            ok = Arc(picture.Dc, x1, y1, x2, y2, x3, y3, x4, y4) != FALSE;
        } else if (command == "line") {
            int x1, y1, x2, y2;
            words >> x1 >> y1 >> x2 >> y2;
            ok = MoveToEx(picture.Dc, x1, y1, nullptr) != FALSE && LineTo(picture.Dc, x2, y2) != FALSE;
        } else if (!command.empty()) {
            std::fprintf(stderr, "%s: unknown command %s\n", item.Name.c_str(), command.c_str());
            ok = false;
        }
        if (!words) {
            std::fprintf(stderr, "%s: bad line: %s\n", item.Name.c_str(), line.c_str());
            ok = false;
        }
    }
    GdiFlush();

    out = "# What GDI paints for this script: written by tools/gdi-reference/GdiReference.cpp.\n"
          "# Each character below 'end' is one pixel, painted in RGB(c, c, c) for its code c.\n";
    if (item.Script.rfind("size ", 0) != 0) {
        out += "size " + std::to_string(width) + ' ' + std::to_string(height) + '\n';
    }
    out += item.Script + "end\n";
    for (int y = 0; ok && y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = picture.Bits[y * width + x];
            const char c = static_cast<char>(pixel & 0xff);
            if (pixel != ColourOf(c) || c < '!' || c > '~') {
                std::fprintf(stderr, "%s: unexpected pixel %08x at (%d, %d)\n", item.Name.c_str(),
                             static_cast<unsigned>(pixel), x, y);
                ok = false;
                break;
            }
            out += c;
        }
        out += '\n';
    }
    SelectObject(picture.Dc, GetStockObject(BLACK_PEN));
    SelectObject(picture.Dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(pen);
    DeleteObject(brush);
    DestroyPicture(picture);
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-DIRECTORY\n", argv[0]);
        return 2;
    }
    const std::string directory = argv[1];
    int written = 0;
    for (const Case& item : Cases()) {
        std::string text;
        if (!Paint(item, text)) {
            return 1;
        }
        const std::string path = directory + "/" + item.Name + ".txt";
        FILE* file = std::fopen(path.c_str(), "wb");
        if (file == nullptr || std::fwrite(text.data(), 1, text.size(), file) != text.size() ||
            std::fclose(file) != 0) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        ++written;
    }
    std::printf("%d pictures written to %s\n", written, directory.c_str());
    return 0;
}
