#include "FontCoverage.h"

#include <algorithm>
#include <cwctype>
#include <string>

namespace pokopon {

namespace {

// Not assigned in Unicode: no face has it, so whatever is written for it is what the font writes
// for a character that it, and every face linked to it, lacks.
constexpr std::wstring_view Unassigned = L"\u0378";

// One character at a time on a white picture of its own, in black.
class CharacterPicture {
  public:
    explicit CharacterPicture(const LOGFONTW& logFont) : dc_(CreateCompatibleDC(nullptr)) {
        font_ = CreateFontIndirectW(&logFont);
        formerFont_ = SelectObject(dc_, font_);
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc_, &metrics);
        // Room for a character twice as wide as the widest, as a linked face's may be.
        width_ = std::max<LONG>(2 * metrics.tmMaxCharWidth, 1) + 4;
        height_ = std::max<LONG>(metrics.tmHeight, 1) + 4;
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width_;
        info.bmiHeader.biHeight = -height_;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
        formerBitmap_ = SelectObject(dc_, bitmap_);
        SetBkMode(dc_, TRANSPARENT);
        SetTextColor(dc_, RGB(0, 0, 0));
    }
    CharacterPicture(const CharacterPicture&) = delete;
    CharacterPicture& operator=(const CharacterPicture&) = delete;
    ~CharacterPicture() {
        SelectObject(dc_, formerBitmap_);
        SelectObject(dc_, formerFont_);
        DeleteObject(bitmap_);
        DeleteObject(font_);
        DeleteDC(dc_);
    }

    [[nodiscard]] bool Made() const { return font_ != nullptr && bits_ != nullptr; }

    std::string Of(std::wstring_view character) {
        PatBlt(dc_, 0, 0, width_, height_, WHITENESS);
        TextOutW(dc_, 2, 2, character.data(), static_cast<int>(character.size()));
        GdiFlush();
        return {static_cast<const char*>(bits_), static_cast<std::size_t>(width_) * height_ * 4};
    }

  private:
    HDC dc_;
    HFONT font_ = nullptr;
    HGDIOBJ formerFont_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ formerBitmap_ = nullptr;
    void* bits_ = nullptr;
    LONG width_ = 0;
    LONG height_ = 0;
};

} // namespace

bool WritesEveryCharacter(const LOGFONTW& font, std::wstring_view text) {
    CharacterPicture picture(font);
    if (!picture.Made()) {
        return false;
    }
    const std::string missing = picture.Of(Unassigned);
    for (std::size_t i = 0; i < text.size();) {
        // A character outside the Basic Multilingual Plane takes two units.
        const std::size_t units = IS_HIGH_SURROGATE(text[i]) && i + 1 < text.size() ? 2 : 1;
        const std::wstring_view character = text.substr(i, units);
        i += units;
        if (units == 1 && std::iswspace(character.front()) != 0) {
            continue;
        }
        if (picture.Of(character) == missing) {
            return false;
        }
    }
    return true;
}

} // namespace pokopon
