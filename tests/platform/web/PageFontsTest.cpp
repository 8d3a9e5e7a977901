// The page's fonts: the family the form names first, then the Japanese faces, as CSS reads them.
#include "platform/web/PageFonts.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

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

// The boards' fixed-pitch family is drawn in a fixed-pitch face where one is installed, the
// introduction's proportional twin in a proportional one; every list still ends in the shipped face.
TEST(PageFonts, KeepTheFormsPitchInTheFacesThatStandIn) {
    for (const auto& [family, first, second] :
         {std::tuple{"HG創英角ﾎﾟｯﾌﾟ体", "\"IPAGothic\"", "\"IPAPGothic\""},
          std::tuple{"HGP創英角ﾎﾟｯﾌﾟ体", "\"IPAPGothic\"", "\"IPAGothic\""}}) {
        const std::string list = CssFamilies(family);
        ASSERT_NE(list.find(first), std::string::npos) << list;
        EXPECT_LT(list.find(first), list.find(second)) << list;
        EXPECT_EQ(list.find(first, list.find(first) + 1), std::string::npos) << "named once: " << list;
        EXPECT_NE(list.find("\"Pokopon P Gothic\", sans-serif"), std::string::npos) << list;
    }
}

// The shipped fixed-pitch face comes after every installed fixed-pitch face and before the
// proportional faces, so that it is fetched where no fixed-pitch face is installed; a proportional
// family never names it.
TEST(PageFonts, NameTheShippedFixedPitchFaceOnlyForAFixedPitchFamily) {
    const std::string fixed = CssFamilies("HG創英角ﾎﾟｯﾌﾟ体");
    const std::size_t shipped = fixed.find("\"Pokopon Gothic\"");
    ASSERT_NE(shipped, std::string::npos) << fixed;
    EXPECT_LT(fixed.find("\"TakaoGothic\""), shipped) << fixed;
    EXPECT_LT(shipped, fixed.find("\"MS PGothic\"")) << fixed;
    EXPECT_EQ(CssFamilies("HGP創英角ﾎﾟｯﾌﾟ体").find("\"Pokopon Gothic\""), std::string::npos);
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
