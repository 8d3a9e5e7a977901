#include "platform/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pokopon {
namespace {

struct Decoded {
    std::size_t Length;
    char32_t Point;

    friend bool operator==(const Decoded&, const Decoded&) = default;
};

std::vector<Decoded> Decode(const std::string& text) {
    std::vector<Decoded> decoded;
    for (const Utf8Character& c : Utf8Characters(text)) {
        decoded.push_back({c.End - c.Begin, c.Point});
    }
    return decoded;
}

TEST(Utf8, DecodesWellFormedAndKeepsEveryByteOfMalformedText) {
    const struct {
        std::string Text;
        std::vector<Decoded> Characters;
    } cases[] = {
        {"", {}},
        {"A", {{1, U'A'}}},
        {"Ａぽ", {{3, U'Ａ'}, {3, U'ぽ'}}},
        {"\xF0\x9F\x90\xB9", {{4, U'\U0001F439'}}},
        // A sequence cut short is one character as far as its continuation bytes go.
        {"\xE3\x81"
         "A",
         {{2, 0xC1}, {1, U'A'}}},
        // A lone continuation byte and a byte that leads no sequence stand for themselves.
        {"\x80\xFF", {{1, 0x80}, {1, 0xFF}}},
        {"\xE3", {{1, 0x03}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Decode(c.Text), c.Characters) << testing::PrintToString(c.Text);
    }
}

} // namespace
} // namespace pokopon
