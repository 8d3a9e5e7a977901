/*
 * Turns what the core asks of its window into lines of text, so that a test can check what was
 * drawn, and in what order, without a screen. Setters store the new value and then add their line;
 * the getters return a field and add none, so reads leave no trace in Calls. Tests search the
 * lines by their beginning. Nothing happens by itself here: timer intervals are just stored and a
 * tone takes no time, so a game that is to run needs SimulatedClock in front of this window.
 */
#include "RecordingWindow.h"

#include <algorithm>

namespace pokopon::testing {

namespace {
// Args("SinkAt", {40, -3}) gives "SinkAt(40,-3)". A number can't end in a bracket, so a bracket at
// the end means that no value has been written yet.
std::string Args(const std::string& name, std::initializer_list<int> values) {
    std::string line = name + "(";
    for (int v : values) {
        if (line.back() != '(') {
            line += ',';
        }
        line += std::to_string(v);
    }
    line += ')';
    return line;
}
} // namespace

// Returns copies in call order, so the result stays as it is while Calls grows or is cleared.
std::vector<std::string> RecordingWindow::CallsStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    std::copy_if(Calls.begin(), Calls.end(), std::back_inserter(out),
                 [&](const std::string& c) { return c.starts_with(prefix); });
    return out;
}

// The prefix decides how much is counted: "DrawRise(1" also takes in "DrawRise(10,6)", while
// "DrawRise(1," keeps to slot 1.
int RecordingWindow::CountOf(const std::string& prefix) const {
    return static_cast<int>(std::count_if(Calls.begin(), Calls.end(),
                                          [&](const std::string& c) { return c.starts_with(prefix); }));
}

int RecordingWindow::FieldWidth() {
    return Width;
}
int RecordingWindow::FieldHeight() {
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
// Logged by position, so a search for the lines of one slot doesn't find it; SinkOnePixel logs the
// slot instead.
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

// The caption lines leave out the "Set" and "Panel" or "Data" of the method name: search for
// "IntroCaption(", not for "SetIntroPanelCaption(".
void RecordingWindow::SetIntroPanelCaption(const std::string& caption) {
    IntroCaption = caption;
    Record("IntroCaption(" + caption + ")");
}
void RecordingWindow::SetIntroPanelVisible(bool visible) {
    IntroVisible = visible;
    // The flag becomes an int in the list, so showing the panel is logged as "IntroVisible(1)" and
    // hiding it as "IntroVisible(0)".
    Record(Args("IntroVisible", {visible}));
}
void RecordingWindow::SetTimePanelCaption(const std::string& caption) {
    TimeCaption = caption;
    Record("TimeCaption(" + caption + ")");
}
void RecordingWindow::SetTimePanelVisible(bool visible) {
    TimeVisible = visible;
    Record(Args("TimeVisible", {visible}));
}
int RecordingWindow::TimePanelWidth() {
    return TimePanelW;
}
void RecordingWindow::SetTimePanelPos(int left, int top) {
    TimePanelLeft = left;
    TimePanelTop = top;
    Record(Args("TimePanelPos", {left, top}));
}
// There is no call that shows it again, so a test that reuses the window for a second game sets
// KokubanSVisible back itself.
void RecordingWindow::HideKokubanS() {
    KokubanSVisible = false;
    Record("HideKokubanS()");
}
void RecordingWindow::SetKokubanEVisible(bool visible) {
    KokubanEVisible = visible;
    Record(Args("KokubanEVisible", {visible}));
}
void RecordingWindow::SetSeisekiDataCaption(const std::string& caption) {
    SeisekiCaption = caption;
    Record("SeisekiCaption(" + caption + ")");
}
void RecordingWindow::SetMisstouchDataCaption(const std::string& caption) {
    MisstouchCaption = caption;
    Record("MisstouchCaption(" + caption + ")");
}
void RecordingWindow::SetKohyoMessageCaption(const std::string& caption) {
    KohyoCaption = caption;
    Record("KohyoCaption(" + caption + ")");
}
void RecordingWindow::SetMenusEnabled(bool enabled) {
    MenusEnabled = enabled;
    Record(Args("MenusEnabled", {enabled}));
}
bool RecordingWindow::SoundsOn() {
    return Sounds;
}
int RecordingWindow::CharacterSetIndex() {
    return CharacterSet;
}
// Setting the same interval again still adds a line. SimulatedClock passes such calls on too, so
// they can be counted here even though they restart nothing.
void RecordingWindow::SetTimer1Interval(int ms) {
    Timer1 = ms;
    Record(Args("Timer1", {ms}));
}
void RecordingWindow::SetTimer2Interval(int ms) {
    Timer2 = ms;
    Record(Args("Timer2", {ms}));
}
// No field keeps the tone, only its line. Behind a SimulatedClock the time moves on after this
// returns.
void RecordingWindow::Beep(int frequency, int durationMs) {
    Record(Args("Beep", {frequency, durationMs}));
}

} // namespace pokopon::testing
