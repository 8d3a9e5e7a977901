/*
 * Runs any number of timers on one wake-up request to the host. Start and Stop change an entry and
 * ask for a wake at the earliest due time; Woken delivers what is due by the moment it was called,
 * then asks again. Meanwhile delivering_ holds the due time of the current expiry: Now returns it,
 * and AskToBeWoken and a nested Woken do nothing.
 */
#include "PageClock.h"

#include <limits>
#include <stdexcept>
#include <utility>

namespace pokopon {

PageClock::PageClock(Host host) : host_(std::move(host)) {}

PageClock::Id PageClock::Add(std::function<void()> expiry) {
    Id id = 0;
    // An Id is an index, so entries are never erased; a removed one's slot is reused by a later
    // timer.
    while (id < entries_.size() && entries_[id].Used) {
        ++id;
    }
    if (id == entries_.size()) {
        entries_.emplace_back();
    }
    entries_[id] = Entry{std::move(expiry), 0, 0, true};
    return id;
}

void PageClock::Remove(Id id) {
    entries_.at(id) = Entry{};
}

void PageClock::Start(Id id, int ms) {
    if (ms <= 0) {
        throw std::invalid_argument("PageClock: an interval must be above zero");
    }
    Entry& entry = entries_.at(id);
    entry.Interval = ms;
    entry.Due = Now() + ms;
    AskToBeWoken();
}

void PageClock::Stop(Id id) {
    entries_.at(id).Interval = 0;
    AskToBeWoken();
}

double PageClock::Now() const {
    return delivering_ ? *delivering_ : host_.Now();
}

std::optional<PageClock::Id> PageClock::FirstDue(double until) const {
    std::optional<Id> first;
    for (Id id = 0; id < entries_.size(); ++id) {
        const Entry& e = entries_[id];
        if (e.Used && e.Interval > 0 && e.Due <= until && (!first || e.Due < entries_[*first].Due)) {
            first = id;
        }
    }
    return first;
}

void PageClock::Woken() {
    if (delivering_) {
        return;
    }
    const double until = host_.Now();
    while (const std::optional<Id> id = FirstDue(until)) {
        Entry& entry = entries_[*id];
        delivering_ = entry.Due;
        // Moved on before the handler runs, so that its own Start or Stop has the last word. A 100
        // ms timer due at 1000 and woken at 1250 is delivered for 1000, 1100 and 1200, then waits
        // for 1300.
        entry.Due += entry.Interval;
        // The expiry may start, stop or remove any timer, this one too: the entry is not used after.
        const std::function<void()> expiry = entry.Expiry;
        try {
            expiry();
        } catch (...) {
            // Expiries still due are not lost: the wake asked for here delivers them.
            delivering_.reset();
            AskToBeWoken();
            throw;
        }
    }
    delivering_.reset();
    AskToBeWoken();
}

void PageClock::AskToBeWoken() {
    if (delivering_) {
        return;
    }
    const std::optional<Id> next = FirstDue(std::numeric_limits<double>::infinity());
    if (next) {
        host_.WakeAt(entries_[*next].Due);
    }
}

} // namespace pokopon
