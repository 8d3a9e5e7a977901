/*
 * Turns a browser key event into a Windows virtual-key code, from `code`, which names the physical
 * key, and `key`, which says what it produces. VirtualKeyOf tries its rules in order and the first
 * match wins: digits by position, letters by what they type, then function keys, the Japanese
 * width key and last the table. Moving a rule changes the result for keys that fit more than one.
 */
#include "VirtualKey.h"

#include <algorithm>
#include <array>

namespace pokopon {

namespace {

struct KeyCode {
    std::string_view code;
    std::uint16_t vk;
};

constexpr std::array OtherKeys{
    // editing and control
    KeyCode{"Backspace", 0x08},
    KeyCode{"Tab", 0x09},
    KeyCode{"Enter", 0x0D},
    KeyCode{"NumpadEnter", 0x0D},
    KeyCode{"ShiftLeft", 0x10},
    KeyCode{"ShiftRight", 0x10},
    KeyCode{"ControlLeft", 0x11},
    KeyCode{"ControlRight", 0x11},
    KeyCode{"AltLeft", 0x12},
    KeyCode{"AltRight", 0x12},
    KeyCode{"Pause", 0x13},
    KeyCode{"CapsLock", 0x14},
    KeyCode{"Escape", 0x1B},
    KeyCode{"Space", 0x20},
    KeyCode{"PageUp", 0x21},
    KeyCode{"PageDown", 0x22},
    KeyCode{"End", 0x23},
    KeyCode{"Home", 0x24},
    KeyCode{"ArrowLeft", 0x25},
    KeyCode{"ArrowUp", 0x26},
    KeyCode{"ArrowRight", 0x27},
    KeyCode{"ArrowDown", 0x28},
    KeyCode{"PrintScreen", 0x2C},
    KeyCode{"Insert", 0x2D},
    KeyCode{"Delete", 0x2E},
    KeyCode{"Help", 0x2F},
    KeyCode{"MetaLeft", 0x5B},
    KeyCode{"OSLeft", 0x5B},
    KeyCode{"MetaRight", 0x5C},
    KeyCode{"OSRight", 0x5C},
    KeyCode{"ContextMenu", 0x5D},
    KeyCode{"NumLock", 0x90},
    KeyCode{"ScrollLock", 0x91},
    // the keypad's other keys
    KeyCode{"NumpadMultiply", 0x6A},
    KeyCode{"NumpadAdd", 0x6B},
    KeyCode{"NumpadComma", 0x6C},
    KeyCode{"NumpadSubtract", 0x6D},
    KeyCode{"NumpadDecimal", 0x6E},
    KeyCode{"NumpadDivide", 0x6F},
    // Japanese input keys
    KeyCode{"KanaMode", 0x15},
    KeyCode{"Lang1", 0x15},
    KeyCode{"Lang2", 0x1A},
    KeyCode{"Convert", 0x1C},
    KeyCode{"NonConvert", 0x1D},
    KeyCode{"IntlYen", 0xDC},
    KeyCode{"IntlRo", 0xE2},
    // browser and media keys
    KeyCode{"BrowserBack", 0xA6},
    KeyCode{"BrowserForward", 0xA7},
    KeyCode{"BrowserRefresh", 0xA8},
    KeyCode{"BrowserStop", 0xA9},
    KeyCode{"BrowserSearch", 0xAA},
    KeyCode{"BrowserFavorites", 0xAB},
    KeyCode{"BrowserHome", 0xAC},
    KeyCode{"AudioVolumeMute", 0xAD},
    KeyCode{"AudioVolumeDown", 0xAE},
    KeyCode{"AudioVolumeUp", 0xAF},
    KeyCode{"MediaTrackNext", 0xB0},
    KeyCode{"MediaTrackPrevious", 0xB1},
    KeyCode{"MediaStop", 0xB2},
    KeyCode{"MediaPlayPause", 0xB3},
    KeyCode{"LaunchMail", 0xB4},
    // punctuation keys where a US keyboard has them
    KeyCode{"Semicolon", 0xBA},
    KeyCode{"Equal", 0xBB},
    KeyCode{"Comma", 0xBC},
    KeyCode{"Minus", 0xBD},
    KeyCode{"Period", 0xBE},
    KeyCode{"Slash", 0xBF},
    KeyCode{"Backquote", 0xC0},
    KeyCode{"BracketLeft", 0xDB},
    KeyCode{"Backslash", 0xDC},
    KeyCode{"BracketRight", 0xDD},
    KeyCode{"Quote", 0xDE},
    KeyCode{"IntlBackslash", 0xE2},
};

// With Num Lock off the keypad's digit keys move the cursor, as the keys they stand for.
constexpr std::array<std::uint16_t, 10> KeypadMoves = {0x2D, 0x23, 0x28, 0x22, 0x25,
                                                       0x0C, 0x27, 0x24, 0x26, 0x21};

// The digit or letter that ends a code such as "Digit7", "Numpad7" or "KeyQ".
bool EndsIn(std::string_view code, std::string_view prefix, char first, char last, char& found) {
    // The exact length keeps longer names out: "Numpad7" is the prefix and one character, while
    // "NumpadAdd" fails here and is found in the table.
    if (code.size() != prefix.size() + 1 || code.substr(0, prefix.size()) != prefix) {
        return false;
    }
    // Written before the range is tested, so the caller may use it only when the result is true.
    found = code.back();
    return found >= first && found <= last;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

std::uint16_t VirtualKeyOf(std::string_view code, std::string_view key) {
    char c = 0;
    if (EndsIn(code, "Digit", '0', '9', c)) {
        // The characters '0' to '9' have the values 0x30 to 0x39, which are the key codes too:
        // "Digit7" gives 0x37, whatever character Shift or the layout makes of it.
        return static_cast<std::uint16_t>(c);
    }
    if (EndsIn(code, "Numpad", '0', '9', c)) {
        // What the key produces shows the state of Num Lock: "Numpad7" with key "7" gives 0x67,
        // and with key "Home" entry 7 of KeypadMoves, 0x24.
        const bool digit = key.size() == 1 && key[0] >= '0' && key[0] <= '9';
        return digit ? static_cast<std::uint16_t>(0x60 + c - '0')
                     : KeypadMoves[static_cast<std::size_t>(c - '0')];
    }
    // The typed letter goes before the position, so that the layout is followed: on a French
    // keyboard the key at "KeyQ" types "a" and gives 0x41, and the one at "Semicolon" types "m"
    // and gives 0x4D, not the table's 0xBA.
    if (key.size() == 1 && Upper(key[0]) >= 'A' && Upper(key[0]) <= 'Z') {
        return static_cast<std::uint16_t>(Upper(key[0]));
    }
    // For a key that types no Latin letter, as on a Cyrillic layout, the position decides: "KeyQ"
    // gives 0x51.
    if (EndsIn(code, "Key", 'A', 'Z', c)) {
        return static_cast<std::uint16_t>(c);
    }
    // At least two characters, because all_of is true for an empty number and a lone "F" would
    // pass it.
    if (code.size() >= 2 && code[0] == 'F') {
        const std::string_view number = code.substr(1);
        if (std::all_of(number.begin(), number.end(), [](char d) { return d >= '0' && d <= '9'; }) &&
            number.size() <= 2) {
            const int n = number.size() == 1 ? number[0] - '0' : (number[0] - '0') * 10 + (number[1] - '0');
            if (n >= 1 && n <= 24) {
                // F1 to F24 lie in one run from 0x70 to 0x87: "F12" gives 0x70 + 12 - 1 = 0x7B.
                // "F0" or "F25" goes on to the rules below.
                return static_cast<std::uint16_t>(0x70 + n - 1);
            }
        }
    }
    // Told by `key` and ahead of the table, where the same key's position, if reported as
    // "Backquote", would give 0xC0.
    if (key == "Zenkaku" || key == "Hankaku" || key == "ZenkakuHankaku") {
        return 0xF3;
    }
    const auto* found =
        std::find_if(OtherKeys.begin(), OtherKeys.end(), [&](const KeyCode& k) { return k.code == code; });
    // An unknown or empty code ends here as NoVirtualKey, unless `key` was a letter or one of the
    // names above.
    return found == OtherKeys.end() ? NoVirtualKey : found->vk;
}

} // namespace pokopon
