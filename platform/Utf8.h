#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace pokopon {

// One character of UTF-8 text: where its bytes begin and end, and its code point.
struct Utf8Character {
    std::size_t Begin = 0;
    std::size_t End = 0;
    char32_t Point = 0;
};

// The character that begins at byte `at`: a lead byte and the continuation bytes it has of its
// sequence, or a lone byte that leads none, which stands for itself. So no text, however
// malformed, loses a byte or stops a loop over it.
constexpr Utf8Character Utf8CharacterAt(std::string_view text, std::size_t at) {
    const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    const std::size_t following = lead >= 0xF8   ? 0
                                  : lead >= 0xF0 ? 3
                                  : lead >= 0xE0 ? 2
                                  : lead >= 0xC0 ? 1
                                                 : 0;
    char32_t point = following == 0 ? lead : lead & (0x3Fu >> following);
    std::size_t end = at + 1;
    while (end < text.size() && end <= at + following && (byte(end) & 0xC0u) == 0x80u) {
        point = (point << 6) | (byte(end) & 0x3Fu);
        ++end;
    }
    return {at, end, point};
}

inline std::vector<Utf8Character> Utf8Characters(std::string_view text) {
    std::vector<Utf8Character> characters;
    for (std::size_t at = 0; at < text.size(); at = characters.back().End) {
        characters.push_back(Utf8CharacterAt(text, at));
    }
    return characters;
}

} // namespace pokopon
