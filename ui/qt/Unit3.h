#pragma once

#include "FormBuilder.h"
#include "ui/shared/FormClocks.h"
#include "ui/shared/FormLogic.h"
#include "ui/shared/FormServices.h"
#include "ui/shared/KeyRoute.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <optional>

// The game's one window on Qt. It creates the controls of the form's design and forwards their
// events to the handlers, which are written once in FormLogic; it gives those its controls, and
// holds the clocks and the desktop's tones and boxes beside them.
class TForm1 : public QMainWindow, public pokopon::FormControls {
    Q_OBJECT
  public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The area the window fills when it is first shown; the screen's work area unless set.
    void SetWorkArea(const QRect& area) { workArea_ = area; }

    // For the tests and the probes: the state, the controls and the playfield as the player has them.
    pokopon::GameState& State() { return logic_.State(); }
    const FormWidgets& Controls() const { return ui_; }
    const pokopon::Playfield& Field() const { return logic_.Field(); }
    pokopon::FormLogic& Logic() { return logic_; }
    pokopon::FormClocks& Clocks() { return clocks_; }
    // The playfield as the screen shows it now, with the controls on it.
    QImage ShownPlayfield();

    // Handlers.
    void FormShow();

    // The controls, for the handlers.
    void SetCaption(pokopon::Control control, const std::string& caption) override;
    void SetVisible(pokopon::Control control, bool visible) override;
    void Move(pokopon::Control control, int left, int top) override;
    pokopon::ControlSize SizeOf(pokopon::Control control) override;
    std::string EditText(pokopon::Edit edit) override;
    void SetEditText(pokopon::Edit edit, const std::string& text) override;
    int CharacterSetIndex() override;
    void SetItemIndex(int index) override;
    bool SoundsOn() override;
    void SetMenuEnabled(pokopon::Menu item, bool enabled) override;
    void RepaintPlayfield(const pokopon::TRegion& changed) override;
    void FocusWindow() override;
    void Quit() override;

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QLabel* Widget(pokopon::Control control);
    // The keys, in KeyboardNavigation.cpp.
    [[nodiscard]] std::optional<pokopon::Button> PanelMnemonic(const pokopon::KeyPress& press) const;
    [[nodiscard]] bool KeepsFromTheMenuBar(const QKeyEvent& event) const;
    bool PanelControlKey(QObject& control, const QKeyEvent& event);
    [[nodiscard]] bool InGame() const { return logic_.State().Phase != pokopon::PhaseIdle; }
    void FillWorkArea();
    void LayOutForClientArea();
    void FitImagesToClientArea();
    // The client area or the screen's scale may have changed since the field was last sized.
    void FollowClientArea();
    void FollowScale();
    void KeepRadioGroupOneTabStop();

    // The timers and the speaker outlive the controls and the rules.
    pokopon::FormClocks clocks_{logic_};
    pokopon::FormServices services_;
    FormWidgets ui_;
    pokopon::FormLogic logic_{*this, services_, clocks_, pokopon::FormLogic::ClockSeed,
                              pokopon::PresentTo::Window};
    QRect workArea_;
    bool shown_ = false;
    bool laidOut_ = false;
    // Laid out, and no menu item chosen since.
    bool untouched_ = false;
    // The player has agreed to close the window; `asking_` while the question is open.
    bool closeConfirmed_ = false;
    bool asking_ = false;
};
