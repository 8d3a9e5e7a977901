// The canvas on Windows. Pictures are DIB sections that GDI draws on, so the pixels and GDI must
// agree on where each pixel is and what colour it has, and every stroke must be GDI's own to the
// pixel: the reference pictures were painted by GDI with the same calls.
#include "GdiReferences.h"
#include "tests/platform/PixelFixtures.h"

#include "platform/Bitmap.h"
#include "platform/win32/Win32Surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace pokopon {
namespace {

using testing::GdiReference;
using testing::GdiReferences;
using testing::Number;
using testing::NumberOf;

constexpr TColor Ink = 0x00123456;
constexpr TColor Paper = 0x00DDFFDD;

HDC DcOf(Bitmap& bitmap) {
    return DeviceContextOf(bitmap.PlatformSurface());
}

// The picture as text: '.' white, '#' Ink, 'o' Paper, '?' anything else.
std::string Picture(const Bitmap& bitmap) {
    const std::map<TColor, char> names = {{WhiteColor, '.'}, {Ink, '#'}, {Paper, 'o'}};
    std::string text;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            const auto name = names.find(bitmap.Pixel(x, y));
            text += name != names.end() ? name->second : '?';
        }
        text += '\n';
    }
    return text;
}

TEST(Win32Surface, PixelsAndGdiSeeTheSameColourAtTheSamePlace) {
    Bitmap b(6, 4);
    b.Canvas().SetBrushColor(Ink);
    b.Canvas().FillRect({2, 1, 4, 3});
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            const bool filled = x >= 2 && x < 4 && y >= 1 && y < 3;
            EXPECT_EQ(GetPixel(DcOf(b), x, y), filled ? Ink : WhiteColor) << x << "," << y;
        }
    }
    SetPixelV(DcOf(b), 5, 3, Paper);
    EXPECT_EQ(b.Pixel(5, 3), Paper);
    EXPECT_EQ(b.Pixel(0, 3), WhiteColor);
}

// The window paints itself by copying from the picture's device context.
TEST(Win32Surface, ABlitFromItsDeviceContextCopiesThePictureAsItIs) {
    Bitmap source(7, 5);
    Number(source);
    Bitmap dest(9, 8);
    ASSERT_NE(BitBlt(DcOf(dest), 2, 3, 7, 5, DcOf(source), 0, 0, SRCCOPY), FALSE);
    for (int y = 0; y < dest.Height(); ++y) {
        for (int x = 0; x < dest.Width(); ++x) {
            const bool copied = x >= 2 && y >= 3;
            EXPECT_EQ(dest.Pixel(x, y), copied ? NumberOf(x - 2, y - 3) : WhiteColor) << x << "," << y;
        }
    }
}

// Fills and copies write the pixels directly while strokes go through GDI, which may batch its
// calls: each must still land in the order the game made it.
TEST(Win32Surface, FillsAndStrokesLandInTheOrderTheyWereMade) {
    Bitmap b(6, 3);
    Canvas& c = b.Canvas();
    c.SetBrushColor(Paper);
    c.FillRect(b.ClientRect());
    c.SetPenColor(Ink);
    c.MoveTo(0, 1);
    c.LineTo(6, 1);
    c.SetBrushColor(WhiteColor);
    c.FillRect({2, 0, 4, 3});
    c.MoveTo(2, 0);
    c.LineTo(2, 3);
    EXPECT_EQ(Picture(b), "oo#.oo\n"
                          "###.##\n"
                          "oo#.oo\n");
}

TEST(Win32Surface, APictureOfNoPixelsHasNoDibSectionYetMeasuresText) {
    Bitmap b;
    EXPECT_EQ(b.PlatformSurface().Bitmap, nullptr);
    EXPECT_EQ(b.Pixels().Bits, nullptr);
    Canvas& c = b.Canvas();
    c.SetPenColor(Ink);
    c.Ellipse(0, 0, 4, 4);
    c.Arc(0, 0, 4, 4, 4, 2, 0, 2);
    c.MoveTo(0, 0);
    c.LineTo(3, 0);
    c.TextOut(0, 0, "Ｆ");
    EXPECT_GT(c.TextExtent("Ｆ").Height, 0);

    b.SetSize(4, 2);
    ASSERT_NE(b.Pixels().Bits, nullptr);
    c.MoveTo(0, 1);
    c.LineTo(4, 1);
    EXPECT_EQ(Picture(b), "....\n"
                          "####\n");
}

// One reference picture: its script and what GDI painted.
struct Reference {
    int Width = 0;
    int Height = 0;
    std::vector<std::string> Script;
    std::vector<std::string> Rows;
};

Reference Parse(const GdiReference& file) {
    Reference reference;
    std::istringstream text{std::string(file.Text)};
    std::string line;
    bool ended = false;
    while (std::getline(text, line)) {
        if (ended) {
            reference.Rows.push_back(line);
        } else if (line == "end") {
            ended = true;
        } else if (line.rfind("size ", 0) == 0) {
            std::istringstream(line.substr(5)) >> reference.Width >> reference.Height;
        } else if (!line.empty() && line[0] != '#') {
            reference.Script.push_back(line);
        }
    }
    return reference;
}

// Character c of a picture is the colour RGB(c, c, c).
TColor Grey(char c) {
    return static_cast<TColor>(static_cast<unsigned char>(c)) * 0x010101u;
}

