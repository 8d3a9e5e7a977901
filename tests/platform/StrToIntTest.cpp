#include "IntegerEntryModel.h"

#include "platform/EConvertError.h"
#include "platform/StrToInt.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace pokopon {
namespace {

struct Entry {
    const char16_t* text;
    std::optional<int> value; // none: a conversion error
};

void PrintTo(const Entry& entry, std::ostream* out) {
    *out << '"' << QString::fromUtf16(entry.text).toStdString() << '"';
}

class StrToIntEntry : public ::testing::TestWithParam<Entry> {};

TEST_P(StrToIntEntry, ReadsValueOrRaisesConversionError) {
    const QString text = QString::fromUtf16(GetParam().text);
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

INSTANTIATE_TEST_SUITE_P(Decimal, StrToIntEntry,
                         ::testing::Values(Entry{u"0", 0}, Entry{u"8", 8}, Entry{u"-0", 0}, Entry{u"+12", 12},
                                           Entry{u"-12", -12}, Entry{u"   30", 30}, Entry{u"  -4", -4},
                                           Entry{u"000000000000000000042", 42},
                                           Entry{u"2147483647", 2147483647},
                                           Entry{u"-2147483648", -2147483647 - 1}));

INSTANTIATE_TEST_SUITE_P(Hexadecimal, StrToIntEntry,
                         ::testing::Values(Entry{u"$1F", 31}, Entry{u"0x1f", 31}, Entry{u"0X1F", 31},
                                           Entry{u"x1f", 31}, Entry{u"X1F", 31}, Entry{u"-$10", -16},
                                           Entry{u"+0x10", 16}, Entry{u" $a", 10},
                                           Entry{u"$7FFFFFFF", 2147483647},
                                           Entry{u"$80000000", -2147483647 - 1}, Entry{u"$FFFFFFFF", -1},
                                           Entry{u"-$FFFFFFFF", 1}, Entry{u"-$80000000", -2147483647 - 1},
                                           Entry{u"$0000000000001", 1}, Entry{u"0x0", 0}));

INSTANTIATE_TEST_SUITE_P(Rejected, StrToIntEntry,
                         ::testing::Values(Entry{u"", {}}, Entry{u"   ", {}}, Entry{u"+", {}},
                                           Entry{u"-", {}}, Entry{u"0x", {}}, Entry{u"$", {}},
                                           Entry{u"x", {}}, Entry{u"12 ", {}}, Entry{u"1 2", {}},
                                           Entry{u"- 1", {}}, Entry{u"\t1", {}}, Entry{u"1\n", {}},
                                           Entry{u"--1", {}}, Entry{u"+-1", {}}, Entry{u"$-1", {}},
                                           Entry{u"0x-1", {}}, Entry{u"0x0x1", {}}, Entry{u"00x1", {}},
                                           Entry{u"$G", {}}, Entry{u"1e3", {}}, Entry{u"abc", {}},
                                           Entry{u"１２", {}}, Entry{u"　12", {}}, Entry{u"1２", {}},
                                           Entry{u"\u00B9", {}}, Entry{u"\u0663", {}}));

INSTANTIATE_TEST_SUITE_P(BeyondThirtyTwoBits, StrToIntEntry,
                         ::testing::Values(Entry{u"2147483648", {}}, Entry{u"-2147483649", {}},
                                           Entry{u"4294967295", {}}, Entry{u"99999999999999999999", {}},
                                           Entry{u"$100000000", {}}, Entry{u"-$100000000", {}},
                                           Entry{u"0x123456789", {}}));

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), std::ssize(text));
}

TEST(StrToIntError, MessageQuotesTheTextAsEntered) {
    using namespace std::string_view_literals;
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
            StrToInt(FromUtf8(c.text));
            ADD_FAILURE() << c.text << " accepted";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), FromUtf8(c.message));
        }
    }
}

TEST(StrToIntError, WhatIsTheMessageInUtf8) {
    try {
        StrToInt(QStringLiteral("１２"));
        FAIL() << "accepted";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "'１２' は整数ではありません");
    }
}

} // namespace
} // namespace pokopon
