#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace pokopon {

// The page's timers, kept on one clock in milliseconds (performance.now()'s): each expiry falls due
// on its timer's grid from its start, so that a late wake-up does not push the later expiries back,
// and the clock asks its host to wake it at the earliest one. A page may be woken late, by much
// when the browser throttles a tab in the background: every expiry that fell due meanwhile is then
// delivered, in the order they fell due, and what a handler starts in one of them starts from the
// time that expiry fell due. So a round of ten seconds ends ten seconds after its start on the
// clock, whenever the page runs again.
class PageClock {
  public:
    using Id = std::size_t;

    struct Host {
        std::function<double()> Now;
        // Wake the clock (Woken) once `time` has come; a later request replaces an earlier one.
        std::function<void(double time)> WakeAt;
    };

    explicit PageClock(Host host);
    PageClock(const PageClock&) = delete;
    PageClock& operator=(const PageClock&) = delete;

    // A timer, stopped; `expiry` runs at each of its expiries.
    [[nodiscard]] Id Add(std::function<void()> expiry);
    void Remove(Id id);
    // The first expiry `ms` from now, then one every `ms`.
    void Start(Id id, int ms);
    void Stop(Id id);

    // Delivers every expiry that has fallen due, in the order they fell due; two that fall due
    // together in the order their timers were added.
    void Woken();

    // The host's time; while an expiry is delivered, the time it fell due.
    [[nodiscard]] double Now() const;

  private:
    struct Entry {
        std::function<void()> Expiry;
        double Due = 0;
        int Interval = 0;
        bool Used = false;
    };

    // The running timer whose expiry falls due first, by `until`.
    [[nodiscard]] std::optional<Id> FirstDue(double until) const;
    void AskToBeWoken();

    Host host_;
    std::vector<Entry> entries_;
    std::optional<double> delivering_;
};

} // namespace pokopon
