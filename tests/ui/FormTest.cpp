/*
 * Drives the shown window of the game with Qt events and direct calls, and checks its layout,
 * settings panel, tab order, colours, fonts, menus and closing questions. Each test builds its own
 * ShownForm, whose `ui` holds the widgets, `s` the game's state and `form` the window. A settings
 * test opens the panel, changes edits or radio items, confirms or cancels, and then compares `s`
 * with what the widgets show. Where a message box may come up, its answer is arranged before the
 * action that raises it. Loaded libraries and the clipboard outlive a test, and the sound library
 * test allows for that.
 */
#include "FormFixture.h"
#include "platform/qt/FontFallbacks.h"
#include "tests/support/LoadedLibraries.h"
#include "ui/shared/FormDesign.h"

#include <QClipboard>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace pokopon::testing {

namespace {

// Taken before main, before any test could load them.
const bool SoundLibraryAtStart = AnySoundLibraryLoaded();

// The positions expected here hold for a client area of 1000 by 700, so the test stops at once if
// the size differs. The margins come out as a tenth of each side, 100 and 70. Both boards share
// one place, (284, 164), of which the start board alone is visible at first; the pixel read at x =
// 100 lies left of it.
TEST(FormShow, LaysTheWindowOutForItsClientArea) {
    ShownForm f;
    ASSERT_EQ(f.ui.ClientArea->size(), QSize(1000, 700));
    EXPECT_EQ(f.form.Logic().Ops().Field.FieldWidth(), 1000);
    EXPECT_EQ(f.form.Logic().Ops().Field.FieldHeight(), 700);
    EXPECT_EQ(f.ui.DispImage->geometry(), QRect(0, 0, 1000, 700));
    EXPECT_EQ(f.ui.SetteiPanel->pos(), QPoint(284, 96));
    EXPECT_EQ(f.ui.KokubanS->pos(), QPoint(284, 164));
    EXPECT_EQ(f.ui.KokubanE->pos(), QPoint(284, 164));
    EXPECT_EQ(f.ui.IntroPanel->pos(), QPoint(252, 630));
    EXPECT_EQ(f.s.MarginX, 100);
    EXPECT_EQ(f.s.MarginY, 70);
    EXPECT_FALSE(f.ui.SetteiPanel->isVisible());
    EXPECT_FALSE(f.ui.IntroPanel->isVisible());
    EXPECT_FALSE(f.ui.KokubanE->isVisible());
    EXPECT_FALSE(f.ui.GrImage->isVisible());
    EXPECT_TRUE(f.ui.KokubanS->isVisible());
    EXPECT_EQ(f.ui.PokCountEdit->text(), "8");
    EXPECT_EQ(f.ui.LimitTimeEdit->text(), "30");
    EXPECT_EQ(f.form.CharacterSetIndex(), 4);
    EXPECT_EQ(f.form.windowTitle(), "ぽこぽん");
    EXPECT_TRUE(f.MenusEnabled());
    // The empty playfield is on the screen, beside the start board.
    EXPECT_EQ(FromPixel(f.form.ShownPlayfield().pixel(100, 350)), f.s.BackColor);
}

// One row of the settings table: the two texts put into the edits and what should come of them.
// `name` becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct EntryCase {
    const char* name;
    const char* count;
    const char* time;
    bool accepted;
    // A refused row repeats the starting values, 8 and 30, because a refusal must leave both
    // settings alone, even if just one of the two texts is bad.
    int pokCount, limitTime; // the settings afterwards

    // GoogleTest finds this friend through the argument's type and uses it in failure messages;
    // without it the row would be printed as raw bytes.
    friend void PrintTo(const EntryCase& c, std::ostream* os) {
        *os << "count \"" << c.count << "\", time \"" << c.time << '"';
    }
};

class SettingsEntry : public ::testing::TestWithParam<EntryCase> {};

