/*
 * Translates both ways between virtual-key codes and characters, relying on the codes of letters
 * and digits being the same as ASCII capitals and digits.
 */
#include "KeyTable.h"

#include <cstddef>

namespace pokopon {

std::string_view FullWidthForKey(unsigned key) {
    // Full-width Ａ..Ｚ and ０..９ are U+FF21.. and U+FF10..: three UTF-8 bytes EF BC xx.
    static constexpr std::array<std::string_view, 26> letters = {
        "Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "Ｆ", "Ｇ", "Ｈ", "Ｉ", "Ｊ", "Ｋ", "Ｌ", "Ｍ",
        "Ｎ", "Ｏ", "Ｐ", "Ｑ", "Ｒ", "Ｓ", "Ｔ", "Ｕ", "Ｖ", "Ｗ", "Ｘ", "Ｙ", "Ｚ"};
    static constexpr std::array<std::string_view, 10> digits = {"０", "１", "２", "３", "４",
                                                                "５", "６", "７", "８", "９"};
    if (key >= 0x41 && key <= 0x5A) {
        return letters[key - 0x41];
    }
    if (key >= 0x30 && key <= 0x39) {
        return digits[key - 0x30];
    }
    return {};
}

unsigned KeyForCharacter(std::string_view character) {
    // char may be signed, so without the cast the byte 0xEF could compare as a negative number.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(character[i]); };
    // The size tests also keep byte() inside the string; an empty `character` falls through to
    // NoKeyForCharacter.
    if (character.size() == 1) {
        const unsigned c = byte(0);
        if (c >= 'a' && c <= 'z') {
            return c - 'a' + 'A';
        }
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            return c;
        }
    }
    // ０..９ are EF BC 90..99, Ａ..Ｚ EF BC A1..BA, ａ..ｚ EF BD 81..9A.
    if (character.size() == 3 && byte(0) == 0xEF) {
        // The last byte gives the place in its run: Ｊ is EF BC AA, and AA - A1 + 'A' is 4A, the
        // code of J.
        const unsigned last = byte(2);
        if (byte(1) == 0xBC && last >= 0x90 && last <= 0x99) {
            return last - 0x90 + '0';
        }
        if (byte(1) == 0xBC && last >= 0xA1 && last <= 0xBA) {
            return last - 0xA1 + 'A';
        }
        if (byte(1) == 0xBD && last >= 0x81 && last <= 0x9A) {
            return last - 0x81 + 'A';
        }
    }
    return NoKeyForCharacter;
}

} // namespace pokopon
