#pragma once

#include "core/GameState.h"
#include "core/WindowOps.h"
#include "drawing/Playfield.h"
#include "platform/Timer.h"
#include "platform/ToneOutput.h"
#include "ui_Unit3.h"

#include <QMainWindow>

#include <cstdint>

// The game's one window. Its handlers are the program's only entry points; it gives the game
// core its playfield, controls, clocks and tone.
class TForm1 : public QMainWindow, public pokopon::WindowOps {
    Q_OBJECT
  public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The area the window fills when it is first shown; the screen's work area unless set.
    void SetWorkArea(const QRect& area) { workArea_ = area; }

    // For the tests and the probes: the state, the controls and the playfield as the player has them.
    pokopon::GameState& State() { return state_; }
    Ui::TForm1& Controls() { return ui_; }
    const pokopon::Playfield& Field() const { return playfield_; }
    int Timer1Interval() const { return timer1_.Interval(); }
    int Timer2Interval() const { return timer2_.Interval(); }

    // Handlers.
    void FormShow();
    void FormKeyDown(std::uint16_t key);
    void SetteiMenuClick();
    void StartMenuClick();
    void QuitMenuClick();
    void SetteiButtonClick();
    void CancelButtonClick();
    void TimePanelDblClick();

    // Window operations for the game core.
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

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void Repaint(const QRegion& changed);
    void SetItemIndex(int index);
    void ResetEdits();
    void CloseSettings();
    void FitPlayfieldToClientArea();

    Ui::TForm1 ui_;
    pokopon::GameState state_;
    pokopon::Playfield playfield_{state_};
    pokopon::Timer timer1_;
    pokopon::Timer timer2_;
    pokopon::ToneOutput tone_;
    QRect workArea_;
    bool shown_ = false;
};