// Confirming has two outcomes here. An accepted pair is stored, the panel closes and the menus
// come back. A pair out of range, such as 13 and 30, stores nothing and leaves the panel open with
// the menus off. No answer to an error box is arranged, so rows whose text cannot be converted
// belong in SettingsConversionError instead.
TEST_P(SettingsEntry, AcceptsOnlyCountsAndTimesInRange) {
    const EntryCase& c = GetParam();
    ShownForm f;
    f.OpenSettings();
    f.Confirm(c.count, c.time);
    EXPECT_EQ(f.s.PokCount, c.pokCount);
    EXPECT_EQ(f.s.LimitTime, c.limitTime);
    EXPECT_EQ(f.ui.SetteiPanel->isVisible(), !c.accepted);
    EXPECT_EQ(f.MenusEnabled(), c.accepted);
    if (!c.accepted) {
        // Both edits go back to what they held when the panel was opened.
        EXPECT_EQ(f.ui.PokCountEdit->text(), "8");
        EXPECT_EQ(f.ui.LimitTimeEdit->text(), "30");
    }
}

// The rows stand on both sides of each limit: 3 and 13 are refused where 4 and 12 pass, 9 and 61
// where 10 and 60 pass. Texts are converted before the range is checked: "  +5" gives 5 and "$1E"
// gives 1 * 16 + 14 = 30, both accepted, while "0x0A" gives a good count of 10 but "-0" gives 0
// seconds, below the least of 10.
INSTANTIATE_TEST_SUITE_P(Table, SettingsEntry,
                         ::testing::Values(EntryCase{"TooFewMoles", "3", "30", false, 8, 30},
                                           EntryCase{"TooManyMoles", "13", "30", false, 8, 30},
                                           EntryCase{"TooShort", "8", "9", false, 8, 30},
                                           EntryCase{"TooLong", "8", "61", false, 8, 30},
                                           EntryCase{"Least", "4", "10", true, 4, 10},
                                           EntryCase{"Most", "12", "60", true, 12, 60},
                                           // the time is not read when the count is out of range
                                           EntryCase{"TimeNotReadAfterABadCount", "3", "abc", false, 8, 30},
                                           EntryCase{"BlanksSignAndHexadecimal", "  +5", "$1E", true, 5, 30},
                                           EntryCase{"MinusZeroSeconds", "0x0A", "-0", false, 8, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

// `count` is a string_view with a length of its own because some rows contain a NUL, at which a
// plain C string would end.
struct ConversionCase {
    const char* name;
    std::string_view count;

    friend void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.name; }
    // Passing the size keeps what follows a NUL: the row NulInside becomes three characters, not
    // the single "1".
    [[nodiscard]] QString Count() const { return QString::fromUtf8(count.data(), static_cast<qsizetype>(count.size())); }
};

class SettingsConversionError : public ::testing::TestWithParam<ConversionCase> {};

// A text that is no integer takes another way than a number out of range: a box names the text,
// and the edits keep what was typed instead of going back to 8 and 30. The answer is arranged
// before Confirm because the box must already have been seen when Confirm returns. The time is a
// good 30, so the count alone causes the error.
TEST_P(SettingsConversionError, ShowsTheErrorBoxAndChangesNothing) {
    ShownForm f;
    f.OpenSettings();
    BoxAnswer box;
    AnswerNextBox(box, QMessageBox::Ok);
    f.Confirm(GetParam().Count(), "30");
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.caption, "pokopon");
    EXPECT_EQ(box.text, QString("'%1' は整数ではありません.").arg(GetParam().Count()));
    EXPECT_TRUE(f.ui.SetteiPanel->isVisible());
    EXPECT_EQ(f.ui.PokCountEdit->text(), GetParam().Count()) << "the edits are not reset";
    EXPECT_EQ(f.s.PokCount, 8);
    EXPECT_TRUE(f.MenusDisabled());
}

// The literal "1\0" "2" is in two pieces on purpose: written as one, \02 would be read as a single
// octal escape. The lengths 3, 2 and 1 count the NUL but not the terminator that the compiler
// adds.
INSTANTIATE_TEST_SUITE_P(Table, SettingsConversionError,
                         ::testing::Values(ConversionCase{"Empty", ""}, ConversionCase{"TrailingBlank", "8 "},
                                           ConversionCase{"FullWidthDigit", "８"},
                                           ConversionCase{"Letters", "abc"},
                                           ConversionCase{"BeyondThirtyTwoBits", "99999999999"},
                                           ConversionCase{"Exponent", "1e1"},
                                           ConversionCase{"TwoSigns", "--5"},
                                           // the edit's whole text: a NUL does not end it
                                           ConversionCase{"NulInside", std::string_view("1\0" "2", 3)},
                                           ConversionCase{"NulAfter", std::string_view("8\0", 2)},
                                           ConversionCase{"NulAlone", std::string_view("\0", 1)}),
                         [](const auto& info) { return std::string(info.param.name); });

// The ways a player puts a text into an edit other than by typing it.
void Paste(QLineEdit& edit, const QString& text) {
    // The clipboard belongs to the whole application, so each paste replaces what an earlier one
    // left there. The text then goes in through Ctrl+V, the edit's own key handling, and replaces
    // a selection if there is one.
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
}

// Sends the finished text with no composition before it, so the edit receives it as one commit and
// no key press is involved.
void CommitFromInputMethod(QLineEdit& edit, const QString& text) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QCoreApplication::sendEvent(&edit, &commit);
}

