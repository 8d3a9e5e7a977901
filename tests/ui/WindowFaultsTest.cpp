// The window under what players and desktops do to it while a game runs.
#include "FormFixture.h"
#include "tests/platform/PixelFixtures.h"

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

// Every visible pixel is what the off-screen playfield holds: the screen, wherever no control
// covers the field, against GrImage.
// A rectangle of the form's units in the screen's pixels, where the field is drawn.
TRect OnScreen(TForm1& form, const TRect& units) {
    const qreal ratio = form.devicePixelRatioF();
    return {qRound(units.Left * ratio), qRound(units.Top * ratio), qRound(units.Right * ratio),
            qRound(units.Bottom * ratio)};
}

bool DisplayMatchesPlayfield(TForm1& form) {
    const Bitmap& drawn = form.Field().GrImage();
    const QImage shown = form.ShownPlayfield();
    if (shown.width() != drawn.Width() || shown.height() != drawn.Height()) {
        return false;
    }
    QRegion uncovered(0, 0, drawn.Width(), drawn.Height());
    for (const QWidget* control :
         form.Controls().ClientArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control != form.Controls().DispImage && control->isVisible()) {
            const QRect g = control->geometry();
            const TRect r = OnScreen(form, {g.left(), g.top(), g.right() + 1, g.bottom() + 1});
            uncovered -= QRect(r.Left, r.Top, r.Width(), r.Height());
        }
    }
    for (const QRect& r : uncovered) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                if (FromPixel(shown.pixel(x, y)) != drawn.Pixel(x, y)) {
                    return false;
                }
            }
        }
    }
    return true;
}

// An area of the playfield as the screen shows it now.
PixelGrid Shown(TForm1& form, const TRect& area) {
    const QImage shown = form.ShownPlayfield();
    PixelGrid grid{area, {}};
    for (int y = area.Top; y < area.Bottom; ++y) {
        for (int x = area.Left; x < area.Right; ++x) {
            grid.Colors.push_back(FromPixel(shown.pixel(x, y)));
        }
    }
    return grid;
}

// A hole presented at (x, y), with the sprites a game would have.
void PresentHoleAt(ShownForm& f, int x, int y) {
    for (auto& record : f.s.Pokopons) {
        record = std::make_unique<TPokopon>();
    }
    f.form.Logic().Ops().Field.RebuildSprites(f.s.PokCount);
    f.s.Slot(0).X = x;
    f.s.Slot(0).Y = y;
    f.form.Logic().Ops().Field.DrawHole(0);
}

// The field is drawn at the screen's pixels, not at the form's size and enlarged: the window shows
// GrImage's own pixels, as many as the screen has. Run at the design's scale and again at 150 %
// (QT_SCALE_FACTOR, tests/ui/CMakeLists.txt).
TEST(WhatTheScreenShows, TheFieldAtTheScreensPixels) {
    ShownForm f;
    const qreal ratio = f.form.devicePixelRatioF();
    const Bitmap& drawn = f.form.Field().GrImage();
    EXPECT_EQ(drawn.Width(), qRound(f.ui.DispImage->width() * ratio));
    EXPECT_EQ(drawn.Height(), qRound(f.ui.DispImage->height() * ratio));
    PresentHoleAt(f, 120, 500);
    EXPECT_EQ(f.form.Field().PokImageList().At(0).Width(), qRound(CellWidth * ratio));
    const QImage shown = f.form.ShownPlayfield();
    ASSERT_EQ(shown.width(), drawn.Width());
    const TRect hole = OnScreen(f.form, {90, 470, 150, 520});
    EXPECT_EQ(Shown(f.form, hole), Snapshot(drawn, hole));
    EXPECT_TRUE(DisplayMatchesPlayfield(f.form));
}

// The start board comes off the field when a game starts, and the field's fill is presented only
// by the first tick: until then the screen shows there what was presented before, not the fill.
TEST(WhatTheScreenShows, UnderTheStartBoardTheLastPresentedPictureUntilTheFirstTick) {
    ShownForm f;
    const QRect board = f.ui.KokubanS->geometry();
    const TRect area{board.left(), board.top(), board.right() + 1, board.bottom() + 1};
    PresentHoleAt(f, board.center().x(), board.center().y());
    const PixelGrid presented = Snapshot(f.form.Field().GrImage(), area);
    ASSERT_NE(presented, Shown(f.form, area)) << "the board covers the hole";

    f.ui.StartMenu->trigger();
    f.form.Logic().Ops().Clock.SetTimerInterval(TimerId::Timer1, 0); // the first tick waits for the test
    QCoreApplication::processEvents();
    ASSERT_FALSE(f.ui.KokubanS->isVisible());
    EXPECT_EQ(Shown(f.form, area), presented);

    f.form.Logic().Timer1Timer();
    EXPECT_EQ(Shown(f.form, area), Snapshot(f.form.Field().GrImage(), area));
    const PixelGrid filled{area, std::vector<TColor>(presented.Colors.size(), f.s.BackColor)};
    EXPECT_EQ(Shown(f.form, area), filled);
}

// A present is on the screen when the handler that made it returns, not at a later pass of the
// event loop, when GrImage may hold drawing that is not yet presented.
TEST(WhatTheScreenShows, NothingDrawnAfterThePresentUntilTheNextPresent) {
    ShownForm f;
    PresentHoleAt(f, 100, 100);
    const TRect area = OnScreen(f.form, {70, 60, 130, 130});
    const PixelGrid presented = Snapshot(f.form.Field().GrImage(), area);
    EXPECT_EQ(Shown(f.form, area), presented) << "on the screen without a pass of the event loop";

    f.form.Logic().Ops().Field.SinkAt(100, 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(Shown(f.form, area), presented);

    f.form.Logic().Ops().Field.Present();
    EXPECT_EQ(Shown(f.form, area), Snapshot(f.form.Field().GrImage(), area));
    EXPECT_NE(Shown(f.form, area), presented);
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
        EXPECT_EQ(f.form.Logic().Ops().Field.FieldWidth(), f.ui.ClientArea->width());
        f.form.Logic().Ops().Field.Present();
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
    f.ui.RadioItems[0]->setChecked(true); // Ｆ is one of four characters: it comes up often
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
