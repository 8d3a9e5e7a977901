// The timer on Windows: expiries come on the thread that made the timer, through whatever message
// loop it runs, a message box's included; after a stop or a change of interval no expiry of the old
// one comes; a thread that was busy finds one expiry waiting, not a pile. Nothing here asserts how
// punctual the ticks are: bench/win32/ClockProbeWin32.cpp measures that.
#include "Win32TestSupport.h"

#include "platform/MessageBoxes.h"
#include "platform/Timer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace pokopon {
namespace {

using testing::BoxAnswer;
using testing::FindBox;
using testing::FocusIn;
using testing::PressKey;
using testing::PumpFor;
using testing::PumpUntil;
using testing::TestThread;

// Waits until a message is posted to this thread's queue, and leaves it there.
bool WaitForPostedMessage(DWORD limitMs) {
    return MsgWaitForMultipleObjectsEx(0, nullptr, limitMs, QS_POSTMESSAGE, MWMO_INPUTAVAILABLE) == WAIT_OBJECT_0;
}

// Runs `body` on a thread of its own, whose message queue holds nothing from other tests.
void OnFreshThread(const std::function<void()>& body) {
    TestThread thread(body);
}

TEST(TimerThread, ExpiriesRunOnTheThreadThatMadeTheTimerThroughItsMessageLoop) {
    int ticks = 0;
    DWORD handlerThread = 0;
    DWORD madeOn = 0;
    OnFreshThread([&] {
        madeOn = GetCurrentThreadId();
        Timer timer([&] {
            handlerThread = GetCurrentThreadId();
            ++ticks;
        });
        timer.SetInterval(5);
        PumpUntil([&] { return ticks >= 3; }, 10000);
    });
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(handlerThread, madeOn);
}

struct ModalCase {
    const char* name;
    const wchar_t* caption;
    // Opens the box; returns what it answered, as text.
    std::function<std::string()> open;
    // What the timer's handler does to the box once it has ticked three times inside it.
    std::function<void(HWND box)> answer;
    const char* answered;

    friend void PrintTo(const ModalCase& c, std::ostream* os) { *os << c.name; }
};

class TimerInBox : public ::testing::TestWithParam<ModalCase> {};

// The game goes on behind the close confirmation and the error box.
TEST_P(TimerInBox, KeepsTickingOnTheWindowThreadWhileTheBoxIsOpen) {
    const ModalCase& c = GetParam();
    const DWORD self = GetCurrentThreadId();
    int ticksInBox = 0;
    bool otherThread = false;
    Timer timer([&] {
        otherThread |= GetCurrentThreadId() != self;
        const HWND box = FindBox(c.caption);
        if (box != nullptr && ++ticksInBox == 3) {
            c.answer(box);
        }
    });
    // Closes the box if the timer never does, so that the test fails instead of hanging.
    BoxAnswer guard(c.caption, [](HWND) {});
    timer.SetInterval(10);
    const std::string answered = c.open();
    guard.Join();
    timer.SetInterval(0);
    EXPECT_TRUE(guard.ClosedInTime());
    EXPECT_GE(ticksInBox, 3);
    EXPECT_FALSE(otherThread);
    EXPECT_EQ(answered, c.answered);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimerInBox,
    ::testing::Values(ModalCase{"ErrorBoxClosedByAPostedClose", L"pokopon",
                                [] {
                                    ShowErrorBox("時計の確認");
                                    return std::string("closed");
                                },
                                [](HWND box) { PostMessageW(box, WM_CLOSE, 0, 0); }, "closed"},
                      ModalCase{"QuestionAnsweredByAKeyPress", L"時計の確認",
                                [] { return std::string(AskYesNo("時計の確認", "続けますか") ? "yes" : "no"); },
                                [](HWND box) { PressKey(FocusIn(box), VK_RETURN); }, "yes"}),
    [](const auto& info) { return std::string(info.param.name); });

// A handler that opens a box, as one that shows the error box for what it threw does, is not
// entered again from the box's loop; another timer still ticks there.
TEST(TimerInBox, AHandlerThatOpensABoxIsNotEnteredAgainWhileItIsOpen) {
    int entered = 0;
    int enteredWhenClosed = 0;
    int othersTicks = 0;
    Timer opener([&] {
        if (++entered == 1) {
            ShowErrorBox("箱の中");
        }
    });
    // Its ticks are counted until it has asked the box to close: on a busy machine its next tick
    // may be queued before that request and still find the box open.
    Timer other([&] {
        const HWND box = FindBox(L"pokopon");
        if (box != nullptr && othersTicks < 10 && ++othersTicks == 10) {
            enteredWhenClosed = entered;
            PostMessageW(box, WM_CLOSE, 0, 0);
        }
    });
    BoxAnswer guard(L"pokopon", [](HWND) {});
    opener.SetInterval(2);
    other.SetInterval(10);
    // The opener's ticks go on once its box has closed.
    PumpUntil([&] { return entered >= 2; }, 10000);
    guard.Join();
    opener.SetInterval(0);
    other.SetInterval(0);
    EXPECT_TRUE(guard.ClosedInTime());
    EXPECT_EQ(othersTicks, 10);
    EXPECT_EQ(enteredWhenClosed, 1);
    EXPECT_GE(entered, 2);
}

struct ChangeCase {
    const char* name;
    int next;

