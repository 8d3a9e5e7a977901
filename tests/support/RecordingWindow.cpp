/*
 * Turns the drawing, control, timer and sound operations of the core into lines of text, and keeps
 * the latest control state beside them. Setters store the value and append to Calls through
 * Record; questions such as FieldWidth, SizeOf and SoundsOn answer from fields and leave no line.
 * No time passes and no timer fires here, so a test has to drive the ticks itself. Control
 * operations outside the few accepted ones throw std::invalid_argument before anything is stored
 * or recorded.
 */
#include "RecordingWindow.h"

#include <algorithm>
#include <stdexcept>

namespace pokopon::testing {

namespace {
std::string Args(const std::string& name, std::initializer_list<int> values) {
    std::string line = name + "(";
    for (int v : values) {
        // The first value follows the bracket directly and later ones take a comma, so 16 and 48
        // after the name TimePanelPos give "TimePanelPos(16,48)".
        if (line.back() != '(') {
            line += ',';
        }
        line += std::to_string(v);
    }
    line += ')';
    return line;
}
} // namespace

// Returns copies in call order, so the result stays as it is when more calls are recorded.
std::vector<std::string> RecordingWindow::CallsStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    std::copy_if(Calls.begin(), Calls.end(), std::back_inserter(out),
                 [&](const std::string& c) { return c.starts_with(prefix); });
    return out;
}

int RecordingWindow::CountOf(const std::string& prefix) const {
    return static_cast<int>(std::count_if(Calls.begin(), Calls.end(),
                                          [&](const std::string& c) { return c.starts_with(prefix); }));
}

int RecordingWindow::FieldWidth() const {
    return Width;
}
int RecordingWindow::FieldHeight() const {
    return Height;
}
void RecordingWindow::FillBackground() {
    Record("FillBackground()");
}
void RecordingWindow::DrawHole(int slot) {
    Record(Args("DrawHole", {slot}));
}
void RecordingWindow::DrawRise(int slot, int step) {
    Record(Args("DrawRise", {slot, step}));
}
void RecordingWindow::DrawLetter(int slot) {
    Record(Args("DrawLetter", {slot}));
}
void RecordingWindow::ClearLetter(int slot) {
    Record(Args("ClearLetter", {slot}));
}
void RecordingWindow::EraseCell(int slot) {
    Record(Args("EraseCell", {slot}));
}
void RecordingWindow::SinkAt(int x, int y) {
    Record(Args("SinkAt", {x, y}));
}
void RecordingWindow::SinkOnePixel(int slot) {
    Record(Args("SinkOnePixel", {slot}));
}
void RecordingWindow::SweepLine(int row) {
    Record(Args("SweepLine", {row}));
}
void RecordingWindow::Present() {
    Record("Present()");
}
void RecordingWindow::RebuildSprites(int count) {
    Record(Args("RebuildSprites", {count}));
}

// The lines keep the control's own words: "IntroCaption(...)", "TimeVisible(1)", "HideKokubanS()".
void RecordingWindow::SetCaption(Control control, const std::string& caption) {
    // Here kept is the field of the matching control, set before the line is written. The caption
    // goes in unescaped, so brackets or commas in it appear as they are.
    const auto record = [&](std::string& kept, const char* name) {
        kept = caption;
        Record(std::string(name) + "(" + caption + ")");
    };
    switch (control) {
    case Control::IntroPanel:
        return record(IntroCaption, "IntroCaption");
    case Control::TimePanel:
        return record(TimeCaption, "TimeCaption");
    case Control::SeisekiData:
        return record(SeisekiCaption, "SeisekiCaption");
    case Control::MisstouchData:
        return record(MisstouchCaption, "MisstouchCaption");
    case Control::KohyoMessage:
        return record(KohyoCaption, "KohyoCaption");
    default:
        throw std::invalid_argument("the core sets no caption of this control");
    }
}
void RecordingWindow::SetVisible(Control control, bool visible) {
    const auto record = [&](bool& kept, const char* name) {
        kept = visible;
        // The bool becomes an int in the list, so true is written as 1 and false as 0.
        Record(Args(name, {visible}));
    };
    switch (control) {
    case Control::IntroPanel:
        return record(IntroVisible, "IntroVisible");
    case Control::TimePanel:
        return record(TimeVisible, "TimeVisible");
    case Control::KokubanE:
        return record(KokubanEVisible, "KokubanEVisible");
    case Control::KokubanS:
        // Only hiding is accepted for this control; a request to show it leaves the switch and
        // reaches the throw below.
        if (visible) {
            break;
        }
        KokubanSVisible = false;
        return Record("HideKokubanS()");
    default:
        break;
    }
    throw std::invalid_argument("the core does not show or hide this control so");
}
void RecordingWindow::Move(Control control, int left, int top) {
    if (control != Control::TimePanel) {
        throw std::invalid_argument("the core moves only the time banner");
    }
    TimePanelLeft = left;
    TimePanelTop = top;
    Record(Args("TimePanelPos", {left, top}));
}
ControlSize RecordingWindow::SizeOf(Control control) {
    if (control != Control::TimePanel) {
        throw std::invalid_argument("the core measures only the time banner");
    }
    // The width comes from a field that a test can set; the height is fixed.
    return {TimePanelW, 33};
}
bool RecordingWindow::SoundsOn() {
    return Sounds;
}
int RecordingWindow::CharacterSetIndex() {
    return CharacterSet;
}
void RecordingWindow::SetTimerInterval(TimerId timer, int ms) {
    // Each call is recorded, even one that sets the interval the timer already has. Any timer but
    // Timer1 is stored as Timer2.
    const bool first = timer == TimerId::Timer1;
    (first ? Timer1 : Timer2) = ms;
    Record(Args(first ? "Timer1" : "Timer2", {ms}));
}
void RecordingWindow::Beep(int frequency, int durationMs) {
    Record(Args("Beep", {frequency, durationMs}));
}

} // namespace pokopon::testing
