/*
 * Breaks a caption into lines by counting half ems instead of measuring a font. WrappedLines
 * splits the text at each '\n' and passes every paragraph that is not empty to BreakParagraph,
 * which fills a line, then steps back to a place where MayBreakBetween allows a break.
 * ShownCaption joins the result for the controls that wrap.
 */
#include "WrappedLines.h"

#include "platform/Utf8.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace pokopon {

namespace {

constexpr bool OneOf(char32_t point, std::u32string_view set) {
    return set.find(point) != std::u32string_view::npos;
}

bool IsSpace(char32_t point) {
    return point == U' ';
}

// Letters, digits and signs of the half-width forms: a run of them is a word.
bool IsHalfWidthWordCharacter(char32_t point) {
    return point > U' ' && point < 0x7F;
}

// What a line may not begin with: closing brackets and punctuation, small kana, the long-vowel
// and iteration marks, the ideographic space.
bool CannotBeginLine(char32_t point) {
    return OneOf(point, U"、。，．・：；？！゛゜ヽヾゝゞ々〻ー〜‥…」』）］｝〉》】〕〗〙〛”’"
                        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ　"
                        U")]}!?,.:;｡｣､･ｧｨｩｪｫｬｭｮｯｰ") ||
           (point >= 0x31F0 && point <= 0x31FF); // the small katakana of Ainu
}

// What a line may not end with: opening brackets.
bool CannotEndLine(char32_t point) {
    return OneOf(point, U"「『（［｛〈《【〔〖〘〚“‘([{｢");
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // Tested first, so that in a run of spaces the break falls after the last one.
    if (IsSpace(after)) {
        return false;
    }
    if (IsSpace(before)) {
        return true;
    }
    if (CannotBeginLine(after) || CannotEndLine(before)) {
        return false;
    }
    return !(IsHalfWidthWordCharacter(before) && IsHalfWidthWordCharacter(after));
}

void BreakParagraph(std::string_view text, int halfEmsPerLine, std::vector<std::string>& lines) {
    const std::vector<Utf8Character> characters = Utf8Characters(text);
    const std::size_t count = characters.size();
    const auto lineOf = [&](std::size_t from, std::size_t to) {
        while (to > from && IsSpace(characters[to - 1].Point)) {
            --to;
        }
        return std::string(from == to ? std::string_view{}
                                      : text.substr(characters[from].Begin,
                                                    characters[to - 1].End - characters[from].Begin));
    };
    std::size_t from = 0;
    do {
        // The characters that fit; spaces always do, and take room only before what follows them.
        std::size_t end = from;
        int used = 0;
        while (end < count) {
            const int advance = HalfEmsOf(characters[end].Point);
            // A space may run past the limit but still counts. With 4 half ems, "abcd ef" takes
            // the space as the fifth, stops at "e", and gives "abcd" and "ef".
            if (!IsSpace(characters[end].Point) && used + advance > halfEmsPerLine) {
                break;
            }
            used += advance;
            ++end;
        }
        if (end == count) {
            lines.push_back(lineOf(from, count));
            return;
        }
        std::size_t to = end;
        // characters[to] exists, since end is below count here. With 4 half ems, "あい。" stops
        // before "。", which may not begin a line, so the break moves back and gives "あ" and "い。".
        while (to > from && !MayBreakBetween(characters[to - 1].Point, characters[to].Point)) {
            --to;
        }
        if (to == from) {
            // No break was allowed, so the line is cut where it is full. from + 1 takes at least
            // one character, even one wider than the line, so the loop always advances.
            to = std::max(end, from + 1);
        }
        lines.push_back(lineOf(from, to));
        from = to;
        while (from < count && IsSpace(characters[from].Point)) {
            ++from;
        }
    } while (from < count);
}

} // namespace

int HalfEmsOf(char32_t point) {
    const bool halfWidth = (point >= 0x20 && point < 0x7F) || (point >= 0xFF61 && point <= 0xFF9F);
    return halfWidth ? 1 : 2;
}

std::vector<std::string> WrappedLines(std::string_view text, int width, int pixelSize) {
    // A width of 100 at 16 pixels gives 200 / 16 = 12 half ems, which is six full-width
    // characters.
    const int halfEmsPerLine = pixelSize > 0 ? 2 * width / pixelSize : 0;
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (true) {
        const std::size_t newline = text.find('\n', from);
        // Without a further newline the length is far too large, and substr cuts it to the rest of
        // the text. "a\n" ends with an empty second line.
        const std::string_view paragraph = text.substr(from, newline - from);
        if (paragraph.empty()) {
            lines.emplace_back();
        } else {
            BreakParagraph(paragraph, halfEmsPerLine, lines);
        }
        if (newline == std::string_view::npos) {
            return lines;
        }
        from = newline + 1;
    }
}

std::string ShownCaption(const ControlDesign& design, std::string_view caption) {
    if (!design.Layout.WordWrap) {
        return std::string(caption);
    }
    const std::vector<std::string> lines = WrappedLines(caption, design.Place.Width, design.Font.PixelSize);
    // There is always a first line, because even an empty caption yields one empty line.
    std::string shown = lines.front();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        shown += '\n';
        shown += lines[i];
    }
    return shown;
}

} // namespace pokopon
