/*
 * Declares one object that serves as all five ports of the core at once, so that calls through
 * different ports end up in a single ordered list. A test sets the input fields, passes Ops() to
 * the core, and afterwards checks Calls or the control fields. Both are public, so a test can also
 * reset them between steps.
 */
#pragma once

#include "core/WindowOps.h"

#include <string>
#include <vector>

namespace pokopon::testing {

// A window that keeps the state of its controls and writes every operation the core calls,
// in order, as one line such as "DrawRise(2,6)" or "Timer1(30)".
class RecordingWindow : public FieldOps,
                        public ControlOps,
                        public SettingsOps,
                        public ClockOps,
                        public SoundOps {
  public:
    [[nodiscard]] WindowOps Ops() { return {*this, *this, *this, *this, *this}; }

    std::vector<std::string> Calls;

    // The fields from Width to TimePanelW are inputs: the core reads them through the queries, and
    // no operation here changes them.
    int Width = 1000;
    int Height = 700;
    bool Sounds = false;
    int CharacterSet = 4;
    int TimePanelW = 201;
    int TimePanelLeft = 16;
    int TimePanelTop = 48;
    bool IntroVisible = false;
    bool TimeVisible = false;
    // Starts as shown and can only go to false, since SetVisible refuses to show this control.
    bool KokubanSVisible = true;
    bool KokubanEVisible = false;
    // The interval last set for the timer, which nothing here counts down.
    int Timer1 = 0;
    int Timer2 = 0;
    std::string IntroCaption, TimeCaption, SeisekiCaption, MisstouchCaption, KohyoCaption;

    // Lines of Calls whose text starts with `prefix`.
    [[nodiscard]] std::vector<std::string> CallsStartingWith(const std::string& prefix) const;
    // Include the bracket to count one operation: "Timer1(" matches that timer alone, while "Time"
    // also matches TimeCaption and TimePanelPos lines.
    [[nodiscard]] int CountOf(const std::string& prefix) const;

    int FieldWidth() const override;
    int FieldHeight() const override;
    void FillBackground() override;
    void DrawHole(int slot) override;
    void DrawRise(int slot, int step) override;
    void DrawLetter(int slot) override;
    void ClearLetter(int slot) override;
    void EraseCell(int slot) override;
    void SinkAt(int x, int y) override;
    void SinkOnePixel(int slot) override;
    void SweepLine(int row) override;
    void Present() override;
    void RebuildSprites(int count) override;

    void SetCaption(Control control, const std::string& caption) override;
    void SetVisible(Control control, bool visible) override;
    void Move(Control control, int left, int top) override;
    ControlSize SizeOf(Control control) override;

    bool SoundsOn() override;
    int CharacterSetIndex() override;
    void SetTimerInterval(TimerId timer, int ms) override;
    void Beep(int frequency, int durationMs) override;

  private:
    void Record(std::string line) { Calls.push_back(std::move(line)); }
};

} // namespace pokopon::testing
