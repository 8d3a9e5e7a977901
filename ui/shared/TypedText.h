#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace pokopon {

// The key presses that a text committed by a soft keyboard or an input method stands for (UTF-8),
// where no key code comes with it: one for each character, whose key is the one that types it
// (core/KeyTable.h: KeyForCharacter), so that it whacks or misses as that key would. While an
// input method composes only the first character it shows counts: the composition ends there, so
// that a player never has to confirm each letter.
[[nodiscard]] std::vector<std::uint16_t> KeysOfTypedText(std::string_view text, bool composing);

// The first character of a UTF-8 text: a lead byte and the continuation bytes it has of its
// sequence, or a lone byte that leads none.
[[nodiscard]] std::string_view FirstCharacter(std::string_view text);

} // namespace pokopon
