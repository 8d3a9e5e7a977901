/*
 * Checks how WrappedLines divides a text into lines for a given width and font size in pixels. The
 * table's cases run either at a fixed narrow width or at the width and font size of a label in the
 * form's design. For a label, ShownCaption must also give the same lines, joined by line feeds.
 * Two separate tests cover malformed UTF-8, of which no byte may be lost, and a caption that has
 * to come back unchanged.
 */
#include "ui/shared/WrappedLines.h"
#include "tests/support/DesignNamed.h"
#include "ui/shared/FormDesign.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace pokopon {
namespace {

using Lines = std::vector<std::string>;

// The lines are those DrawText's word break gives under Wine for the same text, at the same
// number of full-width characters a line.
struct WrapCase {
    const char* name;
    std::string_view label; // the design's label, or empty for a line of five full-width characters
    std::string_view text;
    // A break may fall before the line is full: in "あいうえお。か" five characters fit, but 。 may not
    // begin a line, so お goes down with it and the lines are "あいうえ" and "お。か".
    Lines lines;
    friend void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }
};

class Wrapped : public ::testing::TestWithParam<WrapCase> {};

TEST_P(Wrapped, BreaksWhereWindowsDoes) {
    const WrapCase& c = GetParam();
    if (c.label.empty()) {
        // Five full-width characters of 19 pixels make a line of 95 pixels, in which ten
        // half-width ones are expected to fit, as in "efghij klm".
        EXPECT_EQ(WrappedLines(c.text, 5 * 19, 19), c.lines);
        // Without a label there is no design to hand to ShownCaption, so the second check is left
        // out.
        return;
    }
    const ControlDesign& label = testing::DesignNamed(c.label);
    const Lines lines = WrappedLines(c.text, label.Place.Width, label.Font.PixelSize);
    EXPECT_EQ(lines, c.lines);
    // Starting from the first line puts line feeds only between lines, with none at the end;
    // front() needs at least one line.
    std::string joined = lines.front();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        joined += "\n" + lines[i];
    }
    EXPECT_EQ(ShownCaption(label, c.text), joined);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, Wrapped, ::testing::Values(
    // Nineteen a line; 々 may not begin one, so 次 goes with it.
    WrapCase{"StartMessage", "StartMessage", testing::DesignNamed("StartMessage").Caption,
             {"　これは、モグラたたきのゲームです。", "次々と現われるモグラさんたちの胸に表示",
              "されるアルファベットを、キーボードから", "入力してください。できるだけ速く正確に",
              "入力するほど得点がアップします。それで", "はがんばってね。"}},
    // Fifteen a line.
    WrapCase{"SmallKanaGoesWithItsSyllable", "KohyoMessage", "もっとタイピングの練習をしましょう。姿勢も正しくね。",
             {"もっとタイピングの練習をしま", "しょう。姿勢も正しくね。"}},
    WrapCase{"FullStopFitsAtTheEnd", "KohyoMessage", "ありえないことが起こりました。何かの間違いではないかと思われます。",
             {"ありえないことが起こりました。", "何かの間違いではないかと思われ", "ます。"}},
    WrapCase{"OpeningBracketStaysInsideALine", "KohyoMessage", "よくできました。そろそろ「お稽古２」に進みましょう。",
             {"よくできました。そろそろ「お稽", "古２」に進みましょう。"}},
    WrapCase{"MarksAndIdeographicSpace", "KohyoMessage", "おっとぉ、これはすごい！！　天才の出現だあぁぁ・・。",
             {"おっとぉ、これはすごい！！　天", "才の出現だあぁぁ・・。"}},
    WrapCase{"ThreeLines", "KohyoMessage", "言葉がありません。ミスタッチさえなければ、人はあなたのことを神と呼ぶでしょう。",
             {"言葉がありません。ミスタッチさ", "えなければ、人はあなたのことを", "神と呼ぶでしょう。"}},
    WrapCase{"ScoreOnOneLine", "SeisekiData", "123ポイント", {"123ポイント"}},

    WrapCase{"WhereFull", "", "あいうえおかきくけこさしすせそ", {"あいうえお", "かきくけこ", "さしすせそ"}},
    WrapCase{"OpeningBracketNotAtTheEnd", "", "あいうえ「お", {"あいうえ", "「お"}},
    WrapCase{"OpeningBracketAfterAComma", "", "あいう、「えお", {"あいう、", "「えお"}},
    WrapCase{"FullStopNotAtTheStart", "", "あいうえお。か", {"あいうえ", "お。か"}},
    WrapCase{"ClosingBracketNotAtTheStart", "", "あいうえお」か", {"あいうえ", "お」か"}},
    WrapCase{"LongVowelMarkNotAtTheStart", "", "あいうえおーか", {"あいうえ", "おーか"}},
    WrapCase{"SmallTsuNotAtTheStart", "", "あいうえおっか", {"あいうえ", "おっか"}},
    WrapCase{"IdeographicSpaceNotAtTheStart", "", "あいうえお　か", {"あいうえ", "お　か"}},
    WrapCase{"ExclamationMarksTogether", "", "あいうえ！！か", {"あいう", "え！！か"}},
    WrapCase{"MiddleDotsTogether", "", "あいうえ・・か", {"あいう", "え・・か"}},
    WrapCase{"UnbreakableRunBrokenWhereFull", "", "あいうえおぁぁぁぁぁぁ", {"あいうえ", "おぁぁぁぁ", "ぁぁ"}},
    WrapCase{"DigitsKeptTogether", "", "あいう123456かき", {"あいう", "123456かき"}},
    WrapCase{"HalfWidthWordsBreakAtSpaces", "", "ab cd efghij klm", {"ab cd", "efghij klm"}},
    WrapCase{"HalfWidthWordLongerThanALine", "", "aaaaaaaaaaaaaaaa", {"aaaaaaaaaa", "aaaaaa"}},
    WrapCase{"LineFeedBreaks", "", "あい\nう\n\nえ", {"あい", "う", "", "え"}},
    WrapCase{"Empty", "", "", {""}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(WrappedLines, KeepsEveryByteOfAMalformedText) {
    // Three kinds of damage: E3 81 begins a three-byte sequence that い interrupts, FF occurs
    // nowhere in UTF-8, and the final 80 is a continuation byte with nothing before it to
    // continue.
    const std::string text = "あ\xE3\x81いう\xFFえおかきくけ\x80";
    std::string kept;
    for (const std::string& line : WrappedLines(text, 5 * 19, 19)) {
        kept += line;
    }
    // Joining the lines can give the text back exactly because it has no spaces or line feeds,
    // which are dropped where a line breaks: "ab cd efghij klm" loses the space after "cd".
    EXPECT_EQ(kept, text);
}

TEST(WrappedLines, LeavesACaptionThatDoesNotWrapAsItIs) {
    EXPECT_EQ(ShownCaption(DesignOf(Control::IntroPanel), "ただいま、モグラさんたちがご挨拶をしています。"),
              "ただいま、モグラさんたちがご挨拶をしています。");
}

} // namespace
} // namespace pokopon
