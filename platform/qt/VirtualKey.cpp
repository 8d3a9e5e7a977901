/*
 * Turns a Qt key press into a Windows virtual-key code through a chain of tests in which the first
 * match wins. Keypad presses try the keypad's own codes first; other presses try the physical
 * digit row, then the digit Qt reports. Whatever is still unmatched goes on to the letters, the
 * function keys and last the general table. Digits, letters and function keys are computed from
 * their place in a run of values, and the tables hold the keys that follow no such run.
 */
#include "VirtualKey.h"

#include <QKeyEvent>

#include <algorithm>
#include <array>
#include <optional>

namespace pokopon {

namespace {

// One row of a table: a Qt key and the code it gives. Several keys may share a code, but a key
// listed twice in one table would only ever give its first.
struct KeyCode {
    int key;
    std::uint16_t code;
};

// Searched only for presses with the keypad modifier, and before OtherKeys, which has different
// codes for most of the same keys: plus is 0x6B here but 0xBB there. Period and comma share 0x6E,
// so the decimal key gives one code whichever sign it types.
constexpr std::array KeypadKeys{
    KeyCode{Qt::Key_Asterisk, 0x6A}, KeyCode{Qt::Key_Plus, 0x6B},  KeyCode{Qt::Key_Minus, 0x6D},
    KeyCode{Qt::Key_Period, 0x6E},   KeyCode{Qt::Key_Comma, 0x6E}, KeyCode{Qt::Key_Slash, 0x6F},
    KeyCode{Qt::Key_Enter, 0x0D},
};

// Both symbols of a punctuation key have a row with the same code, so Shift does not change the
// result: semicolon and colon both give 0xBA.
constexpr std::array OtherKeys{
    // editing and control
    KeyCode{Qt::Key_Cancel, 0x03},
    KeyCode{Qt::Key_Backspace, 0x08},
    KeyCode{Qt::Key_Tab, 0x09},
    KeyCode{Qt::Key_Backtab, 0x09},
    KeyCode{Qt::Key_Clear, 0x0C},
    KeyCode{Qt::Key_Return, 0x0D},
    KeyCode{Qt::Key_Enter, 0x0D},
    KeyCode{Qt::Key_Shift, 0x10},
    KeyCode{Qt::Key_Control, 0x11},
    KeyCode{Qt::Key_Alt, 0x12},
    KeyCode{Qt::Key_AltGr, 0x12},
    KeyCode{Qt::Key_Pause, 0x13},
    KeyCode{Qt::Key_CapsLock, 0x14},
    KeyCode{Qt::Key_Escape, 0x1B},
    KeyCode{Qt::Key_Space, 0x20},
    KeyCode{Qt::Key_PageUp, 0x21},
    KeyCode{Qt::Key_PageDown, 0x22},
    KeyCode{Qt::Key_End, 0x23},
    KeyCode{Qt::Key_Home, 0x24},
    KeyCode{Qt::Key_Left, 0x25},
    KeyCode{Qt::Key_Up, 0x26},
    KeyCode{Qt::Key_Right, 0x27},
    KeyCode{Qt::Key_Down, 0x28},
    KeyCode{Qt::Key_Select, 0x29},
    KeyCode{Qt::Key_Printer, 0x2A},
    KeyCode{Qt::Key_Execute, 0x2B},
    KeyCode{Qt::Key_Print, 0x2C},
    KeyCode{Qt::Key_SysReq, 0x2C},
    KeyCode{Qt::Key_Insert, 0x2D},
    KeyCode{Qt::Key_Delete, 0x2E},
    KeyCode{Qt::Key_Help, 0x2F},
    KeyCode{Qt::Key_Meta, 0x5B},
    KeyCode{Qt::Key_Super_L, 0x5B},
    KeyCode{Qt::Key_Super_R, 0x5C},
    KeyCode{Qt::Key_Menu, 0x5D},
    KeyCode{Qt::Key_Sleep, 0x5F},
    KeyCode{Qt::Key_NumLock, 0x90},
    KeyCode{Qt::Key_ScrollLock, 0x91},
    // Japanese input keys
    KeyCode{Qt::Key_Kana_Lock, 0x15},
    KeyCode{Qt::Key_Kana_Shift, 0x15},
    KeyCode{Qt::Key_Katakana, 0x15},
    KeyCode{Qt::Key_Hiragana, 0x15},
    KeyCode{Qt::Key_Kanji, 0x19},
    KeyCode{Qt::Key_Henkan, 0x1C},
    KeyCode{Qt::Key_Muhenkan, 0x1D},
    KeyCode{Qt::Key_Eisu_toggle, 0xF0},
    KeyCode{Qt::Key_Hiragana_Katakana, 0xF2},
    KeyCode{Qt::Key_Zenkaku_Hankaku, 0xF3},
    // browser and media keys
    KeyCode{Qt::Key_Back, 0xA6},
    KeyCode{Qt::Key_Forward, 0xA7},
    KeyCode{Qt::Key_Refresh, 0xA8},
    KeyCode{Qt::Key_Stop, 0xA9},
    KeyCode{Qt::Key_Search, 0xAA},
    KeyCode{Qt::Key_Favorites, 0xAB},
    KeyCode{Qt::Key_HomePage, 0xAC},
    KeyCode{Qt::Key_VolumeMute, 0xAD},
    KeyCode{Qt::Key_VolumeDown, 0xAE},
    KeyCode{Qt::Key_VolumeUp, 0xAF},
    KeyCode{Qt::Key_MediaNext, 0xB0},
    KeyCode{Qt::Key_MediaPrevious, 0xB1},
    KeyCode{Qt::Key_MediaStop, 0xB2},
    KeyCode{Qt::Key_MediaTogglePlayPause, 0xB3},
    KeyCode{Qt::Key_MediaPlay, 0xB3},
    KeyCode{Qt::Key_MediaPause, 0xB3},
    KeyCode{Qt::Key_LaunchMail, 0xB4},
    KeyCode{Qt::Key_Play, 0xFA},
    KeyCode{Qt::Key_Zoom, 0xFB},
    // punctuation keys of a US keyboard, unshifted and shifted
    KeyCode{Qt::Key_Semicolon, 0xBA},
    KeyCode{Qt::Key_Colon, 0xBA},
    KeyCode{Qt::Key_Equal, 0xBB},
    KeyCode{Qt::Key_Plus, 0xBB},
    KeyCode{Qt::Key_Comma, 0xBC},
    KeyCode{Qt::Key_Less, 0xBC},
    KeyCode{Qt::Key_Minus, 0xBD},
    KeyCode{Qt::Key_Underscore, 0xBD},
    KeyCode{Qt::Key_Period, 0xBE},
    KeyCode{Qt::Key_Greater, 0xBE},
    KeyCode{Qt::Key_Slash, 0xBF},
    KeyCode{Qt::Key_Question, 0xBF},
    KeyCode{Qt::Key_QuoteLeft, 0xC0},
    KeyCode{Qt::Key_AsciiTilde, 0xC0},
    KeyCode{Qt::Key_BracketLeft, 0xDB},
    KeyCode{Qt::Key_BraceLeft, 0xDB},
    KeyCode{Qt::Key_Backslash, 0xDC},
    KeyCode{Qt::Key_Bar, 0xDC},
    KeyCode{Qt::Key_yen, 0xDC},
    KeyCode{Qt::Key_BracketRight, 0xDD},
    KeyCode{Qt::Key_BraceRight, 0xDD},
    KeyCode{Qt::Key_Apostrophe, 0xDE},
    KeyCode{Qt::Key_QuoteDbl, 0xDE},
    // unshifted keys of a Japanese keyboard that a US one has only shifted
    KeyCode{Qt::Key_At, 0xC0},
    KeyCode{Qt::Key_AsciiCircum, 0xDE},
};

// Gives the code of the first row for the key, or nothing, so that the caller can go on to its
// next test.
template <std::size_t N> std::optional<std::uint16_t> Find(const std::array<KeyCode, N>& table, int key) {
    const auto* entry = std::ranges::find(table, key, &KeyCode::key);
    if (entry == table.end()) {
        return std::nullopt;
    }
    return entry->code;
}

// The digit row by its physical key, since a shifted digit arrives as the symbol above it and
// that symbol depends on the layout. X keyboard key codes 10 to 19 are the keys 1 to 9 and 0, as
// the xcb and wayland platforms report them; synthetic events carry 0.
std::optional<std::uint16_t> DigitRowKey(quint32 nativeScanCode) {
    if (nativeScanCode < 10 || nativeScanCode > 19) {
        return std::nullopt;
    }
    // Key 0 sits to the right of 9, so its scan code ends the run and needs its own case. The
    // others count up from '1': scan code 14 gives 0x31 + 4 = 0x35, the 5 key.
    return nativeScanCode == 19 ? std::uint16_t{'0'} : static_cast<std::uint16_t>('1' + nativeScanCode - 10);
}

// Both ends are included.
bool InRange(int key, int first, int last) {
    return key >= first && key <= last;
}

} // namespace

std::uint16_t VirtualKeyCode(const QKeyEvent& event) {
    const int key = event.key();
    if (event.modifiers().testFlag(Qt::KeypadModifier)) {
        if (InRange(key, Qt::Key_0, Qt::Key_9)) {
            // Keypad 5 gives 0x60 + 5 = 0x65.
            return static_cast<std::uint16_t>(0x60 + key - Qt::Key_0);
        }
        // A keypad key without a row here, such as an arrow with Num Lock off, falls through to
        // the tests below and finds its code in OtherKeys.
        if (const auto code = Find(KeypadKeys, key)) {
            return *code;
        }
    } else {
        // This has to come before any test of the Qt key: Shift+2 on a US layout arrives as
        // Key_At, which OtherKeys would turn into 0xC0 instead of 0x32.
        if (const auto code = DigitRowKey(event.nativeScanCode())) {
            return *code;
        }
        // Reached by digits whose scan code is outside the row, as in synthetic events. Qt's digit
        // values are the ASCII ones, so the key is already the code.
        if (InRange(key, Qt::Key_0, Qt::Key_9)) {
            return static_cast<std::uint16_t>(key);
        }
    }
    if (InRange(key, Qt::Key_A, Qt::Key_Z)) {
        return static_cast<std::uint16_t>(key);
    }
    if (InRange(key, Qt::Key_F1, Qt::Key_F24)) {
        // F1 gives 0x70 and F5 gives 0x74.
        return static_cast<std::uint16_t>(0x70 + key - Qt::Key_F1);
    }
    return Find(OtherKeys, key).value_or(NoVirtualKey);
}

} // namespace pokopon
