#pragma once

#include "FormControls.h"
#include "MenuStates.h"
#include "ServiceOps.h"

#include "core/ClockOps.h"
#include "core/GameState.h"
#include "core/WindowOps.h"
#include "drawing/Playfield.h"
#include "platform/TRect.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <deque>
#include <functional>

namespace pokopon {

// The first show centres the boards and the settings panel on this fraction of the client area's
// height, and puts the intro panel's top at IntroPanelTop of it.
inline constexpr double BoardsCentreHeight = 0.8 * 0.5;
inline constexpr double IntroPanelTop = 0.9;

// Where the first show puts a board or panel in a field of the client area's size: across, its
// centre on the field's; down, its centre (or else its top) at `Fraction` of the field's height.
// Each half is a whole unit, truncated, as is the top. The page writes these as CSS too.
struct FirstShowPlace {
    Control Placed;
    double Fraction;
    bool CentredDown;

    [[nodiscard]] constexpr int Left(int fieldWidth, int width) const { return fieldWidth / 2 - width / 2; }
    [[nodiscard]] constexpr int Top(int fieldHeight, int height) const {
        return static_cast<int>(fieldHeight * Fraction - (CentredDown ? height / 2 : 0));
    }
};
inline constexpr std::array<FirstShowPlace, 4> FirstShowPlaces = {{
    {Control::SetteiPanel, BoardsCentreHeight, true},
    {Control::IntroPanel, IntroPanelTop, false},
    {Control::KokubanS, BoardsCentreHeight, true},
    {Control::KokubanE, BoardsCentreHeight, true},
}};

// The window's handlers, written once for every platform over its three ports: the window's
// controls, its tones and boxes, and its clocks. Each platform's TForm1 creates its controls,
// holds the other two and this as members, and forwards its events here. Every handler stops what it throws
// and shows it in the error box.
//
// No handler is entered again from inside itself (a box that a handler opens goes on delivering
// the timers, and the tick that threw may open one), and no event is handled while a tone plays
// on a platform whose tones do not block. Such events wait here and run in order afterwards, as
// they would in a blocked window thread's queue: each key press and click, and a timer's expiry
// once however many fell due.
class FormLogic : private SoundOps {
  public:
    // The seed of the random generator, read when the window is first shown.
    using SeedSource = std::function<std::uint32_t()>;

    // Where the playfield presents: the Qt form keeps what was presented in its own backing store.
    FormLogic(FormControls& controls, ServiceOps& services, ClockOps& clock, SeedSource seed = ClockSeed,
              PresentTo presentTo = PresentTo::DispImage);
    static std::uint32_t ClockSeed() { return static_cast<std::uint32_t>(std::time(nullptr)); }

    GameState& State() { return state_; }
    [[nodiscard]] const GameState& State() const { return state_; }
    [[nodiscard]] const Playfield& Field() const { return playfield_; }
    // The game's roles as this window provides them.
    [[nodiscard]] WindowOps Ops() { return {playfield_, controls_, controls_, clock_, *this}; }

    // Handlers. FormShow lays the window out for the client area it has once it fills the work
    // area, in the form's units, on a display of `scale`; FormClose calls `close` once the player
    // has agreed to close the window.
    void FormShow(ControlSize clientArea, Scale scale = {});
    void FormKeyDown(std::uint16_t key);
    void FormClose(std::function<void()> close);
    void Timer1Timer();
    void Timer2Timer();
    void MenuClick(Menu item);
    void ButtonClick(Button button);
    void TimePanelDblClick();

    // The client area changed after the first show (in the form's units): the playfield follows it,
    // keeping its picture and gaining background. Where a board, the settings panel or the intro
    // panel would no longer fit inside it, all four are placed again by the first show's formulas
    // for the new size, so that none is cut off; the game itself does not react.
    void ClientAreaResized(ControlSize clientArea);

    // The display's scale changed after the first show, in any phase (the window went to a monitor
    // of another scale, or the desktop's scale was changed): each platform only reports it, with
    // the client area it then has in the form's units at the new scale, once its controls and
    // fonts have taken that scale. It is taken as a start at that scale takes it: the field is
    // drawn again at the new pixels, the moles' places going with its size in units so that each
    // stands where it stood on the screen; the boards and panels, the time banner once a start has
    // placed it, and the margins are placed by the formulas for the client area; the window
    // repaints the field. The game goes on as it was, its clock and random numbers untouched.
    void ScaleChanged(ControlSize clientArea, Scale scale);

    // A tone that PlayTone left playing has ended.
    void ToneEnded();

  private:
    enum class Event { Show, Resize, Rescale, Key, Close, Tick1, Tick2, Menu, Button, DblClick };
    static constexpr std::size_t EventCount = 10;

    // Runs `body` now, or holds it while it cannot run yet.
    void Deliver(Event event, std::function<void()> body);
    void Run(Event event, const std::function<void()>& body);
    // Each menu item as MenuEnabled has it for the game and the panel as they are now.
    void FollowMenuStates();
    void RunHeld();
    [[nodiscard]] bool& Running(Event event) { return running_[static_cast<std::size_t>(event)]; }
    // Stops what `body` throws, showing it in the error box.
    void Guarded(const std::function<void()>& body);
    void Beep(int frequency, int durationMs) override;
    void SetteiMenuClick();
    void StartMenuClick();
    void QuitMenuClick();
    void SetteiButtonClick();
    void CancelButtonClick();
    void ResetEdits();
    void CloseSettings();
    // The boards and panels where the first show's formulas put them for the field's size.
    void PlaceBoards();
    [[nodiscard]] bool BoardsFit() const;

    struct Held {
        Event Kind;
        std::function<void()> Body;
    };

    FormControls& controls_;
    ServiceOps& services_;
    ClockOps& clock_;
    SeedSource seed_;
    GameState state_;
    Playfield playfield_;
    int tonesPlaying_ = 0;
    std::array<bool, EventCount> running_{};
    // Where PlaceBoards put each of FirstShowPlaces.
    std::array<TRect, FirstShowPlaces.size()> placed_{};
    // A start has placed the time panel.
    bool gameStarted_ = false;
    bool settingsShown_ = false;
    // What each menu item was last set to.
    std::array<bool, MenuCount> menuEnabled_ = [] {
        std::array<bool, MenuCount> made{};
        for (const MenuDesign& menu : MenuDesigns) {
            made[static_cast<std::size_t>(menu.Item)] = menu.Enabled;
        }
        return made;
    }();
    std::deque<Held> held_;
};

} // namespace pokopon
