/*
 * Stands in for the form during tests, with plain values in place of widgets, boxes, tones and
 * timers. Each port call passes its text line to Record, which stores it and may throw; only after
 * that does the call change any state. Timers advance only inside RunTimersUntil, and they share
 * NowMs with blocking tones, so a long tone makes later expiries late. Boxes can run a test's
 * callback before they return, which lets calls nest.
 */
#include "FakeControls.h"

#include "ui/shared/FormDesign.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace pokopon::testing {

namespace {

// The due time given to a timer when it is stopped, and the starting value of the search in
// RunTimersUntil, where it means that no timer is running.
constexpr std::int64_t Never = std::numeric_limits<std::int64_t>::max();

// The constructor builds Widgets from this list, and Of looks controls up with at(), so a control
// left out here throws std::out_of_range on its first use.
constexpr Control AllControls[] = {
    Control::TimePanel,   Control::IntroPanel,  Control::KokubanS,      Control::KokubanE,
    Control::SetteiPanel, Control::SeisekiData, Control::MisstouchData, Control::KohyoMessage,
};

std::string Line(std::string_view name, std::initializer_list<std::string_view> args) {
    std::string line(name);
    line += '(';
    for (const std::string_view arg : args) {
        if (line.back() != '(') {
            line += ',';
        }
        line += arg;
    }
    line += ')';
    return line;
}

std::string Number(int value) {
    return std::to_string(value);
}

} // namespace

std::string_view NameOf(Edit edit) {
    return edit == Edit::PokCountEdit ? "PokCountEdit" : "LimitTimeEdit";
}

std::string_view NameOf(Menu item) {
    return DesignOf(item).Name;
}

std::string_view NameOf(TimerId timer) {
    return timer == TimerId::Timer1 ? "Timer1" : "Timer2";
}

FakeControls::FakeControls() {
    for (const Control control : AllControls) {
        const ControlDesign& design = DesignOf(control);
        Widgets[control] = Widget{std::string(design.Caption), design.Visible, design.Place.Left,
                                  design.Place.Top, ControlSize{design.Place.Width, design.Place.Height}};
    }
    EditTexts[Edit::PokCountEdit] = std::string(DesignOf(Edit::PokCountEdit).Caption);
    EditTexts[Edit::LimitTimeEdit] = std::string(DesignOf(Edit::LimitTimeEdit).Caption);
    ItemIndexValue = RadioGroup1DesignIndex;
    for (const MenuDesign& menu : MenuDesigns) {
        MenuStates[menu.Item] = menu.Enabled;
    }
}

bool FakeControls::MenusEnabled() const {
    return std::all_of(MenuStates.begin(), MenuStates.end(), [](const auto& item) { return item.second; });
}

bool FakeControls::MenusDisabled() const {
    return std::none_of(MenuStates.begin(), MenuStates.end(), [](const auto& item) { return item.second; });
}

void FakeControls::RunWhileBoxOpen() {
    // Emptied before it runs, so a box opened from inside the callback does not start it again;
    // the callback may set a new one for a later box.
    if (const std::function<void()> loop = std::exchange(WhileBoxOpen, {})) {
        loop();
    }
}

void FakeControls::Record(std::string line) {
    const std::string_view name = std::string_view(line).substr(0, line.find('('));
    // The name is a view into line, so the comparison must be done before line is moved into
    // Calls. A failing call is still listed, but it throws before its caller changes any state.
    const bool fails = !FailOn.empty() && name == FailOn;
    Calls.push_back(std::move(line));
    if (fails) {
        throw std::runtime_error(FailMessage);
    }
}

std::size_t FakeControls::CountOf(std::string_view prefix, std::size_t from) const {
    return static_cast<std::size_t>(
        std::count_if(Calls.begin() + static_cast<std::ptrdiff_t>(from), Calls.end(),
                      [&](const std::string& c) { return c.starts_with(prefix); }));
}

bool FakeControls::TimersRunning() const {
    return std::any_of(timers_.begin(), timers_.end(), [](const auto& t) { return t.second.IntervalMs > 0; });
}

