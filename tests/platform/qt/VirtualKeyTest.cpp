/*
 * Checks which Windows virtual-key code VirtualKeyCode gives for a Qt key press. Each Press row
 * goes through CodeOf, which builds the event, and the result is compared with the code in the
 * row. Together the tables show what decides: for the digit row it is the physical key, since its
 * characters change with layout and Shift; elsewhere it is the Qt key, with the keypad modifier
 * telling keypad keys from the main ones. Two loops at the end sweep whole ranges of keys.
 */
#include "platform/qt/VirtualKey.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

#include <cstdint>

namespace pokopon {
namespace {

// X keyboard key codes of some physical keys, as the xcb platform reports them.
constexpr quint32 ScanKey1 = 10;
// The digit row runs without a gap from 10 for the 1 key to 18 for the 9 key, with 0 after them at
// 19.
constexpr quint32 ScanKey2 = 11;
constexpr quint32 ScanKey0 = 19;
// Directly after the 0 key, so it catches a digit range that reaches one too far.
constexpr quint32 ScanKeyMinus = 20;
constexpr quint32 ScanKeyQ = 24;
constexpr quint32 ScanKeypad7 = 79;

// One key press and the code expected for it. A scanCode of 0 stands for a synthetic event, which
// has no physical key behind it.
struct Press {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    quint32 scanCode;
    std::uint16_t code;
};

// The native virtual key and native modifiers are passed as 0, so the result can rest only on the
// Qt key, the Qt modifiers and the scan code.
std::uint16_t CodeOf(int key, Qt::KeyboardModifiers modifiers, quint32 scanCode) {
    const QKeyEvent event(QEvent::KeyPress, key, modifiers, scanCode, 0, 0);
    return VirtualKeyCode(event);
}

// The suites below have no name generator, so their tests are merely numbered; this text tells
// which press failed.
void PrintTo(const Press& press, std::ostream* out) {
    *out << press.what;
}

class VirtualKeyOf : public ::testing::TestWithParam<Press> {};

TEST_P(VirtualKeyOf, KeyPress) {
    const Press& p = GetParam();
    EXPECT_EQ(CodeOf(p.key, p.modifiers, p.scanCode), p.code);
}

// Qt reports the capital's key whether or not Shift is held, and a letter's code is its ASCII
// capital: 0x41 for A.
INSTANTIATE_TEST_SUITE_P(Letters, VirtualKeyOf,
                         ::testing::Values(Press{"a", Qt::Key_A, Qt::NoModifier, 38, 0x41},
                                           Press{"Shift+A", Qt::Key_A, Qt::ShiftModifier, 38, 0x41},
                                           Press{"Alt+Q", Qt::Key_Q, Qt::AltModifier, ScanKeyQ, 0x51},
                                           Press{"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, 52, 0x5A},
                                           Press{"synthetic m", Qt::Key_M, Qt::NoModifier, 0, 0x4D}));

// The expected codes are the ASCII digits, 0x30 to 0x39. Shift+2 arrives as a double quote or as @
// depending on the layout, yet scan code 11 makes both 0x32. The same Qt::Key_At from scan code 34
// is no digit and gives 0xC0, so the scan code must be looked at before the character. Synthetic
// presses have no scan code and fall back on the Qt key.
INSTANTIATE_TEST_SUITE_P(
    DigitRow, VirtualKeyOf,
    ::testing::Values(Press{"1", Qt::Key_1, Qt::NoModifier, ScanKey1, 0x31},
                      Press{"Shift+1 on a US layout", Qt::Key_Exclam, Qt::ShiftModifier, ScanKey1, 0x31},
                      Press{"Shift+2 on a Japanese layout", Qt::Key_QuoteDbl, Qt::ShiftModifier, ScanKey2,
                            0x32},
                      Press{"Shift+2 on a US layout", Qt::Key_At, Qt::ShiftModifier, ScanKey2, 0x32},
                      Press{"Shift+0", Qt::Key_ParenRight, Qt::ShiftModifier, ScanKey0, 0x30},
                      Press{"1 on an AZERTY layout", Qt::Key_Ampersand, Qt::NoModifier, ScanKey1, 0x31},
                      Press{"Alt+0", Qt::Key_0, Qt::AltModifier, ScanKey0, 0x30},
                      Press{"synthetic 0", Qt::Key_0, Qt::NoModifier, 0, 0x30},
                      Press{"synthetic 9", Qt::Key_9, Qt::NoModifier, 0, 0x39},
                      Press{"minus beside the row", Qt::Key_Minus, Qt::NoModifier, ScanKeyMinus, 0xBD},
                      Press{"@ key of a Japanese layout", Qt::Key_At, Qt::NoModifier, 34, 0xC0}));

// Keypad digits are 0x60 plus the digit, so 7 gives 0x67, not the 0x37 of the digit row. Minus and
// period also differ from their main keys: 0x6D against 0xBD, 0x6E against 0xBE. Without Num Lock
// the same physical key arrives as Home and gives Home's 0x24, so here the Qt key decides and not
// the scan code. Enter shares 0x0D with the main one.
INSTANTIATE_TEST_SUITE_P(
    Keypad, VirtualKeyOf,
    ::testing::Values(Press{"keypad 0", Qt::Key_0, Qt::KeypadModifier, 90, 0x60},
                      Press{"keypad 7", Qt::Key_7, Qt::KeypadModifier, ScanKeypad7, 0x67},
                      Press{"synthetic keypad 9", Qt::Key_9, Qt::KeypadModifier, 0, 0x69},
                      Press{"Shift+keypad 5", Qt::Key_5, Qt::KeypadModifier | Qt::ShiftModifier, 0, 0x65},
                      Press{"keypad *", Qt::Key_Asterisk, Qt::KeypadModifier, 63, 0x6A},
                      Press{"keypad +", Qt::Key_Plus, Qt::KeypadModifier, 86, 0x6B},
                      Press{"keypad -", Qt::Key_Minus, Qt::KeypadModifier, 82, 0x6D},
                      Press{"keypad .", Qt::Key_Period, Qt::KeypadModifier, 91, 0x6E},
                      Press{"keypad /", Qt::Key_Slash, Qt::KeypadModifier, 106, 0x6F},
                      Press{"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, 104, 0x0D},
                      Press{"keypad 7 without Num Lock", Qt::Key_Home, Qt::KeypadModifier, ScanKeypad7, 0x24},
                      Press{"keypad 5 without Num Lock", Qt::Key_Clear, Qt::KeypadModifier, 84, 0x0C}));

// Qt turns Shift+Tab into a key of its own, Key_Backtab, which must still give Tab's 0x09.
// Function keys count up from 0x70, so F12 is 0x70 + 11 = 0x7B. Zenkaku/Hankaku has scan code 49,
// as the backquote key does in the next table, and only the Qt key tells 0xF3 from 0xC0.
INSTANTIATE_TEST_SUITE_P(Control, VirtualKeyOf,
                         ::testing::Values(Press{"Backspace", Qt::Key_Backspace, Qt::NoModifier, 22, 0x08},
                                           Press{"Tab", Qt::Key_Tab, Qt::NoModifier, 23, 0x09},
                                           Press{"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, 23, 0x09},
                                           Press{"Enter", Qt::Key_Return, Qt::NoModifier, 36, 0x0D},
                                           Press{"Shift", Qt::Key_Shift, Qt::ShiftModifier, 50, 0x10},
                                           Press{"Ctrl", Qt::Key_Control, Qt::ControlModifier, 37, 0x11},
                                           Press{"Alt", Qt::Key_Alt, Qt::AltModifier, 64, 0x12},
                                           Press{"Escape", Qt::Key_Escape, Qt::NoModifier, 9, 0x1B},
                                           Press{"Space", Qt::Key_Space, Qt::NoModifier, 65, 0x20},
                                           Press{"Page Up", Qt::Key_PageUp, Qt::NoModifier, 112, 0x21},
                                           Press{"Page Down", Qt::Key_PageDown, Qt::NoModifier, 117, 0x22},
                                           Press{"End", Qt::Key_End, Qt::NoModifier, 115, 0x23},
                                           Press{"Home", Qt::Key_Home, Qt::NoModifier, 110, 0x24},
                                           Press{"Left", Qt::Key_Left, Qt::NoModifier, 113, 0x25},
                                           Press{"Up", Qt::Key_Up, Qt::NoModifier, 111, 0x26},
                                           Press{"Right", Qt::Key_Right, Qt::NoModifier, 114, 0x27},
                                           Press{"Down", Qt::Key_Down, Qt::NoModifier, 116, 0x28},
                                           Press{"Insert", Qt::Key_Insert, Qt::NoModifier, 118, 0x2D},
                                           Press{"Delete", Qt::Key_Delete, Qt::NoModifier, 119, 0x2E},
                                           Press{"F1", Qt::Key_F1, Qt::NoModifier, 67, 0x70},
                                           Press{"F12", Qt::Key_F12, Qt::NoModifier, 96, 0x7B},
                                           Press{"Windows key", Qt::Key_Super_L, Qt::MetaModifier, 133, 0x5B},
                                           Press{"Menu", Qt::Key_Menu, Qt::NoModifier, 135, 0x5D},
                                           Press{"Zenkaku/Hankaku", Qt::Key_Zenkaku_Hankaku, Qt::NoModifier,
                                                 49, 0xF3},
                                           Press{"Henkan", Qt::Key_Henkan, Qt::NoModifier, 100, 0x1C}));

// A shifted character gives the code of its unshifted key on a US layout: a colon counts as the
// semicolon key, 0xBA, and a question mark as the slash key, 0xBF.
INSTANTIATE_TEST_SUITE_P(Punctuation, VirtualKeyOf,
                         ::testing::Values(Press{";", Qt::Key_Semicolon, Qt::NoModifier, 47, 0xBA},
                                           Press{"Shift+;", Qt::Key_Colon, Qt::ShiftModifier, 47, 0xBA},
                                           Press{"=", Qt::Key_Equal, Qt::NoModifier, 21, 0xBB},
                                           Press{",", Qt::Key_Comma, Qt::NoModifier, 59, 0xBC},
                                           Press{".", Qt::Key_Period, Qt::NoModifier, 60, 0xBE},
                                           Press{"Shift+/", Qt::Key_Question, Qt::ShiftModifier, 61, 0xBF},
                                           Press{"`", Qt::Key_QuoteLeft, Qt::NoModifier, 49, 0xC0},
                                           Press{"[", Qt::Key_BracketLeft, Qt::NoModifier, 34, 0xDB},
                                           Press{"\\", Qt::Key_Backslash, Qt::NoModifier, 51, 0xDC},
                                           Press{"]", Qt::Key_BracketRight, Qt::NoModifier, 35, 0xDD},
                                           Press{"'", Qt::Key_Apostrophe, Qt::NoModifier, 48, 0xDE}));

// The dead key has scan code 34, which gives 0xDB or 0xC0 above when the Qt key is a bracket or @.
// Outside the digit row a known scan code does not rescue an unknown Qt key.
INSTANTIATE_TEST_SUITE_P(
    Unmapped, VirtualKeyOf,
    ::testing::Values(Press{"no Qt key", Qt::Key_unknown, Qt::NoModifier, 200, NoVirtualKey},
                      Press{"key 0", 0, Qt::NoModifier, 0, NoVirtualKey},
                      Press{"dead key", Qt::Key_Dead_Circumflex, Qt::NoModifier, 34, NoVirtualKey}));

// Qt's letter keys have the values of the ASCII capitals, 0x41 to 0x5A, just like the virtual-key
// codes, so the key itself is the expected value.
TEST(VirtualKeyCode, LettersIgnoreEveryModifier) {
    for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key) {
        for (const auto modifiers :
             {Qt::KeyboardModifiers{}, Qt::KeyboardModifiers{Qt::ShiftModifier},
              Qt::KeyboardModifiers{Qt::ControlModifier}, Qt::KeyboardModifiers{Qt::AltModifier},
              Qt::ShiftModifier | Qt::AltModifier}) {
            EXPECT_EQ(CodeOf(key, modifiers, 0), key) << key;
        }
    }
}

// A key press that gave 0 would be lost to the miss count.
TEST(VirtualKeyCode, EveryKeyGivesNonzeroCode) {
    for (const auto modifiers : {Qt::KeyboardModifiers{}, Qt::KeyboardModifiers{Qt::KeypadModifier}}) {
        // Covers the keys that Qt numbers by their Latin-1 character, including values that belong
        // to no key. As key 0 gives NoVirtualKey, that constant must not be 0 either.
        for (int key = 0; key <= 0xFF; ++key) {
            EXPECT_NE(CodeOf(key, modifiers, 0), 0) << key;
        }
        // Qt numbers its keys without a character from Key_Escape on. This stretch holds the
        // editing, cursor, modifier and function keys; Henkan and the dead keys lie beyond it and
        // are checked only in the tables.
        for (int key = Qt::Key_Escape; key <= Qt::Key_Escape + 0x300; ++key) {
            EXPECT_NE(CodeOf(key, modifiers, 0), 0) << key;
        }
    }
}

} // namespace
} // namespace pokopon
