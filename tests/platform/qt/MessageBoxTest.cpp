/*
 * Checks the error box and the yes/no question as Qt really shows them. Both calls block in the
 * box's own event loop, so each test first queues an answer with AnswerNextMessageBox and then
 * makes the call. The queued function runs inside that loop, copies what the box shows into a
 * ShownBox and closes the box. Only then does the call return and the test compare the copy, which
 * must therefore outlive the call.
 */
#include "MessageBoxAnswer.h"

#include "platform/EConvertError.h"
#include "platform/ExceptionBox.h"
#include "platform/MessageBoxes.h"
#include "platform/StrToInt.h"
#include "tests/platform/ErrorBoxTexts.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace pokopon {
namespace {

using testing::AnswerNextMessageBox;
using testing::Click;
using testing::ShownBox;

// The message of the error has no full stop of its own; the one expected in the text is added on
// the way to the box.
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
    EXPECT_EQ(shown.text, u"'abc' は整数ではありません.");
    EXPECT_EQ(shown.icon, QMessageBox::Critical);
    EXPECT_EQ(shown.buttons, QMessageBox::Ok);
}

// The application name is global to the process and stays "other" for the tests that run after
// this one.
TEST(ExceptionBox, CaptionIsTheApplicationTitleWhateverQtCallsTheApplication) {
    QCoreApplication::setApplicationName(QStringLiteral("other"));
    ShownBox shown;
    AnswerNextMessageBox(shown, Click(QMessageBox::Ok));
    ShowException(std::runtime_error("x"));
    EXPECT_EQ(shown.caption, u"pokopon");
}

TEST(ExceptionBox, ShowsTheWholeMessagePastNulCharacters) {
    // Joined from pieces because a single literal turned into a std::string would end at its first
    // NUL.
    const std::string message = std::string("'1") + '\0' + "2' は整数ではありません";
    ShownBox shown;
    AnswerNextMessageBox(shown, Click(QMessageBox::Ok));
    ShowException(EConvertError(message));
    EXPECT_EQ(shown.text, QString::fromStdString(message) + u'.');
}

// However long the text, the box stays on the screen's available area, OK button and all, and no
// line of it is wider than the box's label, which would cut a word wider than itself at its edge and
// wrap a wider line again, taller than the box was meant to be: a long number is broken into lines,
// and lines beyond what the area holds give way to "…" between the text's ends. Prose that the area
// holds shows whole.
TEST(ErrorBox, StaysWithinTheAvailableAreaWhateverItsText) {
    for (const auto& c : testing::ErrorBoxTexts()) {
        SCOPED_TRACE(c.Name);
        QRect place;
        QRect area;
        QStringList tooWide;
        ShownBox shown;
        // Geometry and label are read here, while the box is still open and laid out, and before
        // the click that ends it.
        AnswerNextMessageBox(shown, [&](QMessageBox& box) {
            place = box.frameGeometry();
            area = box.screen()->availableGeometry();
            // This is the object name Qt itself gives the label that holds a message box's text.
            const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            if (label == nullptr) {
                // A failure is only recorded, without leaving the function: the click below must
                // still run, or the box would stay open and ShowErrorBox would not return.
                ADD_FAILURE() << "no label in the box";
            } else {
                const QFontMetrics metrics(label->font());
                // The label's text already carries the line breaks put in to fit it, so each piece
                // is one line as meant to be shown.
                for (const QString& line : label->text().split(u'\n')) {
                    if (metrics.horizontalAdvance(line) > label->contentsRect().width()) {
                        tooWide << line;
                    }
                }
            }
            box.button(QMessageBox::Ok)->click();
        });
        ShowErrorBox(c.Text);
        EXPECT_TRUE(area.contains(place))
            << place.width() << "x" << place.height() << " on " << area.width() << "x" << area.height();
        EXPECT_TRUE(tooWide.isEmpty()) << tooWide.join(u'\n').toStdString();
        EXPECT_TRUE(shown.text.startsWith(QString::fromStdString(c.Start)));
        EXPECT_TRUE(shown.text.endsWith(QString::fromStdString(c.End)));
        EXPECT_EQ(shown.text.contains(u"…"), c.Cut);
        // Text shown whole may differ from the original only in spaces turned into line breaks: "a
        // b\nc" must read "a b c" again. The replacement works on a copy, as replace changes the
        // string in place.
        if (!c.Cut) {
            EXPECT_EQ(QString(shown.text).replace(u'\n', u' '), QString::fromStdString(c.Text));
        }
    }
}

TEST(YesNoBox, ShowsCaptionTextAndOnlyYesAndNoWithoutIcon) {
    ShownBox shown;
    AnswerNextMessageBox(shown, Click(QMessageBox::No));
    AskYesNo("お知らせ", "終わっちゃっていいの？");
    EXPECT_EQ(shown.caption, u"お知らせ");
    EXPECT_EQ(shown.text, u"終わっちゃっていいの？");
    EXPECT_EQ(shown.icon, QMessageBox::NoIcon);
    EXPECT_EQ(shown.buttons, QMessageBox::Yes | QMessageBox::No);
    // AnswerNextMessageBox sorts the texts, so this is code point order, い before は, and says
    // nothing of the order on screen.
    EXPECT_EQ(shown.buttonTexts, QStringList({"いいえ(&N)", "はい(&Y)"}));
    EXPECT_EQ(shown.defaultButton, QMessageBox::Yes);
}

// Besides the clicks, Enter must take the default button, Yes, while Escape and closing the window
// must both count as No.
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
        // A queued answer serves one box only, so every case queues its own.
        AnswerNextMessageBox(shown, c.act);
        EXPECT_EQ(AskYesNo("お知らせ", "?"), c.yes) << c.answer;
    }
}

} // namespace
} // namespace pokopon
