// The page's clock over a host whose time the test sets: expiries on each timer's grid, and every
// expiry that fell due while the page was held back delivered in order when it runs again.
#include "platform/web/PageClock.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace pokopon {
namespace {

class PageClockTest : public ::testing::Test {
  protected:
    double now = 0;
    std::optional<double> wakeAt;
    PageClock clock{{[this] { return now; }, [this](double time) { wakeAt = time; }}};
    // Each expiry as "name@time", the time the clock gave while it was delivered.
    std::vector<std::string> seen;

    PageClock::Id Named(const std::string& name) {
        return clock.Add(
            [this, name] { seen.push_back(name + "@" + std::to_string(static_cast<int>(clock.Now()))); });
    }
    void WakeAt(double time) {
        now = time;
        clock.Woken();
    }
};

TEST_F(PageClockTest, KeepsToTheGridWhateverTheWakeUpsLateness) {
    const PageClock::Id t = Named("t");
    clock.Start(t, 30);
    EXPECT_EQ(wakeAt, 30);
    WakeAt(31);
    WakeAt(67);
    EXPECT_EQ(wakeAt, 90) << "a late expiry does not push the next one back";
    WakeAt(90);
    EXPECT_EQ(seen, (std::vector<std::string>{"t@30", "t@60", "t@90"}));
}

TEST_F(PageClockTest, AnEarlyWakeUpDeliversNothingAndAsksAgain) {
    const PageClock::Id t = Named("t");
    clock.Start(t, 30);
    WakeAt(29.5);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(wakeAt, 30);
}

TEST_F(PageClockTest, AfterBeingHeldBackDeliversEveryExpiryInTheOrderTheyFellDue) {
    const PageClock::Id fast = Named("fast");
    const PageClock::Id slow = Named("slow");
    clock.Start(fast, 40);
    clock.Start(slow, 100);
    WakeAt(250);
    // Two that fall due together come in the order the timers were made.
    EXPECT_EQ(seen, (std::vector<std::string>{"fast@40", "fast@80", "slow@100", "fast@120", "fast@160",
                                              "fast@200", "slow@200", "fast@240"}));
    EXPECT_EQ(wakeAt, 280);
}

// As a round's countdown does: its last expiry stops both timers, and the animation's expiries
// that would have fallen due after it never come.
TEST_F(PageClockTest, ARoundHeldBackInTheBackgroundEndsAtItsTimeOnTheClock) {
    int rest = 10;
    int ticks = 0;
    std::optional<double> ended;
    PageClock::Id countdown = 0;
    const PageClock::Id animation = clock.Add([&] { ++ticks; });
    countdown = clock.Add([&] {
        if (--rest == 0) {
            ended = clock.Now();
            clock.Stop(countdown);
            clock.Stop(animation);
        }
    });
    clock.Start(animation, 30);
    clock.Start(countdown, 1000);
    WakeAt(1000);
    WakeAt(60000);
    EXPECT_EQ(ended, 10000);
    EXPECT_EQ(ticks, 333) << "the animation's expiries up to the end, 30 ms apart";
    const std::optional<double> lastRequest = wakeAt;
    WakeAt(61000);
    EXPECT_EQ(ticks, 333);
    EXPECT_EQ(wakeAt, lastRequest) << "nothing runs, nothing to wake for";
}

TEST_F(PageClockTest, WhatAnExpiryStartsStartsFromTheTimeThatExpiryFellDue) {
    const PageClock::Id later = Named("later");
    const PageClock::Id first = clock.Add([&] {
        seen.push_back("first@" + std::to_string(static_cast<int>(clock.Now())));
        clock.Start(later, 1000);
    });
    clock.Start(first, 30);
    WakeAt(2500);
    // `first` keeps its grid and restarts `later` at each of its expiries, so `later` never comes.
    EXPECT_EQ(seen.size(), 83u);
    clock.Stop(first);
    WakeAt(3500);
    EXPECT_EQ(seen.back(), "later@3490") << "a second after the last expiry of first, at 2490";
}

TEST_F(PageClockTest, AStoppedOrRemovedTimerNoLongerExpires) {
    const PageClock::Id a = Named("a");
    const PageClock::Id b = Named("b");
    clock.Start(a, 10);
    clock.Start(b, 10);
    clock.Stop(a);
    clock.Remove(b);
    WakeAt(100);
    EXPECT_TRUE(seen.empty());
    const PageClock::Id c = Named("c");
    EXPECT_EQ(c, b) << "a removed timer's place is taken again";
    clock.Start(c, 10);
    WakeAt(110);
    EXPECT_EQ(seen, (std::vector<std::string>{"c@110"}));
}

TEST_F(PageClockTest, AnExpiryThatThrowsLeavesTheClockRunning) {
    const PageClock::Id t = clock.Add([] { throw std::runtime_error("handler"); });
    clock.Start(t, 30);
    EXPECT_THROW(WakeAt(30), std::runtime_error);
    EXPECT_EQ(clock.Now(), 30) << "the host's time again";
    EXPECT_EQ(wakeAt, 60);
}

} // namespace
} // namespace pokopon
