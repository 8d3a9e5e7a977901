#include "WrappedText.h"

#include "platform/win32/Utf16.h"
#include "ui/shared/WrappedLines.h"

#include <vector>

namespace pokopon {

namespace {

bool IsLeadingSurrogate(wchar_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

// Where a character that begins `halfEms` into its line begins, in device pixels.
int OffsetOf(int halfEms, int pixelSize, int dpi) {
    const long long twice = static_cast<long long>(halfEms) * pixelSize * dpi;
    return static_cast<int>((twice + 96) / (2 * 96));
}

} // namespace

void DrawWrappedText(HDC dc, const RECT& area, const std::wstring& text, const ControlDesign& design,
                     int dpi) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    int top = area.top;
    for (const std::string& line : WrappedLines(Utf8(text), design.Place.Width, design.Font.PixelSize)) {
        const std::wstring units = Utf16(line);
        std::vector<INT> advances(units.size(), 0);
        int halfEms = 0;
        for (std::size_t i = 0; i < units.size(); ++i) {
            char32_t point = units[i];
            if (IsLeadingSurrogate(units[i]) && i + 1 < units.size()) {
                point =
                    0x10000 + ((static_cast<char32_t>(units[i]) - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            } else if (i > 0 && IsLeadingSurrogate(units[i - 1])) {
                continue; // the pair's advance is its first unit's
            }
            const int from = OffsetOf(halfEms, design.Font.PixelSize, dpi);
            halfEms += HalfEmsOf(point);
            advances[i] = OffsetOf(halfEms, design.Font.PixelSize, dpi) - from;
        }
        ExtTextOutW(dc, area.left, top, ETO_CLIPPED, &area, units.c_str(), static_cast<UINT>(units.size()),
                    advances.data());
        top += metrics.tmHeight;
    }
}

} // namespace pokopon
