#include "TypedText.h"

#include "core/KeyTable.h"

#include <algorithm>
#include <cstddef>

namespace pokopon {

std::string_view FirstCharacter(std::string_view text) {
    if (text.empty()) {
        return text;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 1;
    if (lead >= 0xF0 && lead <= 0xF7) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = lead <= 0xEF ? 3 : 1;
    } else if (lead >= 0xC0) {
        length = 2;
    }
    // A sequence cut short is one character too, as far as its continuation bytes go.
    std::size_t kept = 1;
    while (kept < std::min(length, text.size()) && (static_cast<unsigned char>(text[kept]) & 0xC0) == 0x80) {
        ++kept;
    }
    return text.substr(0, kept);
}

std::vector<std::uint16_t> KeysOfTypedText(std::string_view text, bool composing) {
    std::vector<std::uint16_t> keys;
    while (!text.empty()) {
        const std::string_view character = FirstCharacter(text);
        keys.push_back(static_cast<std::uint16_t>(KeyForCharacter(character)));
        if (composing) {
            break;
        }
        text.remove_prefix(character.size());
    }
    return keys;
}

} // namespace pokopon
