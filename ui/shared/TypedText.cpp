/*
 * Turns UTF-8 text into key codes by cutting one character at a time off its front.
 */
#include "TypedText.h"

#include "core/KeyTable.h"
#include "platform/Utf8.h"

#include <cstddef>

namespace pokopon {

std::string_view FirstCharacter(std::string_view text) {
    return text.empty() ? text : text.substr(0, Utf8CharacterAt(text, 0).End);
}

std::vector<std::uint16_t> KeysOfTypedText(std::string_view text, bool composing) {
    std::vector<std::uint16_t> keys;
    while (!text.empty()) {
        const std::string_view character = FirstCharacter(text);
        keys.push_back(static_cast<std::uint16_t>(KeyForCharacter(character)));
        if (composing) {
            break;
        }
        // Ends the loop by shrinking the text, which relies on FirstCharacter never returning an
        // empty view for a text that is not empty.
        text.remove_prefix(character.size());
    }
    return keys;
}

} // namespace pokopon
