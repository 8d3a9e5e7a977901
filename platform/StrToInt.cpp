#include "StrToInt.h"

#include "EConvertError.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace pokopon {

namespace {

// Unsigned, so that from_chars takes no sign of its own: a signed parse would let "+-5" through. It
// skips no blanks and no prefix either.
std::optional<std::uint32_t> ParseMagnitude(std::string_view digits, int base) {
    std::uint32_t value = 0;
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, value, base);
    if (digits.empty() || error != std::errc{} || end != last) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> Parse(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));

    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }

    int base = 10;
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
        base = 16;
        text.remove_prefix(1);
    } else if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    }

    const std::optional<std::uint32_t> magnitude = ParseMagnitude(text, base);
    if (!magnitude) {
        return std::nullopt;
    }
    if (base == 16) {
        // A 32-bit register's arithmetic: the pattern wraps, and so does its negation.
        return static_cast<int>(negative ? 0u - *magnitude : *magnitude);
    }
    const std::int64_t value = negative ? -std::int64_t{*magnitude} : std::int64_t{*magnitude};
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}


} // namespace

int StrToInt(const std::string& text) {
    // Every accepted character is ASCII, and no byte of a UTF-8 sequence is: a non-ASCII character
    // can only fail the parse.
    const std::optional<int> value = Parse(text);
    if (!value) {
        throw EConvertError("'" + text + "' は整数ではありません");
    }
    return *value;
}

} // namespace pokopon
