#pragma once

#include <string>

namespace pokopon {

// Everything the game core does to the screen, the speaker and the clocks. The window provides
// it in the program; tests provide a recorder. No operation calls back into the core.
class WindowOps {
  public:
    virtual ~WindowOps() = default;

    // Playfield. A slot's operations read that record's X, Y and Text.
    virtual int FieldWidth() = 0;
    virtual int FieldHeight() = 0;
    virtual void FillBackground() = 0;
    virtual void DrawHole(int slot) = 0;
    virtual void DrawRise(int slot, int step) = 0;
    virtual void DrawLetter(int slot) = 0;
    virtual void ClearLetter(int slot) = 0;
    virtual void EraseCell(int slot) = 0;
    virtual void SinkAt(int x, int y) = 0; // does not present
    virtual void SinkOnePixel(int slot) = 0;
    virtual void SweepLine(int row) = 0;
    virtual void Present() = 0;

    // Sprites: both lists emptied and `count` hole/mole pairs painted.
    virtual void RebuildSprites(int count) = 0;

    // Controls.
    virtual void SetIntroPanelCaption(const std::string& caption) = 0;
    virtual void SetIntroPanelVisible(bool visible) = 0;
    virtual void SetTimePanelCaption(const std::string& caption) = 0;
    virtual void SetTimePanelVisible(bool visible) = 0;
    virtual int TimePanelWidth() = 0;
    virtual void SetTimePanelPos(int left, int top) = 0;
    virtual void HideKokubanS() = 0;
    virtual void SetKokubanEVisible(bool visible) = 0;
    virtual void SetSeisekiDataCaption(const std::string& caption) = 0;
    virtual void SetMisstouchDataCaption(const std::string& caption) = 0;
    virtual void SetKohyoMessageCaption(const std::string& caption) = 0;
    virtual void SetMenusEnabled(bool enabled) = 0; // all three items together
    virtual bool SoundsOn() = 0;                    // SakebiCheckBox, read when a sound would play
    virtual int CharacterSetIndex() = 0;            // RadioGroup1's item index

    // Clocks: interval in milliseconds, 0 stops the timer.
    virtual void SetTimer1Interval(int ms) = 0;
    virtual void SetTimer2Interval(int ms) = 0;

    // A tone; returns when it has ended.
    virtual void Beep(int frequency, int durationMs) = 0;
};

} // namespace pokopon
