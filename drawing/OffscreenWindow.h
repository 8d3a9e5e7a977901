/*
 * Runs the game core without a screen by splitting its calls two ways: drawing goes to a real
 * Playfield, while control changes are written into a plain struct that callers can inspect.
 * Queries about controls read that same struct, so a caller steers the game by writing to it. The
 * playfield is built with its default present target, so the presented picture can be read through
 * Field().DispImage(). It keeps a reference to the game state, which must outlive the window.
 */
#pragma once

#include "Playfield.h"

#include "core/WindowOps.h"

#include <string>

namespace pokopon {

// The window's controls as plain values, as far as the game core sets and reads them. The
// defaults are those the window has when it is first shown.
struct OffscreenControls {
    std::string IntroPanelCaption;
    bool IntroPanelVisible = false;
    std::string TimePanelCaption;
    bool TimePanelVisible = false;
    int TimePanelWidth = 201;
    int TimePanelLeft = 16;
    int TimePanelTop = 48;
    bool KokubanSVisible = true;
    bool KokubanEVisible = false;
    std::string SeisekiDataCaption;
    std::string MisstouchDataCaption;
    std::string KohyoMessageCaption;
    bool MenusEnabled = true;
    // No override sets this or the index below: the caller chooses them, and SoundsOn() and
    // CharacterSetIndex() report the choice.
    bool SakebiChecked = false;
    int CharacterSetIndex = 4;
    int Timer1Interval = 0;
    int Timer2Interval = 0;
    int Beeps = 0;
};

// A window without a screen: the real playfield and sprites, controls that are only values and
// tones that make no sound. Lets whole games with their drawing run in tests, benchmarks and
// tools.
class OffscreenWindow : public WindowOps {
  public:
    OffscreenWindow(GameState& state, int width, int height);

    Playfield& Field() { return field_; }
    OffscreenControls Controls;

    int FieldWidth() override { return field_.FieldWidth(); }
    int FieldHeight() override { return field_.FieldHeight(); }
    void FillBackground() override { field_.FillBackground(); }
    // The playfield returns the region it presented; the overrides drop it, as there is no screen
    // to repaint.
    void DrawHole(int slot) override { field_.DrawHole(slot); }
    void DrawRise(int slot, int step) override { field_.DrawRise(slot, step); }
    void DrawLetter(int slot) override { field_.DrawLetter(slot); }
    void ClearLetter(int slot) override { field_.ClearLetter(slot); }
    void EraseCell(int slot) override { field_.EraseCell(slot); }
    // Unlike SinkOnePixel, this does not present: the shift reaches DispImage only with a later
    // call that does, so several moles can sink in one present.
    void SinkAt(int x, int y) override { field_.SinkAt(x, y); }
    void SinkOnePixel(int slot) override { field_.SinkOnePixel(slot); }
    void SweepLine(int row) override { field_.SweepLine(row); }
    void Present() override { field_.Present(); }
    void RebuildSprites(int count) override { field_.RebuildSprites(count); }

    void SetIntroPanelCaption(const std::string& caption) override { Controls.IntroPanelCaption = caption; }
    void SetIntroPanelVisible(bool visible) override { Controls.IntroPanelVisible = visible; }
    void SetTimePanelCaption(const std::string& caption) override { Controls.TimePanelCaption = caption; }
    void SetTimePanelVisible(bool visible) override { Controls.TimePanelVisible = visible; }
    int TimePanelWidth() override { return Controls.TimePanelWidth; }
    void SetTimePanelPos(int left, int top) override {
        Controls.TimePanelLeft = left;
        Controls.TimePanelTop = top;
    }
    // One way: no override makes it visible again.
    void HideKokubanS() override { Controls.KokubanSVisible = false; }
    void SetKokubanEVisible(bool visible) override { Controls.KokubanEVisible = visible; }
    void SetSeisekiDataCaption(const std::string& caption) override { Controls.SeisekiDataCaption = caption; }
    void SetMisstouchDataCaption(const std::string& caption) override {
        Controls.MisstouchDataCaption = caption;
    }
    void SetKohyoMessageCaption(const std::string& caption) override {
        Controls.KohyoMessageCaption = caption;
    }
    void SetMenusEnabled(bool enabled) override { Controls.MenusEnabled = enabled; }
    bool SoundsOn() override { return Controls.SakebiChecked; }
    int CharacterSetIndex() override { return Controls.CharacterSetIndex; }
    // Only recorded; no timer starts, so the caller has to drive the ticks.
    void SetTimer1Interval(int ms) override { Controls.Timer1Interval = ms; }
    void SetTimer2Interval(int ms) override { Controls.Timer2Interval = ms; }
    // Counts calls even while SakebiChecked is false.
    void Beep(int, int) override { ++Controls.Beeps; }

  private:
    Playfield field_;
};

} // namespace pokopon