void FakeControls::RunTimersUntil(std::int64_t untilMs, const std::function<bool(TimerId)>& fire) {
    for (;;) {
        TimerId next = TimerId::Timer1;
        std::int64_t due = Never;
        for (const auto& [id, timer] : timers_) {
            // Strictly less, so at equal times the timer met first in the map wins.
            if (timer.IntervalMs > 0 && timer.DueMs < due) {
                next = id;
                due = timer.DueMs;
            }
        }
        if (due == Never || due > untilMs) {
            // A blocking tone may already have carried the clock past untilMs; it must not go
            // back.
            NowMs = std::max(NowMs, untilMs);
            return;
        }
        SimulatedTimer& timer = timers_.at(next);
        NowMs = std::max(NowMs, due);
        // The next expiry is set before fire runs, so that an interval changed inside fire has the
        // last word. With an interval of 30, an expiry due at 100 but handled at 200 would come
        // next at 130, already past, so it moves to 230.
        timer.DueMs += timer.IntervalMs;
        if (timer.DueMs < NowMs) {
            timer.DueMs = NowMs + timer.IntervalMs;
        }
        if (!fire(next)) {
            return;
        }
    }
}

void FakeControls::SetCaption(Control control, const std::string& caption) {
    Record(Line("SetCaption", {NameOf(control), caption}));
    Of(control).Caption = caption;
}

void FakeControls::SetVisible(Control control, bool visible) {
    Record(Line("SetVisible", {NameOf(control), visible ? "1" : "0"}));
    Of(control).Visible = visible;
}

void FakeControls::Move(Control control, int left, int top) {
    Record(Line("Move", {NameOf(control), Number(left), Number(top)}));
    Of(control).Left = left;
    Of(control).Top = top;
}

ControlSize FakeControls::SizeOf(Control control) {
    Record(Line("SizeOf", {NameOf(control)}));
    return Of(control).Size;
}

std::string FakeControls::EditText(Edit edit) {
    Record(Line("EditText", {NameOf(edit)}));
    return EditTexts.at(edit);
}

void FakeControls::SetEditText(Edit edit, const std::string& text) {
    Record(Line("SetEditText", {NameOf(edit), text}));
    EditTexts.at(edit) = text;
}

int FakeControls::CharacterSetIndex() {
    Record("CharacterSetIndex()");
    return ItemIndexValue;
}

void FakeControls::SetItemIndex(int index) {
    Record(Line("SetItemIndex", {Number(index)}));
    ItemIndexValue = index;
}

bool FakeControls::SoundsOn() {
    Record("SoundsOn()");
    return Sakebi;
}

void FakeControls::SetMenuEnabled(Menu item, bool enabled) {
    Record(Line("SetMenuEnabled", {NameOf(item), enabled ? "1" : "0"}));
    MenuStates[item] = enabled;
}

void FakeControls::RepaintPlayfield(const TRegion& changed) {
    const TRect b = changed.Bounds();
    Record(Line("RepaintPlayfield", {Number(b.Left), Number(b.Top), Number(b.Right), Number(b.Bottom)}));
    Repainted.push_back(changed);
}

void FakeControls::FocusWindow() {
    Record("FocusWindow()");
    ++FocusRequests;
}

void FakeControls::SetTimerInterval(TimerId timer, int ms) {
    Record(Line("SetTimerInterval", {NameOf(timer), Number(ms)}));
    SimulatedTimer& t = timers_.at(timer);
    if (ms == t.IntervalMs) {
        return;
    }
    t.IntervalMs = ms;
    // At NowMs 100, an interval of 30 falls due at 130; zero or less stops the timer.
    t.DueMs = ms > 0 ? NowMs + ms : Never;
}

bool FakeControls::PlayTone(int frequency, int durationMs) {
    // Logged as Beep, so FailOn and CountOf must use that name and not PlayTone.
    Record(Line("Beep", {Number(frequency), Number(durationMs)}));
    Beeps.emplace_back(frequency, durationMs);
    if (TonesBlock) {
        NowMs += durationMs;
    }
    return TonesBlock;
}

void FakeControls::AskYesNo(const std::string& caption, const std::string& text,
                            std::function<void(bool yes)> answered) {
    Record(Line("AskYesNo", {caption, text}));
    Questions.push_back({caption, text});
    // The question stays open: no queued answer is used up, and WhileBoxOpen is kept for a later
    // box.
    if (AnswerLater) {
        Unanswered.push_back(std::move(answered));
        return;
    }
    // Runs before an answer is taken, so the callback can still queue one, and a question asked
    // inside it takes the front of Answers first.
    RunWhileBoxOpen();
    bool yes = false;
    if (!Answers.empty()) {
        yes = Answers.front();
        Answers.pop_front();
    }
    answered(yes);
}

void FakeControls::ShowError(const std::string& text) {
    Record(Line("ShowError", {text}));
    Errors.push_back(text);
    RunWhileBoxOpen();
}

void FakeControls::Quit() {
    Record("Quit()");
    Exited = true;
}

} // namespace pokopon::testing