// Qt takes a drop only where the drag has entered.
void DropAtTheEnd(QLineEdit& edit, const QString& text) {
    // Both events hold a pointer to this data, not a copy. It may live on the stack because
    // sendEvent returns only after the event has been handled.
    QMimeData data;
    data.setText(text);
    // Two pixels inside the right edge is past the end of a short text, so the drop lands behind
    // it: "0" dropped on "1" gives "10".
    const QPoint end(edit.width() - 2, edit.height() / 2);
    QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&edit, &enter);
    QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&edit, &drop);
}

// A row starts from `before` with the cursor at `cursor`, puts `text` in through `putIn`, and
// expects `after`. The function pointer lets one test body serve pasting, input method and
// dropping. For example "15" with the cursor at 1 and "2\r3" pasted becomes "125": the 3 after the
// break is dropped.
struct PutInCase {
    const char* name;
    void (*putIn)(QLineEdit&, const QString&);
    const char* before;
    int cursor;
    const char* text;
    const char* after;
    friend void PrintTo(const PutInCase& c, std::ostream* os) { *os << c.name; }
};

class EditPutIn : public ::testing::TestWithParam<PutInCase> {};

// As an edit on Windows: the first line of what is put in, where the cursor is.
TEST_P(EditPutIn, KeepsTheFirstLineOfWhatIsPutIn) {
    const PutInCase& c = GetParam();
    ShownForm f;
    f.OpenSettings();
    QLineEdit& edit = *f.ui.PokCountEdit;
    edit.setFocus();
    edit.setText(QString::fromUtf8(c.before));
    // This has to follow setText, which moves the cursor to the end of the new text.
    edit.setCursorPosition(c.cursor);
    c.putIn(edit, QString::fromUtf8(c.text));
    EXPECT_EQ(edit.text(), QString::fromUtf8(c.after));
}

// The rows cover the breaks \n, \r\n and \r. With the break first, the first line is empty and "8"
// stays as it was. The edit takes the full-width ３ without complaint; such a digit is refused
// later, when the settings are confirmed.
INSTANTIATE_TEST_SUITE_P(
    Table, EditPutIn,
    ::testing::Values(PutInCase{"PastedTwoLines", Paste, "", 0, "12\n13", "12"},
                      PutInCase{"PastedOneLine", Paste, "1", 1, "45", "145"},
                      PutInCase{"PastedBeforeWhatIsThere", Paste, "5", 0, "12\r\n13", "125"},
                      PutInCase{"PastedBetweenWhatIsThere", Paste, "15", 1, "2\r3", "125"},
                      PutInCase{"PastedBreakFirst", Paste, "8", 1, "\n12", "8"},
                      PutInCase{"FromAnInputMethod", CommitFromInputMethod, "", 0, "３\n0", "３"},
                      PutInCase{"Dropped", DropAtTheEnd, "1", 1, "0\n", "10"}),
    [](const auto& info) { return std::string(info.param.name); });

// The player's case: a count pasted with the next line after it is taken, as on Windows.
TEST(Settings, APastedCountIsTakenWithoutTheLineAfterIt) {
    ShownForm f;
    f.OpenSettings();
    f.ui.PokCountEdit->setFocus();
    // With the old "8" selected the paste replaces it; without the selection, 12 would be added to
    // the 8 instead of becoming the count.
    f.ui.PokCountEdit->selectAll();
    Paste(*f.ui.PokCountEdit, "12\n13");
    // No box is expected. The answer is arranged all the same, so that a box that does come up is
    // closed and its text shown in the failure.
    BoxAnswer box;
    AnswerNextBox(box, QMessageBox::Ok);
    QTest::mouseClick(f.ui.SetteiButton, Qt::LeftButton);
    EXPECT_FALSE(box.seen) << box.text.toStdString();
    EXPECT_EQ(f.s.PokCount, 12);
    EXPECT_FALSE(f.ui.SetteiPanel->isVisible());
}

