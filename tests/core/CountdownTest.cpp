/*
 * Tests the once-a-second countdown, the end of a game and the closing comment. The first tests
 * play through the opening show and then call Timer2Timer by hand, one call for each second, with
 * no clock involved. The table checks CommentFor directly, and the last test checks that
 * ShowResults passes the score and the window's character set on to the captions.
 */
#include "GameFixture.h"

#include "core/Countdown.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace pokopon::testing {
namespace {

using ::testing::ElementsAre;

TEST(Timer2Timer, CountsDownOneSecondAtATimeAndEndsTheGameAfterTheLastSecond) {
    GameFixture g(4);
    g.s.LimitTime = 10;
    g.StartAndRunShow();
    // Nine calls take the ten seconds down to 1; the tenth, below, shows 0 and ends the game in
    // the same call.
    for (int left = 9; left >= 1; --left) {
        Timer2Timer(g.s, g.w.Ops());
        EXPECT_EQ(g.w.TimeCaption, "残り時間 = " + std::to_string(left) + " 秒");
        EXPECT_EQ(g.s.Phase, PhasePlay);
    }
    // Drops the calls of the show and the first nine seconds, so that the exact list below holds
    // the last second only.
    g.w.Calls.clear();
    g.s.Points = 12;
    g.s.MissTouches = 1;
    Timer2Timer(g.s, g.w.Ops());
    // The order matters: both timers stop before the results appear. 12 hits in 10 s is the pace
    // of 36 in 30 s, which lies between the table's rows for 30 and 40 hits.
    EXPECT_THAT(g.w.Calls, ElementsAre("TimeCaption(残り時間 = 0 秒)", "Timer1(0)", "Timer2(0)",
                                       "TimeCaption(終わっちゃったよん。)", "SeisekiCaption(12ポイント)",
                                       "MisstouchCaption(1回)",
                                       "KohyoCaption(まずまずかな。でも、練習を怠ってはいけませんよ。)",
                                       "KokubanEVisible(1)"));
    EXPECT_EQ(g.s.Phase, PhaseIdle);
    EXPECT_TRUE(g.s.ReloadTime);
}

// The tenth call ends the first game and sets ReloadTime. The second game must then begin from 20
// and stand at 19 after one call, not go on from the count left by the first.
TEST(Timer2Timer, TheNextGameCountsFromItsOwnLengthAgain) {
    GameFixture g(4);
    g.s.LimitTime = 10;
    g.StartAndRunShow();
    for (int i = 0; i < 10; ++i) {
        Timer2Timer(g.s, g.w.Ops());
    }
    g.s.LimitTime = 20;
    g.StartAndRunShow();
    Timer2Timer(g.s, g.w.Ops());
    EXPECT_EQ(g.s.RestTime, 19);
}

struct CommentCase {
    int points, misses, limit, kind;
    const char* comment;
};

// Lets a failing row print its four inputs in words.
std::ostream& operator<<(std::ostream& os, const CommentCase& c) {
    return os << c.points << " hits, " << c.misses << " misses, " << c.limit << " s, set " << c.kind;
}

class CommentTable : public ::testing::TestWithParam<CommentCase> {};

TEST_P(CommentTable, PicksTheCommentForScoreMissesLengthAndSet) {
    const auto& c = GetParam();
    EXPECT_EQ(CommentFor(c.points, c.misses, c.limit, c.kind), c.comment);
}

// Many rows sit on either side of a limit. One miss in 9 hits is too many, one in 10 is not. 63
// hits with 3 misses and 64 with 4 both leave 60, yet get different comments. The set changes the
// comment in the rows with 40 hits.
INSTANTIATE_TEST_SUITE_P(
    EveryRow, CommentTable,
    ::testing::Values(
        CommentCase{0, 0, 30, 4, "もっとタイピングの練習をしましょう。姿勢も正しくね。"},
        CommentCase{9, 1, 30, 4, "ミスタッチが多すぎます。あせっちゃダメよ。"},
        CommentCase{0, 1, 30, 4, "ミスタッチが多すぎます。あせっちゃダメよ。"},
        CommentCase{10, 1, 30, 4, "もっとタイピングの練習をしましょう。姿勢も正しくね。"},
        CommentCase{10, 0, 30, 4, "ようやく慣れてきましたね。一層の努力を期待します。"},
        CommentCase{20, 0, 30, 4, "ブラインドタッチの練習をすれば、一気に飛躍します。"},
        CommentCase{30, 0, 30, 4, "まずまずかな。でも、練習を怠ってはいけませんよ。"},
        CommentCase{40, 0, 30, 0, "よくできました。そろそろ「お稽古２」に進みましょう。"},
        CommentCase{49, 0, 30, 1, "よくできました。そろそろ「お稽古３」に進みましょう。"},
        CommentCase{80, 0, 60, 2, "よくできました。そろそろ「お稽古４」に進みましょう。"},
        CommentCase{40, 0, 30, 3, "よくできました。これで「お稽古」は卒業ですね。"},
        CommentCase{40, 0, 30, 4, "なかなかのものです。おぬし、できるな。"},
        CommentCase{40, 0, 30, 6, "なかなかのものです。おぬし、できるな。"},
        CommentCase{50, 0, 30, 0, "素晴らしい！　見事です。マイスターと呼ばせてください。"},
        CommentCase{63, 3, 30, 4, "参りました。脱帽です。あなたに教えを乞いたい。"},
        CommentCase{64, 4, 30, 4, "素晴らしい！　ミスタッチをなくせば完璧です。"},
        CommentCase{80, 1, 30, 4, "おっとぉ、これはすごい！！　天才の出現だあぁぁ・・。"},
        CommentCase{74, 4, 30, 4, "感激です。ミスタッチをなくせば天才と呼ばれることでしょう。"},
        CommentCase{80, 0, 30, 4, "あなたは神ですか。これは奇跡としか言いようがありません。"},
        CommentCase{85, 2, 30, 4,
                    "言葉がありません。ミスタッチさえなければ、人はあなたのことを神と呼ぶでしょう。"},
        CommentCase{30, 0, 10, 4, "ありえないことが起こりました。何かの間違いではないかと思われます。"},
        CommentCase{900, 0, 30, 4, "ありえないことが起こりました。何かの間違いではないかと思われます。"}),
    [](const auto& info) {
        const CommentCase& c = info.param;
        // Test names must be unique and made of letters and digits, so two rows may not share all
        // four numbers.
        return std::to_string(c.points) + "Hits" + std::to_string(c.misses) + "Misses" +
               std::to_string(c.limit) + "sSet" + std::to_string(c.kind);
    });

TEST(ShowResults, ReadsTheCharacterSetWhenTheResultsAreShown) {
    GameFixture g;
    g.s.Points = 40;
    g.s.LimitTime = 30;
    g.w.CharacterSet = 3;
    ShowResults(g.s, g.w.Ops());
    EXPECT_EQ(g.w.SeisekiCaption, "40ポイント");
    EXPECT_EQ(g.w.MisstouchCaption, "0回");
    EXPECT_EQ(g.w.KohyoCaption, "よくできました。これで「お稽古」は卒業ですね。");
}

} // namespace
} // namespace pokopon::testing
