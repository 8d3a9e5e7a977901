#pragma once

#include <array>
#include <string_view>

namespace pokopon {

// The 36 characters the moles show, full-width, in practice order; a character set is a prefix.
inline constexpr std::array<std::string_view, 36> KeyTable = {
    "Ｆ", "Ｇ", "Ｈ", "Ｊ",                                     // 0-3
    "Ｂ", "Ｎ", "Ｍ",                                           // 4-6
    "Ｒ", "Ｔ", "Ｙ", "Ｕ",                                     // 7-10
    "Ｅ", "Ｉ", "Ｄ", "Ｋ",                                     // 11-14
    "Ｗ", "Ｏ", "Ｐ", "Ａ", "Ｓ", "Ｚ",                         // 15-20
    "Ｃ", "Ｌ", "Ｑ", "Ｖ", "Ｘ",                               // 21-25
    "０", "１", "２", "３", "４", "５", "６", "７", "８", "９", // 26-35
};

struct CharacterSet {
    std::string_view ItemText; // the radio group's item
    int CharCount;             // leading KeyTable entries in play
    int PlayInterval;          // play tick in milliseconds
};

inline constexpr std::array<CharacterSet, 7> CharacterSets = {{
    {"お稽古１：人差し指の練習（中段）", 4, 46},
    {"お稽古２：人差し指の練習（中段と下段）", 7, 42},
    {"お稽古３：人差し指の練習（上中下段）", 11, 38},
    {"お稽古４：人差し指と中指の練習", 15, 34},
    {"ローマ字入力で使用するアルファベットのみを表示する。", 21, 30},
    {"すべてのアルファベットを表示する。", 26, 30},
    {"すべてのアルファベットと数字を表示する。", 36, 30},
}};

// The play interval a start derives from the radio group's item index: 30 for anything past set 3.
constexpr int PlayIntervalFor(int kind) {
    return kind >= 0 && kind <= 3 ? CharacterSets[static_cast<unsigned>(kind)].PlayInterval : 30;
}

// The character count a confirmed settings panel sets; an unknown index keeps `current`.
constexpr int CharCountFor(int kind, int current) {
    return kind >= 0 && kind < static_cast<int>(CharacterSets.size())
               ? CharacterSets[static_cast<unsigned>(kind)].CharCount
               : current;
}

// The full-width character that virtual-key `key` types: A-Z and the main-keyboard digits 0-9.
// Empty for every other key, so it matches no shown character.
std::string_view FullWidthForKey(unsigned key);

// The virtual-key code whose key types `character` (one character, UTF-8): a letter's, in half or
// full width and either case, or a main-keyboard digit's, in half or full width. NoKeyForCharacter
// for anything else, which matches no shown character and so counts as a miss touch.
unsigned KeyForCharacter(std::string_view character);

inline constexpr unsigned NoKeyForCharacter = 0xFF;

} // namespace pokopon