// Checking a radio item is provisional. After item 0 is checked and cancelled, the index is 4
// again and CharCount still 21; after item 6 is checked and confirmed, CharCount becomes 36.
TEST(Settings, CancelRestoresTheCharacterSetAndConfirmTakesIt) {
    ShownForm f;
    f.OpenSettings();
    f.ui.RadioItems[0]->setChecked(true);
    QTest::mouseClick(f.ui.CancelButton, Qt::LeftButton);
    EXPECT_EQ(f.form.CharacterSetIndex(), 4);
    EXPECT_EQ(f.s.CharCount, 21);
    EXPECT_TRUE(f.MenusEnabled());

    f.OpenSettings();
    f.ui.RadioItems[6]->setChecked(true);
    f.Confirm("8", "30");
    EXPECT_EQ(f.s.CharCount, 36);
    EXPECT_EQ(f.form.CharacterSetIndex(), 6);
}

TEST(Settings, ThePanelHidesTheStartBoardBehindIt) {
    ShownForm f;
    f.OpenSettings();
    ASSERT_TRUE(f.ui.KokubanS->isVisible());
    const QImage shot = f.ui.ClientArea->grab().toImage();
    // A spot of the panel with no control on it, where the board lies underneath.
    const QPoint spot = f.ui.SetteiPanel->pos() + QPoint(20, 120);
    // The spot is (284 + 20, 96 + 120) = (304, 216), inside a board that starts at (284, 164).
    // Were it outside, the colour check below could pass without the panel hiding anything.
    ASSERT_TRUE(f.ui.KokubanS->geometry().contains(spot));
    EXPECT_NE(shot.pixelColor(spot), QColor(0x80, 0, 0));
}

// The panel is never opened or confirmed here: SoundsOn follows the check box directly, unlike the
// count, the time and the character set, which wait for the confirm button.
TEST(Settings, TheSqueakBoxIsReadWhenASoundWouldPlay) {
    ShownForm f;
    EXPECT_FALSE(f.form.SoundsOn());
    f.ui.SakebiCheckBox->setChecked(true);
    EXPECT_TRUE(f.form.SoundsOn());
}

// A loaded library is a fact of the whole process, so three cases are told apart: loaded before
// main is a failure, loaded by an earlier test makes this one skip, and not loaded lets it go on.
TEST(Settings, TickingTheSqueakBoxOpensTheSpeakerAndNothingBeforeLoadsIt) {
    ASSERT_FALSE(SoundLibraryAtStart) << "linked into the game";
    if (AnySoundLibraryLoaded()) {
        GTEST_SKIP()
            << "an earlier test in this process has loaded a sound library; run alone, as CTest does";
    }
    ShownForm f;
    f.OpenSettings();
    // Time for a device thread, had the form started one, to load its libraries.
    WaitFor([] { return false; }, 200);
    ASSERT_FALSE(AnySoundLibraryLoaded()) << "loaded while the sounds were off";

    // A real click needs the panel open, hence OpenSettings above. The library may be loaded after
    // the click has returned, so the check below waits for up to 5000 ms.
    QTest::mouseClick(f.ui.SakebiCheckBox, Qt::LeftButton);
    ASSERT_TRUE(f.ui.SakebiCheckBox->isChecked());
    EXPECT_TRUE(WaitFor([] { return IsLoaded(PulseAudioFile); }, 5000)) << "the sound server is tried first";
}

// Gives the focused widget's object name, so that a failure names the widget instead of printing a
// pointer. Having no focus at all gives "nothing" and not a crash.
std::string FocusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus == nullptr ? "nothing" : focus->objectName().toStdString();
}

// The panel's keyboard order with each item of the radio group checked as the handlers check it:
// the group is one stop, on that item, and the window itself is none.
class SettingsTabOrder : public ::testing::TestWithParam<int> {};

