/*
 * Runs FirstLine over a table of texts and checks that it returns what stands before the first
 * line feed or carriage return, or the whole text when it holds neither.
 */
#include "ui/shared/OneLineText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

namespace pokopon {
namespace {

struct LineCase {
    // Becomes part of the test's name through the generator given to the suite, so it has to be
    // unique in the table and hold nothing but letters, digits and underscores.
    const char* name;
    std::string_view text;
    std::string_view kept;
    friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }
};

class FirstLineOf : public ::testing::TestWithParam<LineCase> {};

TEST_P(FirstLineOf, KeepsTheTextUpToItsFirstLineBreak) {
    EXPECT_EQ(FirstLine(GetParam().text), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Table, FirstLineOf,
                         ::testing::Values(LineCase{"OneLine", "12", "12"}, LineCase{"Empty", "", ""},
                                           LineCase{"LineFeed", "12\n13", "12"},
                                           LineCase{"CarriageReturnAndLineFeed", "12\r\n13", "12"},
                                           LineCase{"CarriageReturnAlone", "12\r13", "12"},
                                           LineCase{"TrailingBreak", "30\n", "30"},
                                           LineCase{"LeadingBreak", "\n12", ""},
                                           LineCase{"FullWidthAndBlanks", " ８ \n9", " ８ "}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pokopon
