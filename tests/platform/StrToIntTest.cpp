/*
 * Runs a table of entries through both StrToInt and ModelIntegerEntry, so a wrong answer in either
 * shows up against the same expected value. Each INSTANTIATE_TEST_SUITE_P below feeds its rows to
 * both TEST_P bodies: for StrToInt, an Entry with a value must convert to it and one without must
 * raise EConvertError. The StrToIntError tests then check the wording of that error, which the
 * table leaves open.
 */
#include "IntegerEntryModel.h"

#include "platform/EConvertError.h"
#include "platform/StrToInt.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace pokopon {
namespace {

struct Entry {
    const char* text;
    std::optional<int> value; // none: a conversion error
};

// gtest finds this by argument-dependent lookup and shows a failing entry by its text instead of
// dumping the struct's bytes.
void PrintTo(const Entry& entry, std::ostream* out) {
    *out << '"' << entry.text << '"';
}

class StrToIntEntry : public ::testing::TestWithParam<Entry> {};

TEST_P(StrToIntEntry, ReadsValueOrRaisesConversionError) {
    const std::string text = GetParam().text;
    if (GetParam().value) {
        EXPECT_EQ(StrToInt(text), *GetParam().value);
    } else {
        EXPECT_THROW(StrToInt(text), EConvertError);
    }
}

// The fuzzer trusts the model; this keeps the model honest against the same hand-checked answers.
TEST_P(StrToIntEntry, ReferenceModelAgrees) {
    EXPECT_EQ(testing::ModelIntegerEntry(GetParam().text), GetParam().value);
}

// The lowest int is spelt -2147483647 - 1 because 2147483648 alone does not fit an int.
INSTANTIATE_TEST_SUITE_P(Decimal, StrToIntEntry,
                         ::testing::Values(Entry{"0", 0}, Entry{"8", 8}, Entry{"-0", 0}, Entry{"+12", 12},
                                           Entry{"-12", -12}, Entry{"   30", 30}, Entry{"  -4", -4},
                                           Entry{"000000000000000000042", 42},
                                           Entry{"2147483647", 2147483647},
                                           Entry{"-2147483648", -2147483647 - 1}));

// Hexadecimal digits give a 32-bit pattern, not a magnitude: $FFFFFFFF is -1. A minus negates
// modulo 2^32, so -$FFFFFFFF is 0x100000000 - 0xFFFFFFFF = 1 and -$80000000 stays the lowest int.
INSTANTIATE_TEST_SUITE_P(Hexadecimal, StrToIntEntry,
                         ::testing::Values(Entry{"$1F", 31}, Entry{"0x1f", 31}, Entry{"0X1F", 31},
                                           Entry{"x1f", 31}, Entry{"X1F", 31}, Entry{"-$10", -16},
                                           Entry{"+0x10", 16}, Entry{" $a", 10},
                                           Entry{"$7FFFFFFF", 2147483647},
                                           Entry{"$80000000", -2147483647 - 1}, Entry{"$FFFFFFFF", -1},
                                           Entry{"-$FFFFFFFF", 1}, Entry{"-$80000000", -2147483647 - 1},
                                           Entry{"$0000000000001", 1}, Entry{"0x0", 0}));

// Only leading ASCII spaces are skipped, a sign must touch what follows, and a prefix must come
// right after it: the model reads 00x1 as decimal and fails at the x.
INSTANTIATE_TEST_SUITE_P(Rejected, StrToIntEntry,
                         ::testing::Values(Entry{"", {}}, Entry{"   ", {}}, Entry{"+", {}},
                                           Entry{"-", {}}, Entry{"0x", {}}, Entry{"$", {}},
                                           Entry{"x", {}}, Entry{"12 ", {}}, Entry{"1 2", {}},
                                           Entry{"- 1", {}}, Entry{"\t1", {}}, Entry{"1\n", {}},
                                           Entry{"--1", {}}, Entry{"+-1", {}}, Entry{"$-1", {}},
                                           Entry{"0x-1", {}}, Entry{"0x0x1", {}}, Entry{"00x1", {}},
                                           Entry{"$G", {}}, Entry{"1e3", {}}, Entry{"abc", {}},
                                           Entry{"１２", {}}, Entry{"　12", {}}, Entry{"1２", {}},
                                           Entry{"\u00B9", {}}, Entry{"\u0663", {}}));

// Decimal must fit a signed int, so 4294967295 fails although $FFFFFFFF passes; hexadecimal fails
// from $100000000 on.
INSTANTIATE_TEST_SUITE_P(BeyondThirtyTwoBits, StrToIntEntry,
                         ::testing::Values(Entry{"2147483648", {}}, Entry{"-2147483649", {}},
                                           Entry{"4294967295", {}}, Entry{"99999999999999999999", {}},
                                           Entry{"$100000000", {}}, Entry{"-$100000000", {}},
                                           Entry{"0x123456789", {}}));

TEST(StrToIntError, MessageQuotesTheTextAsEntered) {
    using namespace std::string_view_literals;
    // string_view keeps the length, so the NUL case is not cut; \000 uses up the three octal
    // digits an escape may have, leaving the 2 as a character.
    const struct {
        std::string_view text;
        std::string_view message;
    } cases[] = {
        {"abc"sv, "'abc' は整数ではありません"sv},
        {" 12 "sv, "' 12 ' は整数ではありません"sv},
        {""sv, "'' は整数ではありません"sv},
        {"１２"sv, "'１２' は整数ではありません"sv},
        {"1\0002"sv, "'1\0002' は整数ではありません"sv},
    };
    for (const auto& c : cases) {
        try {
            StrToInt(std::string(c.text));
            // ADD_FAILURE lets the remaining cases run, where FAIL would return.
            ADD_FAILURE() << c.text << " accepted";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
}

TEST(StrToIntError, WhatIsTheMessageInUtf8) {
    try {
        StrToInt("１２");
        FAIL() << "accepted";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "'１２' は整数ではありません");
    }
}

} // namespace
} // namespace pokopon