// With six stops, the first loop presses Tab 13 times: two full rounds and one more, ending on
// SetteiButton. The second loop goes back from there: its first step expects index (12 - 1) % 6 =
// 5, the SakebiCheckBox, and its twelfth index 0 again. Form1 holds the focus at the start but is
// not in the list, so landing on it while wrapping around fails the test.
TEST_P(SettingsTabOrder, TabWalksEveryStopOnceAndWrapsAround) {
    ShownForm f;
    f.OpenSettings();
    f.form.SetItemIndex(GetParam());
    const std::vector<std::string> stops = {"SetteiButton",  "PokCountEdit",
                                            "LimitTimeEdit", "RadioItem" + std::to_string(GetParam()),
                                            "CancelButton",  "SakebiCheckBox"};
    ASSERT_EQ(FocusName(), "Form1");
    for (std::size_t step = 0; step < 2 * stops.size() + 1; ++step) {
        // The key goes to whichever widget has the focus now, as a real key press would, so each
        // step depends on the one before.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(FocusName(), stops[step % stops.size()]) << "Tab " << step + 1;
    }
    for (std::size_t step = 1; step <= 2 * stops.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(FocusName(), stops[(2 * stops.size() - step) % stops.size()]) << "Shift+Tab " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(CheckedItem, SettingsTabOrder, ::testing::Values(4, 0, 6),
                         [](const auto& info) { return "RadioItem" + std::to_string(info.param); });

// The focus stays where it was when the panel opens; Enter on a focused button presses it, as
// Space does, here as on Windows.
TEST(SettingsKeys, EnterPressesTheFocusedButtonAndOpeningMovesNoFocus) {
    ShownForm f;
    f.OpenSettings();
    EXPECT_EQ(FocusName(), "Form1") << "opening the panel moved the focus";
    f.ui.CancelButton->setFocus();
    QTest::keyClick(f.ui.CancelButton, Qt::Key_Return);
    EXPECT_FALSE(f.ui.SetteiPanel->isVisible()) << "Enter did not press キャンセル";
    EXPECT_TRUE(f.MenusEnabled());

    f.OpenSettings();
    f.ui.PokCountEdit->setText(QStringLiteral("5"));
    f.ui.SetteiButton->setFocus();
    // Key_Enter is the keypad's key and Key_Return the main one; the two halves of the test use
    // one each, so both are tried.
    QTest::keyClick(f.ui.SetteiButton, Qt::Key_Enter);
    EXPECT_FALSE(f.ui.SetteiPanel->isVisible()) << "Enter did not press これでいいよ";
    EXPECT_EQ(f.s.PokCount, 5);
}

// The stop has to follow the checked item, not the item last focused. The Down key moves focus and
// check together from 4 to 5, so leaving and coming back finds 5; after the cancel the two differ,
// and Tab from the time edit must reach 4.
TEST(SettingsTabOrder, TheGroupsStopFollowsTheCheckedItemAfterTheFocusHasBeenInIt) {
    ShownForm f;
    f.OpenSettings();
    f.ui.RadioItems[4]->setFocus();
    QTest::keyClick(f.ui.RadioItems[4], Qt::Key_Down);
    ASSERT_EQ(FocusName(), "RadioItem5");
    ASSERT_TRUE(f.ui.RadioItems[5]->isChecked()) << "the arrow keys choose as they move";
    QTest::keyClick(f.ui.RadioItems[5], Qt::Key_Tab);
    EXPECT_EQ(FocusName(), "CancelButton");
    QTest::keyClick(f.ui.CancelButton, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FocusName(), "RadioItem5");

    // Cancelling checks item 4 again: the next visit lands there, not where the focus last was.
    QTest::mouseClick(f.ui.CancelButton, Qt::LeftButton);
    f.OpenSettings();
    f.ui.LimitTimeEdit->setFocus();
    QTest::keyClick(f.ui.LimitTimeEdit, Qt::Key_Tab);
    EXPECT_EQ(FocusName(), "RadioItem4");
}

// Alt+C has two meanings: cancel while the panel is open, open the settings while it is closed.
// The keys are sent to an edit that has the focus, so they must work from there without being
// taken as text. The panel's change is waited for and not assumed to be complete when keyClick
// returns.
TEST(SettingsKeys, AltCCancelsAndAltYConfirmsWhileTheMenusAreDisabled) {
    ShownForm f;
    f.OpenSettings();
    f.ui.PokCountEdit->setFocus();
    f.ui.PokCountEdit->setText("5");
    f.ui.RadioItems[0]->setChecked(true);
    QTest::keyClick(f.ui.PokCountEdit, Qt::Key_C, Qt::AltModifier);
    ASSERT_TRUE(WaitFor([&] { return !f.ui.SetteiPanel->isVisible(); }, 2000)) << "Alt+C cancels";
    EXPECT_EQ(f.ui.PokCountEdit->text(), "8");
    EXPECT_EQ(f.form.CharacterSetIndex(), 4);
    EXPECT_EQ(f.s.PokCount, 8);
    EXPECT_TRUE(f.MenusEnabled());

    // Outside the panel Alt+C is the settings menu's again.
    QTest::keyClick(&f.form, Qt::Key_C, Qt::AltModifier);
    ASSERT_TRUE(WaitFor([&] { return f.ui.SetteiPanel->isVisible(); }, 2000)) << "Alt+C opens the settings";
    EXPECT_TRUE(f.MenusDisabled());

    f.ui.LimitTimeEdit->setFocus();
    f.ui.LimitTimeEdit->setText("45");
    QTest::keyClick(f.ui.LimitTimeEdit, Qt::Key_Y, Qt::AltModifier);
    ASSERT_TRUE(WaitFor([&] { return !f.ui.SetteiPanel->isVisible(); }, 2000)) << "Alt+Y confirms";
    EXPECT_EQ(f.s.LimitTime, 45);
    EXPECT_TRUE(f.MenusEnabled());
}

// One pixel of exactly this colour is enough. Smoothed text has blended edges, but strokes that
// cover a pixel fully keep the pure colour. An image without pixels holds no colour.
bool Holds(const QImage& image, TColor color) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (FromPixel(image.pixel(x, y)) == color) {
                return true;
            }
        }
    }
    return false;
}

