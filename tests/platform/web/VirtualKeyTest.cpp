// Key codes from the browser's key events, as a Windows key-down message gives them.
#include "platform/web/VirtualKey.h"

#include <gtest/gtest.h>

#include <ostream>

namespace pokopon {
namespace {

struct KeyCase {
    const char* code;
    const char* key;
    std::uint16_t expected;

    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.code << " / " << c.key; }
};

class VirtualKeyOfEvent : public ::testing::TestWithParam<KeyCase> {};

TEST_P(VirtualKeyOfEvent, IsTheDesktopsCode) {
    EXPECT_EQ(VirtualKeyOf(GetParam().code, GetParam().key), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Letters, VirtualKeyOfEvent,
    ::testing::Values(KeyCase{"KeyA", "a", 0x41}, KeyCase{"KeyA", "A", 0x41}, // Shift, or Caps Lock
                      KeyCase{"KeyZ", "z", 0x5A},
                      KeyCase{"KeyQ", "a", 0x41},       // a French layout's A is where a US one has Q
                      KeyCase{"KeyF", "Process", 0x46}, // an input method composing (keyCode 229)
                      KeyCase{"KeyF", "は", 0x46},      // kana input on a Japanese keyboard
                      KeyCase{"KeyJ", "Unidentified", 0x4A}));

INSTANTIATE_TEST_SUITE_P(
    Digits, VirtualKeyOfEvent,
    ::testing::Values(KeyCase{"Digit1", "1", 0x31}, KeyCase{"Digit1", "!", 0x31}, // Shift
                      KeyCase{"Digit0", "à", 0x30}, // a French layout's unshifted digit row
                      KeyCase{"Digit9", "Process", 0x39}, KeyCase{"Numpad0", "0", 0x60},
                      KeyCase{"Numpad9", "9", 0x69}, KeyCase{"Numpad5", "Clear", 0x0C}, // Num Lock off
                      KeyCase{"Numpad0", "Insert", 0x2D}, KeyCase{"Numpad8", "ArrowUp", 0x26}));

INSTANTIATE_TEST_SUITE_P(
    OtherKeys, VirtualKeyOfEvent,
    ::testing::Values(KeyCase{"Tab", "Tab", 0x09}, KeyCase{"Enter", "Enter", 0x0D},
                      KeyCase{"NumpadEnter", "Enter", 0x0D}, KeyCase{"Escape", "Escape", 0x1B},
                      KeyCase{"Space", " ", 0x20}, KeyCase{"AltLeft", "Alt", 0x12}, KeyCase{"F1", "F1", 0x70},
                      KeyCase{"F4", "F4", 0x73}, KeyCase{"F24", "F24", 0x87}, KeyCase{"NumpadAdd", "+", 0x6B},
                      KeyCase{"Minus", "-", 0xBD}, KeyCase{"IntlYen", "¥", 0xDC},
                      KeyCase{"IntlRo", "\\", 0xE2}, KeyCase{"Convert", "Convert", 0x1C},
                      KeyCase{"NonConvert", "NonConvert", 0x1D},
                      KeyCase{"Backquote", "Zenkaku", 0xF3}, // 半角/全角 on a Japanese keyboard
                      KeyCase{"Backquote", "`", 0xC0}));

INSTANTIATE_TEST_SUITE_P(KeysWithoutACode, VirtualKeyOfEvent,
                         ::testing::Values(KeyCase{"", "Unidentified", NoVirtualKey},
                                           KeyCase{"F25", "F25", NoVirtualKey},
                                           KeyCase{"F0", "F0", NoVirtualKey},
                                           KeyCase{"Fn", "Fn", NoVirtualKey},
                                           KeyCase{"Digit", "", NoVirtualKey}));

} // namespace
} // namespace pokopon
