/*
 * Counts a game down and fills its results board. Timer2Timer takes one off RestTime at each
 * expiry, loading it from LimitTime first while ReloadTime is set. At zero it stops the game, has
 * ShowResults write the score, the misses and the verdict of CommentFor, and only then shows the
 * board.
 */
#include "Countdown.h"

#include "GameStart.h"
#include "GameState.h"
#include "WindowOps.h"

namespace pokopon {

std::string RestTimeCaption(int seconds) {
    return "残り時間 = " + std::to_string(seconds) + " 秒";
}

void Timer2Timer(GameState& s, const WindowOps& w) {
    // The first expiry of a game already gives LimitTime - 1, since StartGame has put the full
    // time in the caption.
    if (s.ReloadTime) {
        s.RestTime = s.LimitTime;
        s.ReloadTime = false;
    }
    --s.RestTime;
    w.Controls.SetCaption(Control::TimePanel, RestTimeCaption(s.RestTime));
    // Only exactly 0 ends the game, so LimitTime must be at least 1.
    if (s.RestTime != 0) {
        return;
    }
    StopGame(s, w, "終わっちゃったよん。");
    ShowResults(s, w);
    w.Controls.SetVisible(Control::KokubanE, true);
}

void ShowResults(GameState& s, const WindowOps& w) {
    w.Controls.SetCaption(Control::SeisekiData, std::to_string(s.Points) + "ポイント");
    w.Controls.SetCaption(Control::MisstouchData, std::to_string(s.MissTouches) + "回");
    w.Controls.SetCaption(Control::KohyoMessage,
                          CommentFor(s.Points, s.MissTouches, s.LimitTime, w.Settings.CharacterSetIndex()));
}

std::string CommentFor(int points, int missTouches, int limitTime, int kind) {
    // Misses above a tenth of the points skip the grading. Past this test a score of 0 or more
    // keeps q from being negative: 60 points with 3 misses in 60 seconds give 171 / 60 = 2.
    // limitTime must not be 0.
    if (missTouches * 10 > points) {
        return "ミスタッチが多すぎます。あせっちゃダメよ。";
    }
    // Three times the net hits per second.
    const int q = ((points - missTouches) * 3) / limitTime;
    // With 100 points, 4 misses are few (80 < 100) and 5 are not.
    const bool fewMisses = missTouches * 20 < points;
    switch (q) {
    case 0:
        return "もっとタイピングの練習をしましょう。姿勢も正しくね。";
    case 1:
        return "ようやく慣れてきましたね。一層の努力を期待します。";
    case 2:
        return "ブラインドタッチの練習をすれば、一気に飛躍します。";
    case 3:
        return "まずまずかな。でも、練習を怠ってはいけませんよ。";
    case 4:
        switch (kind) {
        case 0:
            return "よくできました。そろそろ「お稽古２」に進みましょう。";
        case 1:
            return "よくできました。そろそろ「お稽古３」に進みましょう。";
        case 2:
            return "よくできました。そろそろ「お稽古４」に進みましょう。";
        case 3:
            return "よくできました。これで「お稽古」は卒業ですね。";
        default:
            return "なかなかのものです。おぬし、できるな。";
        }
    case 5:
        return "素晴らしい！　見事です。マイスターと呼ばせてください。";
    case 6:
        return fewMisses ? "参りました。脱帽です。あなたに教えを乞いたい。"
                         : "素晴らしい！　ミスタッチをなくせば完璧です。";
    case 7:
        return fewMisses ? "おっとぉ、これはすごい！！　天才の出現だあぁぁ・・。"
                         : "感激です。ミスタッチをなくせば天才と呼ばれることでしょう。";
    case 8:
        return missTouches != 0
                   ? "言葉がありません。ミスタッチさえなければ、人はあなたのことを神と呼ぶでしょう。"
                   : "あなたは神ですか。これは奇跡としか言いようがありません。";
    default:
        return "ありえないことが起こりました。何かの間違いではないかと思われます。";
    }
}

} // namespace pokopon
