#pragma once

#include "platform/FontSpec.h"
#include "platform/TColor.h"
#include "ui/shared/FormClocks.h"
#include "ui/shared/FormDesign.h"
#include "ui/shared/FormLogic.h"
#include "ui/shared/FormServices.h"

#include <windows.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

// The game's one window on Win32. It creates the controls of the form's design and forwards their
// events to the handlers, which are written once in FormLogic; it gives those its controls, and
// holds the clocks and the desktop's tones and boxes beside them. The playfield, DispImage, is the
// window's own client area, painted from GrImage; GrImage and TempImage are never shown, so they
// have no window.
class TForm1 : public pokopon::FormControls {
  public:
    TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;
    ~TForm1() override;

    [[nodiscard]] HWND Handle() const { return handle_; }
    pokopon::FormLogic& Logic() { return logic_; }
    pokopon::FormClocks& Clocks() { return clocks_; }

    // Shows the window maximised over the work area of its screen, then lays it out (FormShow).
    void Show();

    // Makes the settings panel's controls, which the window leaves out of its first picture: it
    // makes them once that picture is painted, or at once when they are first asked for.
    void FillSettingsPanel();

    // For the message loop: Tab, the arrow keys and the mnemonics among the settings panel's
    // controls while it is shown, which has the focus then. Alt+C presses キャンセル(&C) so,
    // though the disabled menu item 設定(&C) has the same letter. True when the message has been
    // handled.
    bool IsPanelMessage(MSG& message);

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

  private:
    // What a panel or label window knows of itself.
    struct TextControl {
        TForm1* Form;
        const pokopon::ControlDesign* Design;
        HFONT Font;
    };

    static LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK TextControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT FormMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT TextControlMessage(HWND window, TextControl& control, UINT message, WPARAM wParam, LPARAM lParam);
    // The answer to WM_CTLCOLOR* from one of the settings panel's controls.
    LRESULT ControlColors(HWND child, HDC dc);
    void Command(int id, int notification);
    bool SysKey(UINT message, WPARAM key);
    void KeepTabStopOnCheckedItem();

    void CreateControls();
    void CreateControl(std::size_t index, const pokopon::ControlDesign& design);
    void StackFormControls();
    void StackPanelControls();
    // The radio group's caption and items inside its frame, in `font`.
    void PlaceRadioGroup(const pokopon::ControlDesign& design, HFONT font);
    // WM_DPICHANGED: the form takes the monitor's new scale as it takes one at start-up, and the
    // window the rectangle Windows suggests.
    void DpiChanged(int dpi, const RECT& suggested);
    void PaintPlayfield();
    void PaintTextControl(HWND window, const TextControl& control);

    [[nodiscard]] int Scaled(int designPixels) const;
    // Display pixels as the form's units.
    [[nodiscard]] pokopon::ControlSize InUnits(pokopon::ControlSize pixels) const;
    // The control's window by its place in the design; the settings panel's are made when first asked for.
    [[nodiscard]] HWND WindowAt(std::size_t index);
    [[nodiscard]] HWND WindowOf(pokopon::Control control);
    [[nodiscard]] HFONT FontFor(const pokopon::FontSpec& font);
    [[nodiscard]] HBRUSH BrushFor(pokopon::TColor color);
    [[nodiscard]] bool InGame() { return logic_.State().Phase != pokopon::PhaseIdle; }

    pokopon::FormClocks clocks_{logic_};
    pokopon::FormServices services_;
    pokopon::FormLogic logic_{*this, services_, clocks_, pokopon::FormLogic::ClockSeed,
                              pokopon::PresentTo::Window};

    HWND handle_ = nullptr;
    HMENU menu_ = nullptr;
    int dpi_ = 96;
    bool shown_ = false;
    // Inside DpiChanged's own move of the window, which tells the rules of its size itself.
    bool rescaling_ = false;
    // Shown, and no menu item chosen since.
    bool untouched_ = false;
    pokopon::ControlSize clientArea_;
    // Where the keyboard focus was when the window was last deactivated, to give it back.
    HWND focusBeforeDeactivation_ = nullptr;

    // By the control's place in the design; no window for the images, nor for the settings panel's
    // controls until it is filled.
    std::vector<HWND> windows_;
    // Where each control was put last, in the form's units, to stand there at another scale.
    std::vector<POINT> placesInUnits_;
    bool panelFilled_ = false;
    // What the handlers set in the panel's edits and radio group before they were made.
    std::array<std::string, pokopon::EditCount> editTexts_;
    int itemIndex_ = pokopon::RadioGroup1DesignIndex;
    std::vector<std::unique_ptr<TextControl>> textControls_;
    std::array<HWND, pokopon::RadioGroup1ItemCount> radioItems_{};
    HWND radioGroupCaption_ = nullptr;
    std::vector<std::pair<pokopon::FontSpec, HFONT>> fonts_;
    std::map<pokopon::TColor, HBRUSH> brushes_;
};