    friend void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }
};

class TimerChange : public ::testing::TestWithParam<ChangeCase> {};

// An expiry of the old interval already waits in the queue when the interval changes; it must
// not be delivered.
TEST_P(TimerChange, LeavesNoExpiryOfTheOldIntervalToCome) {
    int ticks = 0;
    bool posted = false;
    OnFreshThread([&] {
        Timer timer([&] { ++ticks; });
        timer.SetInterval(1);
        posted = WaitForPostedMessage(10000);
        timer.SetInterval(GetParam().next);
        PumpFor(200);
    });
    ASSERT_TRUE(posted);
    EXPECT_EQ(ticks, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimerChange,
                         ::testing::Values(ChangeCase{"Stopped", 0}, ChangeCase{"StoppedByANegativeInterval", -5},
                                           ChangeCase{"LongerInterval", 60000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TimerChange, AShorterIntervalTakesEffectWithoutWaitingOutTheLongerOne) {
    int ticks = 0;
    OnFreshThread([&] {
        Timer timer([&] { ++ticks; });
        timer.SetInterval(60000);
        PumpFor(20);
        timer.SetInterval(10);
        PumpUntil([&] { return ticks >= 3; }, 10000);
    });
    EXPECT_EQ(ticks, 3);
}

TEST(TimerChange, AHandlerThatStopsItsTimerGetsNoFurtherTick) {
    int ticks = 0;
    OnFreshThread([&] {
        std::unique_ptr<Timer> timer;
        timer = std::make_unique<Timer>([&] {
            ++ticks;
            timer->SetInterval(0);
        });
        timer->SetInterval(1);
        PumpUntil([&] { return ticks >= 1; }, 10000);
        PumpFor(200);
    });
    EXPECT_EQ(ticks, 1);
}

// While the window thread is busy the grid's points pass without a message piling up for each.
TEST(TimerBusyThread, FindsOneExpiryWaitingNotOneForEachPointMissed) {
    int waiting = 0;
    OnFreshThread([&] {
        Timer timer([] {});
        timer.SetInterval(2);
        Sleep(300);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
            ++waiting;
        }
    });
    EXPECT_EQ(waiting, 1);
}

// The late expiry is delivered once, and the ticks go on on the grid: no burst to catch up.
TEST(TimerBusyThread, GetsTheLateExpiryOnceThenTheGridWithoutABurst) {
    int ticks = 0;
    OnFreshThread([&] {
        Timer timer([&] { ++ticks; });
        timer.SetInterval(50);
        Sleep(1000);
        PumpFor(120);
    });
    // One late, then at most three points of a 50 ms grid in 120 ms; catching up would be twenty.
    EXPECT_GE(ticks, 1);
    EXPECT_LE(ticks, 4);
}

TEST(TimerLifetime, DestroyingARunningTimerReturnsAndLeavesNothingToCome) {
    int ticks = 0;
    bool allPosted = true;
    OnFreshThread([&] {
        for (int i = 0; i < 100; ++i) {
            Timer timer([&] { ++ticks; });
            timer.SetInterval(1);
            allPosted &= WaitForPostedMessage(10000);
        }
        Timer neverStarted([&] { ++ticks; });
        PumpFor(100);
    });
    EXPECT_TRUE(allPosted);
    EXPECT_EQ(ticks, 0);
}

} // namespace
} // namespace pokopon
