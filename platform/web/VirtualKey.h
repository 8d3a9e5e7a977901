#pragma once

#include <cstdint>
#include <string_view>

namespace pokopon {

// The code a key press gives in a Windows key-down message, from a KeyboardEvent's `code` (the
// physical key) and `key` (what it types under the layout, "Process" while an input method
// composes). A letter is the layout's, 0x41-0x5A whatever Shift or Caps Lock, and the physical
// key's where the key says no letter (an input method on); the main keyboard's digit row gives
// 0x30-0x39 whatever Shift or layout, the keypad's digits 0x60-0x69 while Num Lock is on; other keys
// their usual codes, punctuation as on a US keyboard, the keys of a Japanese keyboard their own. A
// key with no such code gives NoVirtualKey, so that it still counts as a key press.
[[nodiscard]] std::uint16_t VirtualKeyOf(std::string_view code, std::string_view key);

inline constexpr std::uint16_t NoVirtualKey = 0xFF;

} // namespace pokopon
