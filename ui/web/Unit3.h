#pragma once

#include "PageServices.h"

#include "platform/web/PagePicture.h"
#include "ui/shared/FormClocks.h"
#include "ui/shared/FormDesign.h"
#include "ui/shared/FormLogic.h"
#include "ui/shared/KeyRoute.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The game's one window as a web page. It takes over the page's elements, which the build wrote
// from the form's design as the first show leaves them, and forwards their events to the
// handlers, which are written once in FormLogic; it gives those its controls, and holds the
// clocks and the page's tones and boxes beside them. Each element's id is the control's name in
// the design. The playfield, DispImage, is a <canvas> at the display's
// pixels, painted from GrImage; GrImage and TempImage are never shown, so they have no element.
class TForm1 : public pokopon::FormControls {
  public:
    TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // The letters' face is loaded, so the playfield can be drawn: FormShow for the client area.
    void Shown();
    // The page's client area changed size.
    void Resized();

    // A key pressed on the page, outside the boxes: its KeyboardEvent's code and key, the modifiers
    // held and the place in the design of the control with the focus (-1 for none). True when the
    // page is to do nothing more with it (preventDefault).
    bool KeyDown(std::string_view code, std::string_view key, bool shift, bool ctrl, bool alt, int focus);
    // Text a soft keyboard or an input method committed (UTF-8), with no key code; `composing`
    // while the input method still composes it.
    void TextTyped(std::string_view text, bool composing);
    // A menu item, by its place on the bar; a control, by its place in the design.
    void MenuClick(std::size_t item);
    void ControlClick(std::size_t control);
    void ControlDblClick(std::size_t control);
    [[nodiscard]] bool InGame() { return logic_.State().Phase != pokopon::PhaseIdle; }
    // Whether leaving the page asks the browser's question first: always, as closing the window
    // asks, until the game has ended.
    [[nodiscard]] bool AsksBeforeLeaving() const { return !ended_; }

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
    static std::uint32_t PageSeed();
    void MakeControls();
    // The control with the focus, of those that take it; none for the window.
    [[nodiscard]] static const pokopon::ControlDesign* FocusedControl(int focus);
    [[nodiscard]] static pokopon::KeyFocus FocusOf(int focus);
    // What the desktops' toolkits do with a key that is not the game's: Tab among the settings
    // panel's controls, Alt with a control's letter.
    bool PlatformKey(const pokopon::KeyPress& press, int focus);
    void MoveFocus(int from, bool backwards);
    bool PressMnemonic(char letter);
    [[nodiscard]] pokopon::ControlSize ClientArea() const;

    // Quit: nothing runs any more.
    bool ended_ = false;
    pokopon::FormClocks clocks_{logic_};
    pokopon::web::PageServices services_{logic_, ended_};
    pokopon::FormLogic logic_{*this, services_, clocks_, PageSeed, pokopon::PresentTo::Window};
    pokopon::PagePicture field_{std::string(pokopon::DesignOf(pokopon::Image::DispImage).Name)};
    bool shown_ = false;
    std::array<bool, pokopon::MenuCount> menusEnabled_{};
    bool panelShown_ = false;
};
