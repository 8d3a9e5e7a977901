#include "PageFonts.h"

#include <array>

namespace pokopon {

namespace {

// Last, the face shipped with the page (scripts/web-fonts.sh), for a system with none of the others.
constexpr std::array<const char*, 11> Faces = {
    "MS PGothic",    "Meiryo",           "Yu Gothic",        "Hiragino Kaku Gothic ProN",
    "Hiragino Sans", "Noto Sans CJK JP", "Noto Sans JP",     "IPAPGothic",
    "IPAGothic",     "TakaoPGothic",     "Pokopon P Gothic",
};

// CSS quotes a family in double quotes; a quote or a backslash inside is escaped.
void AppendQuoted(std::string& list, const std::string& family) {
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
    std::string list;
    AppendQuoted(list, family);
    for (const char* face : Faces) {
        if (family != face) {
            list += ", ";
            AppendQuoted(list, face);
        }
    }
    return list + ", sans-serif";
}

std::string CssFont(const FontSpec& font, int pixelSize) {
    return std::string(font.Bold ? "bold " : "") + std::to_string(pixelSize) + "px " +
           CssFamilies(font.Family);
}

} // namespace pokopon
