// The page's fonts: the family the form names first, then the Japanese faces, as CSS reads them.
#include "platform/web/PageFonts.h"

#include <gtest/gtest.h>

#include <string>

namespace pokopon {
namespace {

TEST(PageFonts, NameTheFormsFamilyFirstThenTheJapaneseFacesQuoted) {
    const std::string list = CssFamilies("ＭＳ Ｐゴシック");
    EXPECT_EQ(list.rfind("\"ＭＳ Ｐゴシック\", \"MS PGothic\", ", 0), 0u) << list;
    EXPECT_NE(list.find("\"IPAPGothic\""), std::string::npos);
    EXPECT_EQ(list.substr(list.size() - 12), ", sans-serif");
}

TEST(PageFonts, NameAFaceOnceWhenTheFormNamesOneOfThem) {
    const std::string list = CssFamilies("IPAPGothic");
    EXPECT_EQ(list.find("IPAPGothic", 2), std::string::npos) << list;
}

TEST(PageFonts, EscapeWhatWouldEndTheQuotedName) {
    EXPECT_EQ(CssFamilies("a\"b\\c").substr(0, 9), "\"a\\\"b\\\\c\"");
}

TEST(PageFonts, GiveTheShorthandAtThePixelSizeAskedFor) {
    EXPECT_EQ(CssFont({"IPAGothic", 19, true}, 29).substr(0, 11), "bold 29px \"");
    EXPECT_EQ(CssFont({"IPAGothic", 19, false}, 19).substr(0, 6), "19px \"");
}

} // namespace
} // namespace pokopon
