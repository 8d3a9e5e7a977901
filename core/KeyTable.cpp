#include "KeyTable.h"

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

} // namespace pokopon
