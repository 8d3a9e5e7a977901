/*
 * Gives tests a window made of public fields, with starting values that let a game begin without
 * any setup. Some fields are input, which the core reads through the getters and no method here
 * changes; the others take what the core sets. Nothing is put back between games, so a window used
 * twice starts the second one with the results and lines of the first.
 */
#pragma once

#include "core/WindowOps.h"

#include <string>
#include <vector>

namespace pokopon::testing {

// A window that keeps the state of its controls and writes every operation the core calls,
// in order, as one line such as "DrawRise(2,6)" or "Timer1(30)".
class RecordingWindow : public WindowOps {
  public:
    // No method empties it; a test that looks at a single step clears it first.
    std::vector<std::string> Calls;

    // Input, like Height, Sounds, CharacterSet and TimePanelW: a test may change it at any time,
    // and the next read by the core sees the new value.
    int Width = 1000;
    int Height = 700;
    bool Sounds = false;
    int CharacterSet = 4;
    int TimePanelW = 201;
    int TimePanelLeft = 16;
    int TimePanelTop = 48;
    bool IntroVisible = false;
    bool TimeVisible = false;
    bool KokubanSVisible = true;
    bool KokubanEVisible = false;
    bool MenusEnabled = true;
    // The last interval set, in milliseconds; 0 until the first call.
    int Timer1 = 0;
    int Timer2 = 0;
    std::string IntroCaption, TimeCaption, SeisekiCaption, MisstouchCaption, KohyoCaption;

    // Lines of Calls whose text starts with `prefix`.
    [[nodiscard]] std::vector<std::string> CallsStartingWith(const std::string& prefix) const;
    [[nodiscard]] int CountOf(const std::string& prefix) const;

    int FieldWidth() override;
    int FieldHeight() override;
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
    void SetIntroPanelCaption(const std::string& caption) override;
    void SetIntroPanelVisible(bool visible) override;
    void SetTimePanelCaption(const std::string& caption) override;
    void SetTimePanelVisible(bool visible) override;
    int TimePanelWidth() override;
    void SetTimePanelPos(int left, int top) override;
    void HideKokubanS() override;
    void SetKokubanEVisible(bool visible) override;
    void SetSeisekiDataCaption(const std::string& caption) override;
    void SetMisstouchDataCaption(const std::string& caption) override;
    void SetKohyoMessageCaption(const std::string& caption) override;
    void SetMenusEnabled(bool enabled) override;
    bool SoundsOn() override;
    int CharacterSetIndex() override;
    void SetTimer1Interval(int ms) override;
    void SetTimer2Interval(int ms) override;
    void Beep(int frequency, int durationMs) override;

  private:
    // The one way into Calls, which keeps the lines in the order of the calls.
    void Record(std::string line) { Calls.push_back(std::move(line)); }
};

} // namespace pokopon::testing
