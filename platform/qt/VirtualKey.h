#pragma once

#include <cstdint>

class QKeyEvent;

namespace pokopon {

// The code a key press gives in a Windows key-down message. A-Z are 0x41-0x5A whatever Shift or
// Caps Lock; the main keyboard's digit row gives 0x30-0x39 whatever Shift or layout, the keypad's
// digits 0x60-0x69; other keys their usual codes, punctuation as on a US keyboard. A key with no
// such code gives NoVirtualKey, so that it still counts as a key press.
std::uint16_t VirtualKeyCode(const QKeyEvent& event);

inline constexpr std::uint16_t NoVirtualKey = 0xFF;

} // namespace pokopon
