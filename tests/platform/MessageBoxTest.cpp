/*
 * Opens the real message boxes and answers them from the test. AnswerNextMessageBox has to come
 * before the call that opens the box, since the checks run straight after that call and read what
 * ShownBox recorded. The exception cases check caption, text, icon and buttons. The yes/no cases
 * also check how each way of closing the box maps to the returned bool.
 */
#include "MessageBoxAnswer.h"

#include "platform/EConvertError.h"
#include "platform/ExceptionBox.h"
#include "platform/StrToInt.h"
#include "platform/YesNoBox.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace pokopon {
namespace {

using testing::AnswerNextMessageBox;
using testing::Click;
using testing::ShownBox;

class ExceptionBoxTest : public ::testing::Test {
  protected:
    // The application name is global to the process, so each test sets it again; otherwise the
    // "other" of CaptionFollowsApplicationName would leak into later ones.
    void SetUp() override { QCoreApplication::setApplicationName(QStringLiteral("pokopon")); }
};

TEST_F(ExceptionBoxTest, ConversionErrorShowsCriticalBoxWithOkAndFullStop) {
    ShownBox shown;
    AnswerNextMessageBox(shown, Click(QMessageBox::Ok));
    try {
        StrToInt(QStringLiteral("abc"));
        FAIL() << "accepted";
    } catch (const EConvertError& error) {
        ShowException(error);
    }
    EXPECT_EQ(shown.caption, u"pokopon");
    EXPECT_EQ(shown.text, u"'abc' は整数ではありません.");
    EXPECT_EQ(shown.icon, QMessageBox::Critical);
    EXPECT_EQ(shown.buttons, QMessageBox::Ok);
}

TEST_F(ExceptionBoxTest, CaptionFollowsApplicationName) {
    QCoreApplication::setApplicationName(QStringLiteral("other"));
    ShownBox shown;
    AnswerNextMessageBox(shown, Click(QMessageBox::Ok));
    ShowException(std::runtime_error("x"));
    EXPECT_EQ(shown.caption, u"other");
}

// A full stop is added only when the last character's code is above that of '.', 0x2E: ',' (0x2C)
// and '-' (0x2D) stay bare, '/' (0x2F) gets one, and an empty message stays empty.
TEST_F(ExceptionBoxTest, FullStopOnlyAfterCharactersAboveFullStop) {
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"Done.", "Done."},
        {"Stop!", "Stop!"},
        {"a-", "a-"},
        {"a,", "a,"},
        {"Why?", "Why?."},
        {"x/", "x/."},
        {"0", "0."},
        {"", ""},
        {"終わり", "終わり."},
        {"全角。", "全角。."},
        {"emoji\xF0\x9F\x90\xAD", "emoji\xF0\x9F\x90\xAD."},
    };
    for (const auto& c : cases) {
        ShownBox shown;
        AnswerNextMessageBox(shown, Click(QMessageBox::Ok));
        ShowException(std::runtime_error(c.message));
        EXPECT_EQ(shown.text, QString::fromUtf8(c.shown)) << c.message;
    }
}

TEST_F(ExceptionBoxTest, ShowsTheWholeMessagePastNulCharacters) {
    const QString message = QStringLiteral("'1") + QChar(u'\0') + QStringLiteral("2' は整数ではありません");
    ShownBox shown;
    AnswerNextMessageBox(shown, Click(QMessageBox::Ok));
    ShowException(EConvertError(message));
    EXPECT_EQ(shown.text, message + u'.');
}

TEST(YesNoBox, ShowsCaptionTextAndOnlyYesAndNoWithoutIcon) {
    ShownBox shown;
    AnswerNextMessageBox(shown, Click(QMessageBox::No));
    AskYesNo(QStringLiteral("お知らせ"), QStringLiteral("終わっちゃっていいの？"));
    EXPECT_EQ(shown.caption, u"お知らせ");
    EXPECT_EQ(shown.text, u"終わっちゃっていいの？");
    EXPECT_EQ(shown.icon, QMessageBox::NoIcon);
    // Equality of the whole flag set also rules out any further button.
    EXPECT_EQ(shown.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(shown.buttonTexts, QStringList({"いいえ(&N)", "はい(&Y)"}));
    EXPECT_EQ(shown.defaultButton, QMessageBox::Yes);
}

// Enter chooses the default button, Yes, while Escape and closing the window count as No, so
// leaving without an answer does not confirm.
TEST(YesNoBox, ReturnsWhetherYesWasChosen) {
    const struct {
        const char* answer;
        std::function<void(QMessageBox&)> act;
        bool yes;
    } cases[] = {
        {"Yes clicked", Click(QMessageBox::Yes), true},
        {"No clicked", Click(QMessageBox::No), false},
        {"Enter", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, true},
        {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, false},
        {"closed", [](QMessageBox& box) { box.close(); }, false},
    };
    for (const auto& c : cases) {
        // A new ShownBox per case keeps the previous record from passing for this one.
        ShownBox shown;
        AnswerNextMessageBox(shown, c.act);
        EXPECT_EQ(AskYesNo(QStringLiteral("お知らせ"), QStringLiteral("?")), c.yes) << c.answer;
    }
}

} // namespace
} // namespace pokopon
