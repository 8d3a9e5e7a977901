#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pokopon::testing {

// What the integer entry accepts and means, stated independently of the conversion so that one
// checks the other: spaces, a sign, one of the prefixes below and at least one digit of its base;
// the value summed digit by digit in 64 bits.
inline std::optional<std::int32_t> ModelIntegerEntry(std::string_view text) {
    struct Form {
        std::string_view prefix;
        int base;
    };
    // Longest prefix first, so that "0x1" is hexadecimal and not a decimal 0 followed by junk.
    constexpr std::array forms{Form{"0x", 16}, Form{"0X", 16}, Form{"$", 16},
                               Form{"x", 16},  Form{"X", 16},  Form{"", 10}};
    constexpr std::string_view digitChars = "0123456789abcdef";

    while (text.starts_with(' ')) {
        text.remove_prefix(1);
    }
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    for (const Form& form : forms) {
        if (!text.starts_with(form.prefix)) {
            continue;
        }
        const std::string_view digits = text.substr(form.prefix.size());
        if (digits.empty()) {
            return std::nullopt;
        }
        std::int64_t value = 0;
        for (char16_t c : digits) {
            const char16_t lower = c >= 'A' && c <= 'F' ? static_cast<char16_t>(c - 'A' + 'a') : c;
            const std::size_t digit = digitChars.substr(0, static_cast<std::size_t>(form.base)).find(lower);
            if (digit == std::string_view::npos) {
                return std::nullopt;
            }
            value = value * form.base + static_cast<std::int64_t>(digit);
            if (value > 0xFFFFFFFF) {
                return std::nullopt;
            }
        }
        if (form.base == 16) {
            const std::int64_t pattern = negative ? (0x100000000 - value) % 0x100000000 : value;
            return static_cast<std::int32_t>(pattern >= 0x80000000 ? pattern - 0x100000000 : pattern);
        }
        const std::int64_t signedValue = negative ? -value : value;
        if (signedValue < INT32_MIN || signedValue > INT32_MAX) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(signedValue);
    }
    return std::nullopt;
}

} // namespace pokopon::testing
