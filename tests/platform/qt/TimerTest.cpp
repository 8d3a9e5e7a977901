// The timer on Qt: expiries come through whatever event loop runs, a message box's included; after
// a stop no expiry comes; setting the interval it already has leaves it running undisturbed.
// Nothing here asserts how punctual the ticks are: bench/clock-probe measures that.
#include "MessageBoxAnswer.h"

#include "platform/MessageBoxes.h"
#include "platform/Timer.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <functional>

namespace pokopon::testing {
namespace {

bool RunUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return done();
}

// The game goes on behind the close confirmation.
TEST(QtTimer, KeepsTickingWhileABoxIsOpenAndStopsWhenItsIntervalIsZero) {
    int ticksInBox = 0;
    int ticksAfterStop = 0;
    bool stopped = false;
    Timer timer([&] {
        if (stopped) {
            ++ticksAfterStop;
        } else if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                   box != nullptr && ++ticksInBox == 3) {
            box->button(QMessageBox::No)->click();
        }
    });
    timer.SetInterval(10);
    EXPECT_FALSE(AskYesNo("時計の確認", "続けますか"));
    EXPECT_EQ(ticksInBox, 3);
    timer.SetInterval(0);
    stopped = true;
    RunUntil([] { return false; }, 60);
    EXPECT_EQ(ticksAfterStop, 0);
}

// The game sets Timer1's interval on every tick; were that a restart, a timer set more often than
// its interval would never fire.
TEST(QtTimer, SettingTheIntervalItAlreadyHasLeavesItRunning) {
    int ticks = 0;
    Timer timer([&] { ++ticks; });
    timer.SetInterval(20);
    Timer resetter([&] { timer.SetInterval(20); });
    resetter.SetInterval(5);
    EXPECT_TRUE(RunUntil([&] { return ticks >= 3; }, 5000));
}

} // namespace
} // namespace pokopon::testing
