// The canvas's text on the page: the browser's own text (fillText) on an offscreen canvas, read
// back into the bitmap's pixels. Each pixel of the cell takes the ink where the browser covers at
// least half of it and the brush colour elsewhere, so that nothing is antialiased, as on the
// desktops.
//
// The cell is the font's character height, as on the desktops, whose Japanese canvas face has no
// internal leading. The faces a browser has are measured, not assumed: a face is taken smaller
// until its line (ascent and descent) fits the cell and its ink keeps inside the canvas's ink box,
// the cell where there is none. The full-width letters and digits set the size for a font, each
// within the box from the cell's corner; a text that still inks past it is written smaller itself.
#include "PageFonts.h"
#include "PageHost.h"

#include "platform/Bitmap.h"
#include "platform/Canvas.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

namespace pokopon {

namespace {

constexpr const char* FullWidthLetters =
    "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ０１２３４５６７８９";
// Without an ink box a text may be as wide as it is: the cell takes its width.
constexpr int Unlimited = 1 << 20;

struct Face {
    std::string Css;
    int Ascent = 0;
    int Width = 0;
};

int CellHeightOf(const FontSpec& font) {
    return std::max(1, font.PixelSize);
}

// The largest size from `firstSize` down whose line fits the cell and whose ink of `sample` keeps
// inside `box`: of each of its characters drawn alone, or of the whole.
int Fitted(const FontSpec& font, int cellHeight, const TRect& box, const std::string& sample, int firstSize,
           bool eachCharacter) {
    const std::string weight = font.Bold ? "bold " : "";
    const std::string families = CssFamilies(font.Family);
    // The script puts each size it tries in place of the first %d.
    const std::string css = weight + "%dpx " + families;
    return pokopon_text_fit(css.c_str(), cellHeight, box.Left, box.Top, box.Right, box.Bottom, sample.c_str(),
                            firstSize, eachCharacter ? 1 : 0);
}

const Face& FaceFor(const FontSpec& font, const std::optional<TRect>& inkBox, const std::string& text) {
    static std::map<std::string, int> fontSizes;
    static std::map<std::string, Face> faces;
    const int cellHeight = CellHeightOf(font);
    const TRect box = inkBox.value_or(TRect{-Unlimited, 0, Unlimited, cellHeight});
    const std::string fontKey = CssFont(font, cellHeight) + '|' + std::to_string(box.Left) + ',' +
                                std::to_string(box.Top) + ',' + std::to_string(box.Right) + ',' +
                                std::to_string(box.Bottom);
    auto size = fontSizes.find(fontKey);
    if (size == fontSizes.end()) {
        size = fontSizes.emplace(fontKey, Fitted(font, cellHeight, box, FullWidthLetters, cellHeight, true))
                   .first;
    }
    const std::string key = fontKey + '\n' + text;
    auto face = faces.find(key);
    if (face == faces.end()) {
        Face made;
        made.Css = CssFont(font, Fitted(font, cellHeight, box, text, size->second, false));
        made.Ascent = pokopon_text_ascent(made.Css.c_str());
        made.Width = pokopon_text_width(made.Css.c_str(), text.c_str());
        face = faces.emplace(key, std::move(made)).first;
    }
    return face->second;
}

} // namespace

void Canvas::TextOut(int x, int y, const std::string& text) {
    const Face& face = FaceFor(font_, inkBox_, text);
    const PixelView view = bitmap_->Pixels();
    pokopon_text_draw(view.Bits, view.Stride, view.Width, view.Height, x, y, face.Width, CellHeightOf(font_),
                      face.Ascent, face.Css.c_str(), text.c_str(), ToPixel(fontColor_), ToPixel(brushColor_));
}

TSize Canvas::TextExtent(const std::string& text) const {
    return {FaceFor(font_, inkBox_, text).Width, CellHeightOf(font_)};
}

} // namespace pokopon
