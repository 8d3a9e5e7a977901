/*
 * Draws wrapped text line by line, giving ExtTextOutW an explicit advance for each UTF-16 unit in
 * place of the font's own widths.
 */
#include "WrappedText.h"

#include "platform/Utf8.h"
#include "platform/win32/Utf16.h"
#include "ui/shared/WrappedLines.h"

#include <vector>

namespace pokopon {

namespace {

// Where a character that begins `halfEms` into its line begins, in device pixels.
int OffsetOf(int halfEms, int pixelSize, int dpi) {
    const long long twice = static_cast<long long>(halfEms) * pixelSize * dpi;
    // Adding 96, half the divisor, rounds to the nearest pixel: 3 half-ems at 19 pixels and 120
    // dpi give 6936 / 192 = 36.
    return static_cast<int>((twice + 96) / (2 * 96));
}

} // namespace

void DrawWrappedText(HDC dc, const RECT& area, const std::wstring& text, const ControlDesign& design,
                     int dpi) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    int top = area.top;
    for (const std::string& line : WrappedLines(Utf8(text), design.Place.Width, design.Font.PixelSize)) {
        std::vector<INT> advances;
        int halfEms = 0;
        for (const Utf8Character& character : Utf8Characters(line)) {
            const int from = OffsetOf(halfEms, design.Font.PixelSize, dpi);
            halfEms += HalfEmsOf(character.Point);
            // The difference of two rounded offsets keeps rounding errors from adding up: at 19
            // pixels and 96 dpi, two characters of one half-em get 10 and 9, together 19.
            advances.push_back(OffsetOf(halfEms, design.Font.PixelSize, dpi) - from);
            if (character.Point >= 0x10000) {
                advances.push_back(0); // a surrogate pair's advance is its first unit's
            }
        }
        const std::wstring units = Utf16(line);
        // ExtTextOutW reads as many advances as there are units, so the lengths must match.
        advances.resize(units.size());
        ExtTextOutW(dc, area.left, top, ETO_CLIPPED, &area, units.c_str(), static_cast<UINT>(units.size()),
                    advances.data());
        top += metrics.tmHeight;
    }
}

} // namespace pokopon
