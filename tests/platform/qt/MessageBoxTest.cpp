/*
 * Checks the modal boxes that ShowException and AskYesNo open. Both block until their box is
 * closed, so each test first calls AnswerNextMessageBox, whose timer fires inside the box's own
 * event loop, copies what is shown and then closes it. Only after that does the blocked call
 * return and the test look at the copy.
 */
#include "MessageBoxAnswer.h"

#include "platform/EConvertError.h"
#include "platform/ExceptionBox.h"
#include "platform/StrToInt.h"
#include "platform/MessageBoxes.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace pokopon {
namespace {

using testing::AnswerNextMessageBox;
using testing::Click;
using testing::ShownBox;

TEST(ExceptionBox, ConversionErrorShowsCriticalBoxWithOkAndFullStop) {
    ShownBox shown;
    AnswerNextMessageBox(shown, Click(QMessageBox::Ok));
    try {
        StrToInt("abc");
        FAIL() << "accepted";
    } catch (const EConvertError& error) {
        ShowException(error);
    }
    EXPECT_EQ(shown.caption, u"pokopon");
    // The full stop is not part of the exception's message; the box adds it.
    EXPECT_EQ(shown.text, u"'abc' は整数ではありません.");
    EXPECT_EQ(shown.icon, QMessageBox::Critical);
    EXPECT_EQ(shown.buttons, QMessageBox::Ok);
}

TEST(ExceptionBox, CaptionIsTheApplicationTitleWhateverQtCallsTheApplication) {
    QCoreApplication::setApplicationName(QStringLiteral("other"));
    ShownBox shown;
    AnswerNextMessageBox(shown, Click(QMessageBox::Ok));
    ShowException(std::runtime_error("x"));
    EXPECT_EQ(shown.caption, u"pokopon");
}

TEST(ExceptionBox, ShowsTheWholeMessagePastNulCharacters) {
    // The NUL is appended as a char of its own: a literal would be cut off there when made into a
    // string, and "\02" would be read as one octal escape.
    const std::string message = std::string("'1") + '\0' + "2' は整数ではありません";
    ShownBox shown;
    AnswerNextMessageBox(shown, Click(QMessageBox::Ok));
    ShowException(EConvertError(message));
    EXPECT_EQ(shown.text, QString::fromStdString(message) + u'.');
}

// A 10,000-character entry made a box four thousand pixels tall, its OK button off the screen.
TEST(ExceptionBox, AVeryLongMessageStillFitsOnTheScreen) {
    QWidget screenOwner;
    ShownBox shown;
    int boxHeight = 0;
    // The height is taken before the click, while the box is still open and laid out for its text.
    AnswerNextMessageBox(shown, [&boxHeight](QMessageBox& box) {
        boxHeight = box.sizeHint().height();
        box.button(QMessageBox::Ok)->click();
    });
    ShowException(EConvertError("'" + std::string(10000, '7') + "' は整数ではありません"));
    // Only the two ends are compared, so the digits between them may be shortened.
    EXPECT_TRUE(shown.text.startsWith(u"'777"));
    EXPECT_TRUE(shown.text.endsWith(u"' は整数ではありません."));
    EXPECT_LT(boxHeight, 600);
}

TEST(YesNoBox, ShowsCaptionTextAndOnlyYesAndNoWithoutIcon) {
    ShownBox shown;
    AnswerNextMessageBox(shown, Click(QMessageBox::No));
    AskYesNo("お知らせ", "終わっちゃっていいの？");
    EXPECT_EQ(shown.caption, u"お知らせ");
    EXPECT_EQ(shown.text, u"終わっちゃっていいの？");
    EXPECT_EQ(shown.icon, QMessageBox::NoIcon);
    EXPECT_EQ(shown.buttons, QMessageBox::Yes | QMessageBox::No);
    // AnswerNextMessageBox sorts the texts, so this is the order of the characters and not that of
    // the buttons on the screen.
    EXPECT_EQ(shown.buttonTexts, QStringList({"いいえ(&N)", "はい(&Y)"}));
    EXPECT_EQ(shown.defaultButton, QMessageBox::Yes);
}

// Enter goes to the box itself and takes its default button, Yes. Escape and closing the window
// choose no button outright and must count as No.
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
        ShownBox shown;
        // The timer fires once, so it is set anew for each box.
        AnswerNextMessageBox(shown, c.act);
        EXPECT_EQ(AskYesNo("お知らせ", "?"), c.yes) << c.answer;
    }
}

} // namespace
} // namespace pokopon
