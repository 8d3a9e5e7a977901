// The window through whole rounds and what players and desktops do to it while a game runs, on
// the virtual time of VirtualTime.cpp: the players here press their keys on the game's own kind of
// timer, so that a round's moments are the same on every machine, however fast it draws.
#include "ShownPlayfield.h"
#include "simulation/KeyFor.h"

#include <QKeyEvent>
#include <QTest>

#include <string>

#include <gtest/gtest.h>

namespace pokopon::testing {
namespace {

// Lets `ms` of the game's time pass, the window handling its events meanwhile.
void LetPass(int ms) {
    bool passed = false;
    Timer wait([&] { passed = true; });
    wait.SetInterval(ms);
    ASSERT_TRUE(WaitFor([&] { return passed; }, 10000 + ms));
}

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
        EXPECT_GT(f.form.Clocks().Timer1Interval(), 0) << phase;
    }
    const int rest = f.s.RestTime;
    ASSERT_TRUE(WaitFor([&] { return f.s.RestTime != rest; }, 3000)) << "the countdown goes on";
    f.form.Logic().TimePanelDblClick();
}

TEST(WindowFaults, ResizingAndMinimisingDuringPlayNeitherStopsNorCorruptsTheGame) {
    ShownForm f;
    f.ui.StartMenu->trigger();
    ASSERT_TRUE(WaitFor([&] { return f.s.Phase == PhasePlay; }, 15000));
    const int marginX = f.s.MarginX;
    for (const QSize size : {QSize(300, 200), QSize(1400, 900), QSize(40, 30), QSize(1000, 700)}) {
        f.form.resize(size);
        LetPass(300); // a few ticks draw at the new size
        EXPECT_EQ(f.ui.DispImage->size(), f.ui.ClientArea->size());
        EXPECT_EQ(f.form.Logic().Ops().Field.FieldWidth(), f.ui.ClientArea->width());
        f.form.Logic().Ops().Field.Present();
        EXPECT_TRUE(DisplayMatchesPlayfield(f.form)) << size.width() << "x" << size.height();
    }
    f.form.showMinimized();
    LetPass(200);
    f.form.showNormal();
    const int rest = f.s.RestTime;
    ASSERT_TRUE(WaitFor([&] { return f.s.RestTime != rest; }, 3000));
    EXPECT_EQ(f.s.Phase, PhasePlay);
    EXPECT_EQ(f.s.MarginX, marginX) << "the game does not react to the new size";
    f.form.Logic().TimePanelDblClick();
}

TEST(WindowFaults, AKeyHeldDownThroughAWholeGameCountsEveryRepeat) {
    ShownForm f;
    f.OpenSettings();
    f.ui.RadioItems[0]->setChecked(true); // Ｆ is one of four characters: it comes up often
    f.Confirm("4", "10");
    f.s.Rng.Seed(1); // a game in which Ｆ comes up, whatever the clock says
    f.ui.StartMenu->trigger();

    // Auto-repeat arrives as release and press pairs, both marked as repeats.
    int pressesInPlay = 0;
    Timer repeat([&] {
        const bool inPlay = f.s.Phase == PhasePlay;
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_F, Qt::NoModifier, "f", true);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F, Qt::NoModifier, "f", true);
        QApplication::sendEvent(&f.form, &release);
        QApplication::sendEvent(&f.form, &press);
        pressesInPlay += inPlay;
    });
    repeat.SetInterval(33);
    ASSERT_TRUE(WaitFor([&] { return f.ui.KokubanE->isVisible(); }, 30000));
    repeat.SetInterval(0);
    EXPECT_GT(pressesInPlay, 200);
    EXPECT_EQ(f.s.Points + f.s.MissTouches, pressesInPlay);
    EXPECT_GT(f.s.Points, 0) << "held F whacks the moles that show Ｆ";
    EXPECT_TRUE(DisplayMatchesPlayfield(f.form));
}

TEST(WholeRound, ATenSecondGameOfFourMolesReachesTheResultsBoard) {
    ShownForm f;
    f.OpenSettings();
    f.Confirm("4", "10");
    ASSERT_EQ(f.s.PokCount, 4);
    f.ui.StartMenu->trigger();

    // Whack every character that comes up, by its key.
    int whacks = 0;
    Timer player([&] {
        for (int i = 0; i < f.s.PokCount; ++i) {
            const std::string shown = f.s.Slot(i).Text;
            if (!shown.empty() && f.s.Phase == PhasePlay) {
                QTest::keyClick(&f.form, static_cast<Qt::Key>(KeyFor(shown)));
                ++whacks;
            }
        }
    });
    player.SetInterval(200);
    ASSERT_TRUE(WaitFor([&] { return f.ui.KokubanE->isVisible(); }, 30000));
    player.SetInterval(0);

    EXPECT_EQ(f.s.Phase, PhaseIdle);
    EXPECT_GT(whacks, 0);
    EXPECT_EQ(f.s.Points, whacks);
    EXPECT_EQ(f.ui.TimePanel->text(), "終わっちゃったよん。");
    EXPECT_EQ(f.ui.SeisekiData->text(), QString("%1ポイント").arg(whacks));
    EXPECT_EQ(f.ui.MisstouchData->text(), "0回");
    EXPECT_FALSE(f.ui.KohyoMessage->text().isEmpty());
    EXPECT_TRUE(f.MenusEnabled());
    EXPECT_EQ(f.form.Clocks().Timer1Interval(), 0);
}

} // namespace
} // namespace pokopon::testing
