#include "PageFonts.h"

#include "platform/FixedPitchFaces.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace pokopon {

namespace {

// Last, the face shipped with the page (scripts/web-fonts.sh), for a system with none of the others.
constexpr std::array<const char*, 11> Faces = {
    "MS PGothic",    "Meiryo",           "Yu Gothic",        "Hiragino Kaku Gothic ProN",
    "Hiragino Sans", "Noto Sans CJK JP", "Noto Sans JP",     "IPAPGothic",
    "IPAGothic",     "TakaoPGothic",     "Pokopon P Gothic",
};

// Before those for a fixed-pitch family, so that a board wraps where it wraps on the desktops: the
// fixed-pitch Japanese faces of Windows, macOS, ChromeOS and Android, and Debian, then the
// fixed-pitch face shipped with the page, for a system with none of them.
constexpr std::array<const char*, 6> FixedPitchFaces = {
    "MS Gothic", "Osaka-Mono", "Noto Sans Mono CJK JP", "IPAGothic", "TakaoGothic", "Pokopon Gothic"};

// CSS quotes a family in double quotes; a quote or a backslash inside is escaped.
void AppendQuoted(std::string& list, std::string_view family) {
    list += '"';
    for (const char c : family) {
        if (c == '"' || c == '\\') {
            list += '\\';
        }
        list += c;
    }
    list += '"';
}

} // namespace

std::span<const char* const> JapaneseFaces() {
    return Faces;
}

std::string CssFamilies(const std::string& family) {
    std::vector<std::string_view> named{family};
    const auto add = [&](std::string_view face) {
        if (std::find(named.begin(), named.end(), face) == named.end()) {
            named.push_back(face);
        }
    };
    if (IsFixedPitchFamily(family)) {
        std::for_each(FixedPitchFaces.begin(), FixedPitchFaces.end(), add);
    }
    std::for_each(Faces.begin(), Faces.end(), add);
    std::string list;
    for (const std::string_view face : named) {
        AppendQuoted(list, face);
        list += ", ";
    }
    return list + "sans-serif";
}

std::string CssFont(const FontSpec& font, int pixelSize) {
    return std::string(font.Bold ? "bold " : "") + std::to_string(pixelSize) + "px " +
           CssFamilies(font.Family);
}

} // namespace pokopon
