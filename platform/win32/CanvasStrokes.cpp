// The canvas's strokes and text on Windows: the GDI calls themselves, on the bitmap's DIB section,
// with a pen and brush made for each call and deleted after it.
#include "JapaneseFaces.h"
#include "Utf16.h"
#include "Win32Surface.h"

#include "platform/Bitmap.h"
#include "platform/Canvas.h"

#include <algorithm>
#include <string>

namespace pokopon {

namespace {

// A pen or brush selected into a device context for one drawing call. Each call makes its own: a
// program that keeps making GDI objects without deleting them stops drawing at the per-process
// limit, so the object is put back out of the context and deleted when the call is done.
class SelectedObject {
  public:
    SelectedObject(HDC dc, HGDIOBJ object, bool owned = true)
        : dc_(dc), object_(object), owned_(owned), former_(object != nullptr ? SelectObject(dc, object) : nullptr) {}
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;
    ~SelectedObject() {
        if (former_ != nullptr) {
            SelectObject(dc_, former_);
        }
        if (owned_ && object_ != nullptr) {
            DeleteObject(object_);
        }
    }

    explicit operator bool() const { return former_ != nullptr; }

  private:
    HDC dc_;
    HGDIOBJ object_;
    bool owned_;
    HGDIOBJ former_;
};

HPEN MakePen(TColor color, int width) {
    // GDI draws a width of 0 one pixel wide as it does 1; a negative width means nothing more.
    return CreatePen(PS_SOLID, std::max(width, 1), color);
}

// The device context to draw on, or none for a picture without pixels.
HDC DrawingDc(Bitmap& bitmap) {
    const Surface& surface = bitmap.PlatformSurface();
    return surface.Bits != nullptr ? surface.Dc : nullptr;
}

// The font's character height in the picture's own pixels, the height of the cell its text takes:
// what draws on a picture for a display of another scale has scaled the size already.
int CellHeightOf(const FontSpec& spec) {
    return std::max(1, spec.PixelSize);
}

// Selects a font of `face` made with `height` (GDI's: negative for the character height, positive
// for the cell's) into the context if its cell fits `cellHeight`, deleting the font it replaces.
bool SelectIfItFits(Surface& surface, const FontSpec& spec, const std::wstring& face, int height, int cellHeight) {
    const HFONT font = CreateFontW(height, 0, 0, 0, spec.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                   SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY,
                                   DEFAULT_PITCH, face.c_str());
    if (font == nullptr) {
        return false;
    }
    const HGDIOBJ former = SelectObject(surface.Dc, font);
    TEXTMETRICW metrics{};
    if (GetTextMetricsW(surface.Dc, &metrics) == FALSE || metrics.tmHeight > cellHeight) {
        SelectObject(surface.Dc, former);
        DeleteObject(font);
        return false;
    }
    if (surface.Font != nullptr) {
        DeleteObject(surface.Font);
    } else {
        surface.FormerFont = former;
    }
    surface.Font = font;
    return true;
}

// Selects the font for `spec` into the picture's context, making it only when the canvas asks for
// another font than last time: the playfield sets its font before every letter.
//
// The canvas face of a Japanese desktop has no internal leading: its cell is its character height.
// Other faces are taller than their size (IPAPGothic of 19 pixels takes 21), so they are asked for
// by the height of their cell instead, smaller until it fits. The text then keeps within its cell,
// as the letter box and the areas cleared around it expect, and nothing of it is cut off.
void UseFont(Surface& surface, const FontSpec& spec) {
    const int cellHeight = CellHeightOf(spec);
    if (surface.FontMadeFor == spec && surface.FontCellHeight == cellHeight) {
        return;
    }
    const std::wstring face = FaceFor(spec.Family);
    bool made = SelectIfItFits(surface, spec, face, -cellHeight, cellHeight);
    for (int height = cellHeight; !made && height >= 1; --height) {
        made = SelectIfItFits(surface, spec, face, height, cellHeight);
    }
    if (made) {
        surface.FontMadeFor = spec;
        surface.FontCellHeight = cellHeight;
    }
}

// How far the ink of the text's last character reaches past its advance, as a bold face's does.
int OverhangOf(HDC dc, const std::wstring& text) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    int overhang = metrics.tmOverhang;
    ABC widths{};
    if (!text.empty() && GetCharABCWidthsW(dc, text.back(), text.back(), &widths) != FALSE) {
        overhang = std::max(overhang, -widths.abcC);
    }
    return overhang;
}

// The cell the text takes in the font selected: from its origin to the end of its ink or of its
// advance, whichever is further, and the font's cell height.
TSize CellOf(const Surface& surface, const std::wstring& text) {
    SIZE advance{};
    if (GetTextExtentPoint32W(surface.Dc, text.data(), static_cast<int>(text.size()), &advance) == FALSE) {
        return {};
    }
    return {static_cast<int>(advance.cx) + OverhangOf(surface.Dc, text), surface.FontCellHeight};
}

} // namespace

void Canvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    const HDC dc = DrawingDc(*bitmap_);
    if (dc == nullptr) {
        return;
    }
    const SelectedObject pen(dc, MakePen(penColor_, penWidth_));
    const SelectedObject brush(dc, GetStockObject(NULL_BRUSH), false);
    if (pen) {
        ::Arc(dc, x1, y1, x2, y2, x3, y3, x4, y4);
    }
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
    const HDC dc = DrawingDc(*bitmap_);
    if (dc == nullptr) {
        return;
    }
    const SelectedObject pen(dc, MakePen(penColor_, penWidth_));
    const SelectedObject brush(dc, CreateSolidBrush(brushColor_));
    if (pen && brush) {
        ::Ellipse(dc, x1, y1, x2, y2);
    }
}

void Canvas::LineTo(int x, int y) {
    const HDC dc = DrawingDc(*bitmap_);
    if (dc != nullptr) {
        const SelectedObject pen(dc, MakePen(penColor_, penWidth_));
        if (pen) {
            MoveToEx(dc, penX_, penY_, nullptr);
            ::LineTo(dc, x, y);
        }
    }
    MoveTo(x, y);
}

void Canvas::TextOut(int x, int y, const std::string& text) {
    const HDC dc = DrawingDc(*bitmap_);
    if (dc == nullptr) {
        return;
    }
    Surface& surface = bitmap_->PlatformSurface();
    UseFont(surface, font_);
    const std::wstring wide = Utf16(text);
    const TSize cell = CellOf(surface, wide);
    // The whole cell in the brush colour, then the text over it.
    const RECT area{x, y, x + cell.Width, y + cell.Height};
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, brushColor_);
    SetTextColor(dc, fontColor_);
    ExtTextOutW(dc, x, y, ETO_OPAQUE, &area, wide.data(), static_cast<UINT>(wide.size()), nullptr);
}

TSize Canvas::TextExtent(const std::string& text) const {
    Surface& surface = bitmap_->PlatformSurface();
    UseFont(surface, font_);
    return CellOf(surface, Utf16(text));
}

} // namespace pokopon
