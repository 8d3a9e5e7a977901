// clock-probe: how closely the real window's clocks keep time. Plays whole games in the real
// TForm1 with its real timers and prints Timer1's intervals against their nominal value (30 ms in
// the show, PlayInterval in play) and each game's length from the start of the countdown to its
// end, against LimitTime.
//
//   clock-probe [games] [character set index] [mole count]     defaults: 3 4 12
#include "ui/qt/Application.h"
#include "ui/qt/Unit3.h"

#include <QAbstractButton>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

namespace {

using namespace pokopon;
using Clock = std::chrono::steady_clock;

constexpr int LimitTime = 10;
constexpr int CountdownInterval = 1000;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The game's countdown observed, through the window's clocks: when the one-second clock starts
// and when the game stops it.
class CountdownWatch {
  public:
    std::vector<double> GameLengthsMs;

    int Set(pokopon::TimerId timer, int ms) {
        const auto now = Clock::now();
        if (timer == pokopon::TimerId::Timer2 && ms == CountdownInterval) {
            countdownStart_ = now;
        } else if (timer == pokopon::TimerId::Timer2 && ms == 0 && countdownStart_) {
            GameLengthsMs.push_back(Ms(now - *countdownStart_));
            countdownStart_.reset();
        }
        return ms;
    }

  private:
    std::optional<Clock::time_point> countdownStart_;
};

// Sees every timer expiry the application delivers, before it is handled, and keeps those of
// Timer1: the repeating precise timer running at the interval the window gave Timer1.
class Timer1Watch : public QObject {
  public:
    explicit Timer1Watch(TForm1& form) : form_(form) {}

    // Interval lengths in milliseconds, by the nominal interval the timer was running at.
    std::map<int, std::vector<double>> IntervalsMs;

    // The first expiry of a game has no interval before it.
    void NewGame() { last_.reset(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer) {
            const auto* timer = qobject_cast<QTimer*>(watched);
            if (timer != nullptr && timer->timerType() == Qt::PreciseTimer && !timer->isSingleShot() &&
                timer->interval() == form_.Clocks().Timer1Interval() &&
                timer->interval() != CountdownInterval) {
                const auto now = Clock::now();
                if (last_) {
                    IntervalsMs[timer->interval()].push_back(Ms(now - *last_));
                }
                last_ = now;
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    TForm1& form_;
    std::optional<Clock::time_point> last_;
};

double Percentile(const std::vector<double>& sorted, double fraction) {
    const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[rank];
}

void Report(const Timer1Watch& watch, const CountdownWatch& countdown) {
    for (auto [nominal, intervals] : watch.IntervalsMs) {
        std::sort(intervals.begin(), intervals.end());
        std::printf("Timer1 at %d ms: %zu intervals, median %.3f ms, p99 %.3f ms, max %.3f ms, min %.3f ms\n",
                    nominal, intervals.size(), Percentile(intervals, 0.5), Percentile(intervals, 0.99),
                    intervals.back(), intervals.front());
    }
    for (const double length : countdown.GameLengthsMs) {
        std::printf("%d-second game: %.1f ms (%+.1f ms)\n", LimitTime, length, length - LimitTime * 1000.0);
    }
}

} // namespace

int main(int argc, char** argv) {
    Application app(argc, argv);
    const int games = argc > 1 ? std::atoi(argv[1]) : 3;
    const int kind = argc > 2 ? std::atoi(argv[2]) : 4;
    const QString moles = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("12");

    TForm1 form;
    CountdownWatch countdown;
    form.Clocks().SetProbe([&countdown](pokopon::TimerId timer, int ms) { return countdown.Set(timer, ms); });
    Timer1Watch watch(form);
    app.installEventFilter(&watch);
    form.show();
    QCoreApplication::processEvents();

    // The settings as a player makes them, through the settings panel.
    form.Logic().MenuClick(pokopon::Menu::SetteiMenu);
    form.Controls().PokCountEdit->setText(moles);
    form.Controls().LimitTimeEdit->setText(QString::number(LimitTime));
    form.Controls().RadioItems.at(static_cast<std::size_t>(kind))->setChecked(true);
    form.Logic().ButtonClick(pokopon::Button::SetteiButton);

    // A game is over when the menus come back; the next starts a moment later, as a player would.
    int played = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (form.State().Phase != PhaseIdle) {
            return;
        }
        if (played == games) {
            QCoreApplication::exit(0); // not quit(), which would ask the window to close
            return;
        }
        ++played;
        watch.NewGame();
        form.Logic().MenuClick(pokopon::Menu::StartMenu);
    });
    poll.start(500);
    app.exec();

    std::printf("platform %s, %d games, character set %d (PlayInterval %d ms), %d moles\n",
                qPrintable(QGuiApplication::platformName()), games, kind, form.State().PlayInterval,
                form.State().PokCount);
    Report(watch, countdown);
    return 0;
}