// Each board, banner and label as the screen shows it: a panel filled with its design's colour,
// the text in its design's colour. The system colours are the desktop's.
TEST(FormColours, EveryPanelAndCaptionShowsTheColoursOfItsDesign) {
    ShownForm f;
    // KokubanE, SetteiPanel and IntroPanel are hidden when the form first shows, so the panels are
    // shown before any picture is taken.
    for (QWidget* panel : {f.ui.KokubanS, f.ui.KokubanE, f.ui.SetteiPanel, f.ui.TimePanel, f.ui.IntroPanel}) {
        panel->show();
    }
    for (const ControlDesign& design : ControlDesigns()) {
        if (design.Kind != ControlKind::Panel && design.Kind != ControlKind::Label) {
            continue;
        }
        // The widget is found by the design's name, and findChild gives null for a name no child
        // has: the names in the designs and the object names must stay the same.
        const QImage shot =
            f.ui.ClientArea->findChild<QWidget*>(QString::fromUtf8(design.Name))->grab().toImage();
        if (design.Kind == ControlKind::Panel && !IsSystemColor(ShownColor(design))) {
            // Inside the frame, clear of the caption.
            EXPECT_EQ(FromPixel(shot.pixel(4, 4)), ShownColor(design)) << design.Name;
        }
        if (!design.Caption.empty() && !IsSystemColor(design.FontColor)) {
            EXPECT_TRUE(Holds(shot, design.FontColor)) << design.Name;
        }
    }
    // The loop passes over designs that are neither panel nor label, so the radio items and an
    // edit are checked here on their own.
    const QImage item = f.ui.RadioItems[0]->grab().toImage();
    EXPECT_TRUE(Holds(item, DesignOf(Choice::RadioGroup1).FontColor)) << "the radio group's items";
    const QImage edit = f.ui.PokCountEdit->grab().toImage();
    EXPECT_EQ(FromPixel(edit.pixel(edit.width() - 4, edit.height() / 2)),
              ShownColor(DesignOf(Edit::PokCountEdit)));
    EXPECT_TRUE(Holds(edit, DesignOf(Edit::PokCountEdit).FontColor)) << "what the edit holds";
}

