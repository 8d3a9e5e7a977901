// What the screen shows of the playfield: GrImage's own pixels, presented when a handler presents.
#include "ShownPlayfield.h"

#include "platform/qt/XWindowPut.h"
#include "tests/support/DesignNamed.h"
#include "ui/shared/FormDesign.h"
#include "ui/shared/WrappedLines.h"

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QFontMetricsF>
#include <QLabel>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace pokopon::testing {
namespace {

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
// and at 125, 175 and 200 % (QT_SCALE_FACTOR, tests/ui/CMakeLists.txt).
TEST(WhatTheScreenShows, TheFieldAtTheScreensPixels) {
    ShownForm f;
    const qreal ratio = f.form.devicePixelRatioF();
    const Bitmap& drawn = f.form.Field().GrImage();
    EXPECT_EQ(drawn.Width(), qRound(f.ui.DispImage->width() * ratio));
    EXPECT_EQ(drawn.Height(), qRound(f.ui.DispImage->height() * ratio));
    PresentHoleAt(f, 120, 500);
    // Each side of the cell measured from its reference point and scaled on its own.
    const Scale scale = Scale::FromRatio(ratio);
    EXPECT_EQ(f.form.Field().PokImageList().At(0).Width(),
              scale.Px(f.s.CellCenterX) + scale.Px(CellWidth - f.s.CellCenterX));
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
    const PixelGrid covered = Shown(f.form, area);
    ASSERT_NE(presented, covered) << "the board covers the hole";

    f.ui.StartMenu->trigger();
    f.form.Logic().Ops().Clock.SetTimerInterval(TimerId::Timer1, 0); // the first tick waits for the test
    ASSERT_FALSE(f.ui.KokubanS->isVisible());
    // Where the board is a window of its own, the field's window is repainted there once the X
    // server has sent it the exposure.
    WaitFor([&] { return Shown(f.form, area) != covered; }, 10000);
    EXPECT_EQ(Shown(f.form, area), presented);

    f.form.Logic().Timer1Timer();
    EXPECT_EQ(Shown(f.form, area), Snapshot(f.form.Field().GrImage(), area));
    const PixelGrid filled{area, std::vector<TColor>(presented.Colors.size(), f.s.BackColor)};
    EXPECT_EQ(Shown(f.form, area), filled);
}

// A present is on the screen when the handler that made it returns, not at a later pass of the
// event loop, when GrImage may hold drawing that is not yet presented. Where the field is an X
// window of its own, Qt keeps no picture of it: a repaint at such a pass (an exposure, which the
// game's handlers never wait for inside themselves) is put from GrImage, so only Qt's own picture
// of the window is held to the last present there.
TEST(WhatTheScreenShows, NothingDrawnAfterThePresentUntilTheNextPresent) {
    ShownForm f;
    PresentHoleAt(f, 100, 100);
    const TRect area = OnScreen(f.form, {70, 60, 130, 130});
    const PixelGrid presented = Snapshot(f.form.Field().GrImage(), area);
    EXPECT_EQ(Shown(f.form, area), presented) << "on the screen without a pass of the event loop";

    f.form.Logic().Ops().Field.SinkAt(100, 100);
    QCoreApplication::processEvents();
    if (!XWindowPut::DisplayTakesRgb32()) {
        EXPECT_EQ(Shown(f.form, area), presented);
    }

    f.form.Logic().Ops().Field.Present();
    EXPECT_EQ(Shown(f.form, area), Snapshot(f.form.Field().GrImage(), area));
    EXPECT_NE(Shown(f.form, area), presented);
}

// What a present clears is cleared on the screen to its last device pixel, at every scale: where
// a logical pixel is a pixel and a quarter, the window repaints every device pixel that the cleared
// area touches, not only those its logical area rounds to. Moles at several places, so that their
// edges fall on every fraction of a pixel; all within 430 units of the top, so that they are on
// the field of a window on a Wayland output of 1080 pixels at 2. Run at 125 % and 175 % too
// (tests/ui/CMakeLists.txt).
TEST(WhatTheScreenShows, AMoleClearedLeavesTheBackgroundEverywhereItWas) {
    ShownForm f;
    // The pixels of an area of the screen other than the background.
    const auto debris = [&](const TRect& area) {
        const std::vector<TColor> shown = Shown(f.form, area).Colors;
        return std::count_if(shown.begin(), shown.end(), [&](TColor c) { return c != f.s.BackColor; });
    };
    const std::array<std::pair<int, int>, 4> places{{{81, 121}, {162, 262}, {243, 353}, {120, 401}}};
    for (auto& record : f.s.Pokopons) {
        record = std::make_unique<TPokopon>();
    }
    FieldOps& field = f.form.Logic().Ops().Field;
    ASSERT_GE(field.FieldHeight(), 430) << "a field too short for the moles";
    // The start board aside, so that the screen shows the field wherever the moles stand (once the
    // X server has exposed the area, where the board is a window of its own).
    const QRect board = f.ui.KokubanS->geometry();
    f.ui.KokubanS->hide();
    const TRect underBoard =
        OnScreen(f.form, {board.left(), board.top(), board.right() + 1, board.bottom() + 1});
    ASSERT_TRUE(WaitFor([&] { return debris(underBoard) == 0; }, 10000));
    field.RebuildSprites(f.s.PokCount);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const auto [x, y] = places[i];
        const int slot = static_cast<int>(i);
        TPokopon& p = f.s.Slot(slot);
        p.X = x;
        p.Y = y;
        p.Text = "Ｆ";
        field.DrawHole(slot);
        for (int step = 0; step < static_cast<int>(GameState::RiseHeights.size()); ++step) {
            field.DrawRise(slot, step);
        }
        field.DrawLetter(slot);
        const TRect area = OnScreen(f.form, {x - 30, y - 30, x + 30, y + 25});
        ASSERT_GT(debris(area), 0) << "a mole to clear at " << x << "," << y;
        field.EraseCell(slot);
        EXPECT_EQ(debris(area), 0) << "pixels left where the mole at " << x << "," << y << " was";
    }
    EXPECT_TRUE(DisplayMatchesPlayfield(f.form));