// The script played on a canvas, which starts as GDI's picture did: the background everywhere,
// a one-pixel pen '#' and the background's brush.
Bitmap& Play(const Reference& reference, Bitmap& b, std::string& error) {
    Canvas& c = b.Canvas();
    c.SetBrushColor(Grey('.'));
    c.FillRect(b.ClientRect());
    c.SetPenWidth(1);
    c.SetPenColor(Grey('#'));
    for (const std::string& line : reference.Script) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        int v[8] = {};
        char colour = 0;
        if (command == "pen") {
            words >> v[0] >> colour;
            c.SetPenWidth(v[0]);
            c.SetPenColor(Grey(colour));
        } else if (command == "brush") {
            words >> colour;
            c.SetBrushColor(Grey(colour));
        } else if (command == "ellipse") {
            words >> v[0] >> v[1] >> v[2] >> v[3];
            c.Ellipse(v[0], v[1], v[2], v[3]);
        } else if (command == "arc") {
            for (int& value : v) {
                words >> value;
            }
            c.Arc(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
        } else if (command == "line") {
            words >> v[0] >> v[1] >> v[2] >> v[3];
            c.MoveTo(v[0], v[1]);
            c.LineTo(v[2], v[3]);
        } else {
            error = "unknown command: " + line;
        }
        if (!words) {
            error = "bad line: " + line;
        }
    }
    return b;
}

class GdiStrokes : public ::testing::TestWithParam<GdiReference> {};

TEST_P(GdiStrokes, PaintWhatGdiPaintedForTheSameCalls) {
    const Reference reference = Parse(GetParam());
    ASSERT_GT(reference.Width, 0);
    ASSERT_EQ(static_cast<int>(reference.Rows.size()), reference.Height);
    Bitmap b(reference.Width, reference.Height);
    std::string error;
    Play(reference, b, error);
    ASSERT_EQ(error, "");
    // GDI's picture with each differing pixel marked: '-' painted by GDI only, '+' by the canvas
    // only, '*' by both in different colours.
    std::string map;
    int differing = 0;
    for (int y = 0; y < reference.Height; ++y) {
        for (int x = 0; x < reference.Width; ++x) {
            const char want = reference.Rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            const TColor got = b.Pixel(x, y);
            if (got == Grey(want)) {
                map += want;
                continue;
            }
            ++differing;
            map += got == Grey('.') ? '-' : want == '.' ? '+' : '*';
        }
        map += '\n';
    }
    EXPECT_EQ(differing, 0) << map;
}

INSTANTIATE_TEST_SUITE_P(References, GdiStrokes, ::testing::ValuesIn(GdiReferences()),
                         [](const ::testing::TestParamInfo<GdiReference>& info) {
                             std::string name(info.param.Name);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// The embedding found the folder: the whole sprites are among the pictures compared.
TEST(GdiReferencePictures, IncludeTheWholeSprites) {
    std::vector<std::string> names;
    for (const GdiReference& reference : GdiReferences()) {
        names.emplace_back(reference.Name);
    }
    for (const char* sprite : {"sprite-hole", "sprite-mole", "sprite-mole-sunglasses"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), sprite), names.end()) << sprite;
    }
}

// Every kind of canvas call that makes GDI objects, on `b` and on a picture made for the purpose;
// the font changes with `i`, so that fonts are made and let go too.
void DrawEachKind(Bitmap& b, int i) {
    Canvas& c = b.Canvas();
    c.SetPenWidth(1 + i % 3);
    c.SetPenColor(Ink);
    c.SetBrushColor(Paper);
    c.Ellipse(1, 1, 9, 7);
    c.Arc(1, 1, 9, 7, 9, 4, 1, 4);
    c.MoveTo(0, 0);
    c.LineTo(9, 7);
    c.SetFont({"ＭＳ Ｐゴシック", 12 + i % 2, i % 3 == 0});
    c.TextOut(0, 0, "Ａ");
    static_cast<void>(c.TextExtent("Ａ"));
    Bitmap passing(4, 4);
    passing.Canvas().TextOut(0, 0, "Ａ");
}

// Windows lets a process hold 10,000 GDI objects by default and Wine 65,536 in all: a call that
// kept one object would have made the last calls fail long before the end.
TEST(GdiObjects, StrokesStillPaintPastTheLimitOfObjectsAProcessMayHold) {
    Bitmap b(10, 8);
    for (int i = 0; i < 70000; ++i) {
        DrawEachKind(b, i);
    }
    Canvas& c = b.Canvas();
    c.SetBrushColor(WhiteColor);
    c.FillRect(b.ClientRect());
    c.SetPenWidth(1);
    c.SetBrushColor(Paper);
    c.Ellipse(0, 0, 10, 8);
    c.MoveTo(3, 7);
    c.LineTo(7, 7);
    EXPECT_EQ(b.Pixel(5, 4), Paper);
    EXPECT_EQ(b.Pixel(0, 4), Ink);
    EXPECT_EQ(b.Pixel(3, 7), Ink);

    c.SetBrushColor(WhiteColor);
    c.FillRect(b.ClientRect());
    c.SetBrushColor(Paper);
    c.SetFontColor(Ink);
    c.SetFont({"ＭＳ Ｐゴシック", 19, false});
    c.TextOut(0, -4, "Ａ");
    const std::string picture = Picture(b);
    EXPECT_EQ(picture.find('.'), std::string::npos) << picture;
    EXPECT_NE(picture.find('#'), std::string::npos) << picture;
}

} // namespace
} // namespace pokopon