TEST(FormFonts, ControlsWithoutAFontOfTheirOwnAndTheMenuBarTakeTheForms) {
    ShownForm f;
    const QFont checkBox = f.ui.SakebiCheckBox->font();
    EXPECT_EQ(checkBox.pixelSize(), 12);
    EXPECT_FALSE(checkBox.bold());
    // The designed family where it is installed, else the first installed Japanese face.
    const QString family = checkBox.families().value(0);
    // An empty list of families gives an empty name through value(0), which matches neither side
    // and fails here.
    EXPECT_TRUE(family == "ＭＳ Ｐゴシック" || pokopon::JapaneseFallbackFamilies.contains(family))
        << family.toStdString();
    EXPECT_TRUE(QFontMetrics(checkBox).inFontUcs4(U'叫')) << "with the Japanese fallbacks";
    // A control with a font of its own keeps it, and passes it on to what it holds.
    EXPECT_EQ(f.ui.RadioItems[3]->font().pixelSize(), 13);
    EXPECT_EQ(f.ui.TimePanel->font().pixelSize(), 17);
    EXPECT_TRUE(f.ui.TimePanel->font().bold());
    // The bar's captions in that one face, whole.
    EXPECT_EQ(f.ui.MainMenu->font(), checkBox);
    const QFontMetrics bar(f.ui.MainMenu->font());
    for (const MenuDesign& menu : MenuDesigns) {
        // The caption is taken apart into whole code points, since inFontUcs4 asks about one code
        // point at a time.
        for (const char32_t c : QString::fromUtf8(menu.Caption.data(), menu.Caption.size()).toUcs4()) {
            EXPECT_TRUE(bar.inFontUcs4(c)) << menu.Name;
        }
    }
}

// The boards' labels name a fixed-pitch face and the introduction its proportional twin: where
// neither is installed, their stand-ins keep the pitch (IPAGothic and IPAPGothic), as Windows' do,
// so that the boards' texts wrap where they wrap there: every full-width character one em wide.
TEST(FormFonts, TheBoardsTakeAFixedPitchStandInAndTheIntroductionAProportionalOne) {
    ShownForm f;
    const QFont board = f.ui.ClientArea->findChild<QLabel*>("StartMessage")->font();
    const QFont intro = f.ui.IntroPanel->font();
    const pokopon::InstalledFamilies installed;
    // The widths below are those of the IPA faces, so the test needs both installed and the
    // designed face absent; otherwise another face would be measured.
    if (!installed.Contains("IPAGothic") || !installed.Contains("IPAPGothic") ||
        installed.Contains("HG創英角ﾎﾟｯﾌﾟ体")) {
        GTEST_SKIP() << "the IPA faces are not the stand-ins here";
    }
    EXPECT_EQ(QFontInfo(board).family(), "IPAGothic");
    EXPECT_EQ(QFontInfo(intro).family(), "IPAPGothic");
    const QFontMetrics fixed(board);
    // The half-width ｱ is repeated because it is half an em wide: two of them must equal one
    // full-width character, whose advance is the pixel size.
    for (const QString& c : {QString("ッ"), QString("ア"), QString("、"), QString("ｱ").repeated(2)}) {
        EXPECT_EQ(fixed.horizontalAdvance(c), board.pixelSize()) << c.toStdString();
    }
    const QFontMetrics proportional(intro);
    EXPECT_NE(proportional.horizontalAdvance("ッ"), proportional.horizontalAdvance("ア"));
}

TEST(FormFonts, EditsShowWhatIsTypedThatTheJapaneseFaceLacks) {
    ShownForm f;
    // Arabic: DejaVu Sans has it, no Japanese face does.
    constexpr char32_t NotJapanese = U'\u0639';
    EXPECT_TRUE(QFontMetrics(f.ui.PokCountEdit->font()).inFontUcs4(NotJapanese));
    EXPECT_TRUE(QFontMetrics(f.ui.LimitTimeEdit->font()).inFontUcs4(NotJapanese));
    EXPECT_EQ(f.ui.PokCountEdit->font().pixelSize(), 15) << "and keep the font of their design";
}

TEST(Menus, AreDisabledDuringAGameAndBackAfterAnInterrupt) {
    ShownForm f;
    f.ui.StartMenu->trigger();
    EXPECT_TRUE(f.MenusDisabled());
    EXPECT_EQ(f.form.Clocks().Timer1Interval(), 30);
    // Before the banner is up there is nothing to double-click.
    EXPECT_FALSE(f.ui.TimePanel->isVisible());

    // The phase, the banner and Timer2 are set by hand, in place of playing through the opening.
    // Timer2 has to be running first, or finding its interval at 0 after the double-click would
    // prove nothing about the interrupt.
    f.s.Phase = PhasePlay;
    f.ui.TimePanel->show();
    f.form.Logic().Ops().Clock.SetTimerInterval(TimerId::Timer2, 1000);
    QTest::mouseDClick(f.ui.TimePanel, Qt::LeftButton);
    EXPECT_EQ(f.s.Phase, PhaseIdle);
    EXPECT_EQ(f.ui.TimePanel->text(), "中断しちゃった。");
    EXPECT_EQ(f.form.Clocks().Timer1Interval(), 0);
    EXPECT_EQ(f.form.Clocks().Timer2Interval(), 0);
    EXPECT_TRUE(f.s.ReloadTime);
    EXPECT_FALSE(f.ui.KokubanE->isVisible());
    EXPECT_TRUE(f.MenusEnabled());
}

