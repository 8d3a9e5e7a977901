// The window under what players and desktops do to it while a game runs.
#include "FormFixture.h"

#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace pokopon::testing {
namespace {

TEST(WindowFaults, TheCloseBoxAnsweredNoInEveryPhaseLetsTheGameGoOn) {
    ShownForm f;
    f.ui.StartMenu->trigger();
    for (int phase : {PhaseGreeting, PhaseOpening, PhaseSweep, PhasePlay}) {
        ASSERT_TRUE(WaitFor([&] { return f.s.Phase == phase; }, 15000)) << phase;
        BoxAnswer box;
        AnswerNextBox(box, QMessageBox::No, 150);
        f.form.close();
        ASSERT_TRUE(box.seen) << phase;
        EXPECT_TRUE(f.form.isVisible()) << phase;
        EXPECT_GT(f.form.Timer1Interval(), 0) << phase;
    }
    const int rest = f.s.RestTime;
    ASSERT_TRUE(WaitFor([&] { return f.s.RestTime != rest; }, 3000)) << "the countdown goes on";
    f.form.TimePanelDblClick();
}

// Every visible pixel is what the off-screen playfield holds.
bool DisplayMatchesPlayfield(const TForm1& form) {
    return SamePixels(form.Field().DispImage(), form.Field().GrImage());
}

TEST(WindowFaults, ResizingAndMinimisingDuringPlayNeitherStopsNorCorruptsTheGame) {
    ShownForm f;
    f.ui.StartMenu->trigger();
    ASSERT_TRUE(WaitFor([&] { return f.s.Phase == PhasePlay; }, 15000));
    const int marginX = f.s.MarginX;
    for (const QSize size : {QSize(300, 200), QSize(1400, 900), QSize(40, 30), QSize(1000, 700)}) {
        f.form.resize(size);
        WaitFor([] { return false; }, 300); // let a few ticks draw at the new size
        EXPECT_EQ(f.ui.DispImage->size(), f.ui.ClientArea->size());
        EXPECT_EQ(f.form.Logic().FieldWidth(), f.ui.ClientArea->width());
        f.form.Logic().Present();
        EXPECT_TRUE(DisplayMatchesPlayfield(f.form)) << size.width() << "x" << size.height();
    }
    f.form.showMinimized();
    WaitFor([] { return false; }, 200);
    f.form.showNormal();
    const int rest = f.s.RestTime;
    ASSERT_TRUE(WaitFor([&] { return f.s.RestTime != rest; }, 3000));
    EXPECT_EQ(f.s.Phase, PhasePlay);
    EXPECT_EQ(f.s.MarginX, marginX) << "the game does not react to the new size";
    f.form.TimePanelDblClick();
}

TEST(WindowFaults, AKeyHeldDownThroughAWholeGameCountsEveryRepeat) {
    ShownForm f;
    f.OpenSettings();
    f.ui.RadioItem0->setChecked(true); // Ｆ is one of four characters: it comes up often
    f.Confirm("4", "10");
    f.s.Rng.Seed(1); // a game in which Ｆ comes up, whatever the clock says
    f.ui.StartMenu->trigger();

    // Auto-repeat arrives as release and press pairs, both marked as repeats.
    int pressesInPlay = 0;
    QTimer repeat;
    QObject::connect(&repeat, &QTimer::timeout, [&] {
        const bool inPlay = f.s.Phase == PhasePlay;
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_F, Qt::NoModifier, "f", true);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F, Qt::NoModifier, "f", true);
        QApplication::sendEvent(&f.form, &release);
        QApplication::sendEvent(&f.form, &press);
        pressesInPlay += inPlay;
    });
    repeat.start(33);
    ASSERT_TRUE(WaitFor([&] { return f.ui.KokubanE->isVisible(); }, 30000));
    repeat.stop();
    EXPECT_GT(pressesInPlay, 200);
    EXPECT_EQ(f.s.Points + f.s.MissTouches, pressesInPlay);
    EXPECT_GT(f.s.Points, 0) << "held F whacks the moles that show Ｆ";
    EXPECT_TRUE(DisplayMatchesPlayfield(f.form));
}

} // namespace
} // namespace pokopon::testing
