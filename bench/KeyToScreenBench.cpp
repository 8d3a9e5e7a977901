// From a key press that whacks a mole to the erased cell painted into the window's picture (on an
// X display, put into the field's own window): all of it inside the one key event, in the real
// window.
#include "QtBenchmarkMain.h"
#include "ui/qt/Application.h"
#include "ui/qt/Unit3.h"

#include "core/GameStart.h"
#include "simulation/KeyFor.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QPaintEvent>

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

namespace {

using namespace pokopon;

constexpr int EraseHeight = 41; // the rows a whack clears, from the top of the cell
constexpr int LetterFrame = 23; // a mole standing with its letter written

// Remembers what DispImage's control painted.
class PaintWatch : public QObject {
  public:
    QRegion Painted;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            Painted += static_cast<QPaintEvent*>(event)->region();
        }
        return QObject::eventFilter(watched, event);
    }
};

// The real window at 1280 by 720 in play with twelve moles, its clocks stopped once the first
// mole shows its letter, so that the board stands still between the measured key presses.
struct FormInPlay {
    TForm1 form;
    GameState& s = form.State();
    int slot = -1;
    std::string letter;

    FormInPlay() {
        form.SetWorkArea(QRect(0, 0, 1280, 720 + form.menuBar()->sizeHint().height()));
        form.show();
        QCoreApplication::processEvents();
        form.Logic().MenuClick(pokopon::Menu::SetteiMenu);
        form.Controls().PokCountEdit->setText(QStringLiteral("12"));
        form.Logic().ButtonClick(pokopon::Button::SetteiButton);
        form.Logic().MenuClick(pokopon::Menu::StartMenu);
        // Ticked here as Timer1 would tick it, rather than waiting out the show in real time.
        while (slot < 0) {
            Timer1Timer(s, form.Logic().Ops());
            for (int i = 0; i < s.PokCount && s.Phase == PhasePlay; ++i) {
                if (!s.Slot(i).Text.empty()) {
                    slot = i;
                }
            }
        }
        form.Logic().Ops().Clock.SetTimerInterval(TimerId::Timer1, 0);
        form.Logic().Ops().Clock.SetTimerInterval(TimerId::Timer2, 0);
        letter = s.Slot(slot).Text;
        QCoreApplication::processEvents();
    }

    // The whacked mole up again with its letter, and the window painted.
    void RaiseAgain() {
        TPokopon& p = s.Slot(slot);
        p.Text = letter;
        p.Active = true;
        p.Frame = LetterFrame;
        form.Logic().Ops().Field.DrawRise(slot, static_cast<int>(GameState::RiseHeights.size()) - 1);
        form.Logic().Ops().Field.DrawLetter(slot);
        QCoreApplication::processEvents();
    }

    [[nodiscard]] QRect Cell() const {
        const TPokopon& p = s.Slot(slot);
        return QRect(p.X - s.CellCenterX, p.Y - s.CellCenterY, CellWidth, EraseHeight) &
               QRect(0, 0, form.Field().FieldWidth(), form.Field().FieldHeight());
    }

    [[nodiscard]] bool CellErasedOnScreen() {
        const QRect cell = Cell();
        const QImage shown = form.ShownPlayfield();
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) {
                if (FromPixel(shown.pixel(x, y)) != s.BackColor) {
                    return false;
                }
            }
        }
        return true;
    }
};

// Why a whack failed to reach the screen within its event, if it did.
std::optional<const char*> Fault(FormInPlay& f, PaintWatch& watch, int pointsBefore) {
    if (f.s.Points != pointsBefore + 1) {
        return "the key did not whack the mole";
    }
    // A field that is an X window of its own is put on the screen without a paint of Qt's; the
    // screen read back below shows it there.
    const bool ownWindow = f.form.Controls().DispImage->testAttribute(Qt::WA_PaintOnScreen);
    if (!ownWindow && !(QRegion(f.Cell()) - watch.Painted).isEmpty()) {
        return "the cell was not painted within the key event";
    }
    if (!f.CellErasedOnScreen()) {
        return "the cell was not erased on the screen when the event returned";
    }
    return std::nullopt;
}

void BM_KeyToScreen(benchmark::State& state) {
    FormInPlay f;
    PaintWatch watch;
    f.form.Controls().DispImage->installEventFilter(&watch);
    const auto key = static_cast<int>(KeyFor(f.letter));
    for (auto _ : state) {
        f.RaiseAgain();
        const int pointsBefore = f.s.Points;
        watch.Painted = QRegion();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(key)));
        const auto start = std::chrono::steady_clock::now();
        QCoreApplication::sendEvent(&f.form, &press);
        const auto end = std::chrono::steady_clock::now();
        if (const auto fault = Fault(f, watch, pointsBefore)) {
            state.SkipWithError(*fault);
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}
BENCHMARK(BM_KeyToScreen)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return RunQtBenchmarks<Application>(argc, argv);
}