TEST(Keys, ReachTheGameOnlyInPlayAndTabNeverDoes) {
    ShownForm f;
    f.ui.StartMenu->trigger();
    f.s.Phase = PhasePlay;
    // A mole showing Ｆ is put into slot 0 by hand, so that the F key has something to hit. The
    // four clicks below make five key-downs: Shift, F, keypad 1, Tab and Space. One point and
    // three misses account for four of them, which leaves Tab as the one not counted.
    f.s.Slot(0) = TPokopon{"Ｆ", 300, 300, 50, true};
    QTest::keyClick(&f.form, Qt::Key_F, Qt::ShiftModifier);
    QTest::keyClick(&f.form, Qt::Key_1, Qt::KeypadModifier);
    QTest::keyClick(&f.form, Qt::Key_Tab);
    QTest::keyClick(&f.form, Qt::Key_Space);
    EXPECT_EQ(f.s.Points, 1);
    // Shift is a key-down of its own before the shifted F: it, keypad 1 and Space miss.
    EXPECT_EQ(f.s.MissTouches, 3);
}

TEST(Keys, AltWithALetterScoresLikeTheLetterAndLeavesTheMenuBarAlone) {
    ShownForm f;
    f.ui.StartMenu->trigger();
    f.s.Phase = PhasePlay;
    f.s.Slot(0) = TPokopon{"Ｓ", 300, 300, 50, true};
    QTest::keyClick(&f.form, Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(f.s.Points, 1);
    EXPECT_EQ(f.s.MissTouches, 1) << "the Alt key-down itself";
    // A lone Alt or Alt with a letter normally goes to the menu bar. No active action, and the
    // focus still on the window, mean that the next key reaches the game too.
    EXPECT_EQ(f.form.menuBar()->activeAction(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), &f.form);
}

// With the input method on, letters could be taken for composing before the window saw them as key
// presses. The focus matters for the same reason: if it stayed in an edit of the closed panel, the
// game would get no keys. Cancel and confirm are both tried.
TEST(Keys, TheWindowKeepsTheInputMethodOffAndGetsTheFocusBackFromTheSettings) {
    ShownForm f;
    EXPECT_FALSE(f.form.testAttribute(Qt::WA_InputMethodEnabled));
    f.OpenSettings();
    f.ui.PokCountEdit->setFocus();
    QTest::mouseClick(f.ui.CancelButton, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), &f.form);
    f.OpenSettings();
    f.ui.LimitTimeEdit->setFocus();
    f.Confirm("8", "30");
    EXPECT_EQ(QApplication::focusWidget(), &f.form);
}

TEST(Quit, AnsweringNoChangesNothing) {
    ShownForm f;
    BoxAnswer box;
    AnswerNextBox(box, QMessageBox::No);
    f.ui.QuitMenu->trigger();
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.caption, "お知らせ");
    EXPECT_EQ(box.text, "終わっちゃっていいの？");
    EXPECT_TRUE(f.form.isVisible());
    EXPECT_TRUE(f.MenusEnabled());
}

TEST(Close, AnsweringNoKeepsTheWindowAndTheGameGoingBehindTheBox) {
    ShownForm f;
    f.ui.StartMenu->trigger();
    // Read before close(), which returns after the box is answered. The growth by more than 5 must
    // therefore have happened while the box was open, with the game's timer still running behind
    // it.
    const int framesBefore = f.s.Slot(0).Frame;
    BoxAnswer box;
    AnswerNextBox(box, QMessageBox::No, 400);
    f.form.close();
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.caption, "お知らせ");
    EXPECT_EQ(box.text, "本当に終わっちゃっていいの？");
    EXPECT_TRUE(f.form.isVisible());
    EXPECT_GT(f.s.Slot(0).Frame, framesBefore + 5) << "the greeting went on while the box was open";
    EXPECT_EQ(f.form.Clocks().Timer1Interval(), 30);
}

} // namespace
} // namespace pokopon::testing
