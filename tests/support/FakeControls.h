#pragma once

#include "core/ClockOps.h"
#include "ui/shared/FormControls.h"
#include "ui/shared/ServiceOps.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pokopon::testing {

std::string_view NameOf(Edit edit);
std::string_view NameOf(Menu item);
std::string_view NameOf(TimerId timer);

// The form's three ports in one: its controls as plain values, its tones and boxes answered as
// the test says, its clocks on simulated time. Each control starts as the form's design has it,
// so that what the rules leave untouched keeps its design place and visibility. Every call, reads
// included, is written to Calls as a line such as "Move(KokubanS,284,164)" or
// "EditText(LimitTimeEdit)".
class FakeControls : public FormControls, public ServiceOps, public ClockOps {
  public:
    using Widget = ShownControl;
    struct Question {
        std::string Caption;
        std::string Text;
    };

    FakeControls();

    [[nodiscard]] Widget& Of(Control control) { return Widgets.at(control); }
    [[nodiscard]] const Widget& Of(Control control) const { return Widgets.at(control); }
    [[nodiscard]] std::string& TextOf(Edit edit) { return EditTexts.at(edit); }

    std::map<Control, Widget> Widgets;
    std::map<Edit, std::string> EditTexts;
    int ItemIndexValue = 0;
    bool Sakebi = false;
    std::map<Menu, bool> MenuStates;
    // Every item of the menu bar can be chosen; none can.
    [[nodiscard]] bool MenusEnabled() const;
    [[nodiscard]] bool MenusDisabled() const;
    std::vector<TRegion> Repainted;
    int FocusRequests = 0;
    std::vector<std::pair<int, int>> Beeps; // frequency, duration
    // Answers to AskYesNo, first in first out, given before the box returns, as a desktop's box
    // does; a question with none queued is answered No, the answer that changes nothing.
    std::deque<bool> Answers;
    // As a page's box: the question is left open, its answer to be given by calling it.
    bool AnswerLater = false;
    std::vector<std::function<void(bool yes)>> Unanswered;
    // As a desktop's tone: the call returns when it has ended. A page's returns at once.
    bool TonesBlock = true;
    // What a desktop's box goes on delivering while it is open (its own message loop), run once
    // inside the next box that opens.
    std::function<void()> WhileBoxOpen;
    std::vector<Question> Questions;
    std::vector<std::string> Errors;
    bool Exited = false;
    std::vector<std::string> Calls;

    // A control that breaks: every call of this name (the part of its line before '(') throws
    // std::runtime_error(FailMessage).
    std::string FailOn;
    std::string FailMessage = "broken control";

    // How many lines of Calls from `from` on start with `prefix`.
    [[nodiscard]] std::size_t CountOf(std::string_view prefix, std::size_t from = 0) const;

    // The timers, on simulated time. Setting a timer to the interval it has leaves it alone; any
    // other value restarts it from now. A tone that blocks moves the clock on by its length.
    std::int64_t NowMs = 0;
    [[nodiscard]] int Interval(TimerId timer) const { return timers_.at(timer).IntervalMs; }
    [[nodiscard]] bool TimersRunning() const;
    // Hands every expiry due up to and including `untilMs` to `fire`, in time order, Timer1 first
    // at equal times; a late timer fires once and keeps its period from then on. Stops early when
    // `fire` returns false.
    void RunTimersUntil(std::int64_t untilMs, const std::function<bool(TimerId)>& fire);

    void SetCaption(Control control, const std::string& caption) override;
    void SetVisible(Control control, bool visible) override;
    void Move(Control control, int left, int top) override;
    ControlSize SizeOf(Control control) override;
    std::string EditText(Edit edit) override;
    void SetEditText(Edit edit, const std::string& text) override;
    int CharacterSetIndex() override;
    void SetItemIndex(int index) override;
    bool SoundsOn() override;
    void SetMenuEnabled(Menu item, bool enabled) override;
    void RepaintPlayfield(const TRegion& changed) override;
    void FocusWindow() override;
    void SetTimerInterval(TimerId timer, int ms) override;
    bool PlayTone(int frequency, int durationMs) override;
    void AskYesNo(const std::string& caption, const std::string& text,
                  std::function<void(bool yes)> answered) override;
    void ShowError(const std::string& text) override;
    void Quit() override;

  private:
    struct SimulatedTimer {
        int IntervalMs = 0;
        std::int64_t DueMs = 0;
    };

    void Record(std::string line);
    void RunWhileBoxOpen();

    std::map<TimerId, SimulatedTimer> timers_{{TimerId::Timer1, {}}, {TimerId::Timer2, {}}};
};

} // namespace pokopon::testing