    // As play begins: the opening row of holes swept away a row of the form's units at a time,
    // each row one or two of the screen's.
    constexpr int RowY = 400;
    for (int slot = 0; slot < 4; ++slot) {
        f.s.Slot(slot).X = 300 + slot * 100;
        f.s.Slot(slot).Y = RowY;
        field.DrawHole(slot);
    }
    const int top = RowY - f.s.CellCenterY;
    const int bottom = RowY + CellHeight - f.s.CellCenterY;
    const TRect row = OnScreen(f.form, {250, top, 700, bottom});
    ASSERT_GT(debris(row), 0) << "a row of holes to sweep";
    for (int unitRow = top; unitRow < bottom; ++unitRow) {
        field.SweepLine(unitRow + 10);
    }
    EXPECT_EQ(debris(row), 0) << "pixels left where the row of holes was";
}

// The boards show the lines the shared breaker gives, each whole within its label, at every
// scale: the label wraps nothing itself, so its face's advance moves no break.
TEST(WhatTheScreenShows, TheBoardsInTheSharedLinesEachWholeWithinItsLabel) {
    ShownForm f;
    const std::string comment =
        "言葉がありません。ミスタッチさえなければ、人はあなたのことを神と呼ぶでしょう。";
    f.form.SetCaption(Control::KohyoMessage, comment);
    const std::pair<const char*, std::string> boards[] = {
        {"StartMessage", std::string(testing::DesignNamed("StartMessage").Caption)},
        {"KohyoMessage", comment}};
    for (const auto& [name, caption] : boards) {
        SCOPED_TRACE(name);
        const auto* label = f.form.findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr);
        const ControlDesign& design = testing::DesignNamed(name);
        QStringList lines;
        for (const std::string& line : WrappedLines(caption, design.Place.Width, design.Font.PixelSize)) {
            lines << QString::fromStdString(line);
        }
        EXPECT_FALSE(label->wordWrap());
        EXPECT_EQ(label->text().split('\n'), lines);
        const QFontMetricsF metrics(label->font(), label);
        for (const QString& line : lines) {
            EXPECT_LE(metrics.horizontalAdvance(line), label->width()) << line.toStdString();
        }
        EXPECT_LE(lines.size() * metrics.lineSpacing(), label->height());
    }
}

// On an X display the field is a window of its own, which GrImage's pixels are put into: Qt's
// picture of the window, which it keeps beside GrImage, holds nothing of the field, so that a
// screen-sized field is one picture in memory, not two. The field written whole and presented, as
// a game's start does, and the window repainted as a window manager's resize has it repainted.
TEST(WhatTheScreenShows, QtsPictureOfTheWindowHoldsNothingOfTheField) {
    if (!XWindowPut::DisplayTakesRgb32()) {
        GTEST_SKIP() << "not an X display that takes the field's pixels as they are";
    }
    ShownForm f;
    f.ui.KokubanS->hide();
    PresentHoleAt(f, 120, 500);
    FieldOps& field = f.form.Logic().Ops().Field;
    field.FillBackground();
    field.Present();
    f.form.repaint();
    ASSERT_TRUE(WaitFor([&] { return DisplayMatchesPlayfield(f.form); }, 10000));

    const auto* kept = dynamic_cast<const QImage*>(f.form.backingStore()->paintDevice());
    ASSERT_NE(kept, nullptr);
    const qreal ratio = f.form.devicePixelRatioF();
    const QRect at(f.ui.DispImage->mapTo(&f.form, QPoint(0, 0)) * ratio, f.ui.DispImage->size() * ratio);
    int fieldPixels = 0;
    for (int y = at.top(); y <= at.bottom(); ++y) {
        for (int x = at.left(); x <= at.right(); ++x) {
            fieldPixels += FromPixel(kept->pixel(x, y)) == f.s.BackColor ? 1 : 0;
        }
    }
    EXPECT_EQ(fieldPixels, 0);
}

} // namespace
} // namespace pokopon::testing
