#pragma once

#include "FormControls.h"

#include "core/GameState.h"
#include "core/WindowOps.h"
#include "drawing/Playfield.h"

#include <cstdint>
#include <ctime>
#include <functional>

namespace pokopon {

// The window's handlers and the window operations of the game core, written once for every
// platform over FormControls. Each platform's TForm1 creates its controls and forwards their
// events here. Every handler stops what it throws and shows it in the error box.
class FormLogic : public WindowOps {
  public:
    // The seed of the random generator, read when the window is first shown.
    using SeedSource = std::function<std::uint32_t()>;

    // Where the playfield presents: the Qt form keeps what was presented in its own backing store.
    FormLogic(FormControls& controls, SeedSource seed = ClockSeed,
              PresentTo presentTo = PresentTo::DispImage);
    static std::uint32_t ClockSeed() { return static_cast<std::uint32_t>(std::time(nullptr)); }

    GameState& State() { return state_; }
    [[nodiscard]] const Playfield& Field() const { return playfield_; }
    [[nodiscard]] int Timer1Interval() const { return timer1Interval_; }
    [[nodiscard]] int Timer2Interval() const { return timer2Interval_; }

    // Handlers. FormShow lays the window out for the client area it has once it fills the work
    // area; FormClose answers whether the window may close.
    void FormShow(TSize clientArea);
    void FormKeyDown(std::uint16_t key);
    [[nodiscard]] bool FormClose();
    void Timer1Timer();
    void Timer2Timer();
    void SetteiMenuClick();
    void StartMenuClick();
    void QuitMenuClick();
    void SetteiButtonClick();
    void CancelButtonClick();
    void TimePanelDblClick();

    // The client area changed after the first show: the playfield follows it, keeping its picture
    // and gaining background; the game itself does not react.
    void ClientAreaResized(TSize clientArea);

    // Window operations for the game core.
    int FieldWidth() override { return playfield_.FieldWidth(); }
    int FieldHeight() override { return playfield_.FieldHeight(); }
    void FillBackground() override { playfield_.FillBackground(); }
    void DrawHole(int slot) override { Repaint(playfield_.DrawHole(slot)); }
    void DrawRise(int slot, int step) override { Repaint(playfield_.DrawRise(slot, step)); }
    void DrawLetter(int slot) override { Repaint(playfield_.DrawLetter(slot)); }
    void ClearLetter(int slot) override { Repaint(playfield_.ClearLetter(slot)); }
    void EraseCell(int slot) override { Repaint(playfield_.EraseCell(slot)); }
    void SinkAt(int x, int y) override { playfield_.SinkAt(x, y); }
    void SinkOnePixel(int slot) override { Repaint(playfield_.SinkOnePixel(slot)); }
    void SweepLine(int row) override { Repaint(playfield_.SweepLine(row)); }
    void Present() override { Repaint(playfield_.Present()); }
    void RebuildSprites(int count) override { playfield_.RebuildSprites(count); }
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
    template <class Body> void Handle(Body&& body);
    void Repaint(const TRegion& changed);
    void ResetEdits();
    void CloseSettings();

    FormControls& controls_;
    SeedSource seed_;
    GameState state_;
    Playfield playfield_;
    int timer1Interval_ = 0;
    int timer2Interval_ = 0;
};

} // namespace pokopon
