/*
 * Turns window events into changes of the game state and the controls. A handler wraps its work in
 * a body and gives it to Deliver, which either passes it to Run or keeps it in held_. Run catches
 * what the body throws, then brings the menu items into line with state_.Phase and settingsShown_,
 * so handlers do not set them themselves. RunHeld takes up kept bodies after a delivered one
 * finishes or when a tone ends. FormShow comes first: it sizes the field, places the boards and
 * seeds the random numbers.
 */
#include "FormLogic.h"

#include "core/Countdown.h"
#include "core/GameStart.h"
#include "core/KeyMatch.h"
#include "core/KeyTable.h"
#include "core/PlayPhase.h"
#include "platform/ExceptionBox.h"
#include "platform/StrToInt.h"

#include <algorithm>
#include <string>
#include <utility>

namespace pokopon {

namespace {
const std::string NoticeCaption = "お知らせ";
} // namespace

// The ports are kept by reference, so they must outlive this object. playfield_ is built on
// state_, which therefore has to stay declared before it in the class.
FormLogic::FormLogic(FormControls& controls, ServiceOps& services, ClockOps& clock, SeedSource seed,
                     PresentTo presentTo)
    : controls_(controls), services_(services), clock_(clock), seed_(std::move(seed)),
      playfield_(state_, presentTo,
                 [&controls](const TRegion& changed) { controls.RepaintPlayfield(changed); }) {}

// ---- delivery -----------------------------------------------------------------------------------

void FormLogic::Guarded(const std::function<void()>& body) {
    try {
        body();
    } catch (const std::exception& error) {
        services_.ShowError(ShortenedInMiddle(ExceptionBoxText(error)));
    }
}

void FormLogic::Run(Event event, const std::function<void()>& body) {
    // While the flag is set, Deliver holds further events of this kind that arrive from a message
    // loop inside the body. Guarded returns normally after a std::exception too, so the flag is
    // cleared again.
    Running(event) = true;
    Guarded(body);
    Running(event) = false;
    // Also after a handler that failed half-way: what the player can choose follows what is shown.
    Guarded([this] { FollowMenuStates(); });
}

void FormLogic::FollowMenuStates() {
    const MenuContext now{state_.Phase != PhaseIdle, settingsShown_};
    for (const MenuDesign& menu : MenuDesigns) {
        bool& shown = menuEnabled_[static_cast<std::size_t>(menu.Item)];
        const bool enabled = MenuEnabled(menu, now);
        if (shown != enabled) {
            controls_.SetMenuEnabled(menu.Item, enabled);
            // Recorded only after the control has taken the state: if SetMenuEnabled throws, the
            // difference remains and the next Run tries again.
            shown = enabled;
        }
    }
}

void FormLogic::Deliver(Event event, std::function<void()> body) {
    // Only the same kind of event is held by a running handler. While a close question blocks
    // inside its body, Tick1 still runs at once, but a second Close waits. All menu items share
    // one kind, so they hold each other back.
    if (tonesPlaying_ > 0 || Running(event)) {
        // Expiries that fall due while the thread is held come once, as a late timer's do.
        const bool tick = event == Event::Tick1 || event == Event::Tick2;
        const bool waiting =
            std::any_of(held_.begin(), held_.end(), [&](const Held& h) { return h.Kind == event; });
        if (!(tick && waiting)) {
            held_.push_back({event, std::move(body)});
        }
        return;
    }
    Run(event, body);
    RunHeld();
}

void FormLogic::RunHeld() {
    // Only the front is tested. If its kind is still running, everything behind it waits too,
    // which keeps the held events in order.
    while (!held_.empty() && tonesPlaying_ == 0 && !Running(held_.front().Kind)) {
        // Taken out of the queue before it runs, because the body may deliver events that change
        // held_.
        const Held next = std::move(held_.front());
        held_.pop_front();
        Run(next.Kind, next.Body);
    }
}

void FormLogic::Beep(int frequency, int durationMs) {
    // False means that the tone is still sounding. The calling body carries on regardless; the
    // count only keeps later events waiting.
    if (!services_.PlayTone(frequency, durationMs)) {
        ++tonesPlaying_;
    }
}

void FormLogic::ToneEnded() {
    // Keeps a surplus call from making the count negative. With two tones playing, the first end
    // leaves 1 and RunHeld does nothing yet.
    if (tonesPlaying_ > 0) {
        --tonesPlaying_;
    }
    RunHeld();
}

// ---- handlers ---------------------------------------------------------------------------------

void FormLogic::FormShow(ControlSize clientArea, Scale scale) {
    Deliver(Event::Show, [this, clientArea, scale] {
        playfield_.SetScale(scale);
        // The fill first, so that the new picture is written once, by it.
        playfield_.FillBackground();
        playfield_.Resize(clientArea.Width, clientArea.Height);
        controls_.SetEditText(Edit::PokCountEdit, std::to_string(state_.PokCount));
        controls_.SetEditText(Edit::LimitTimeEdit, std::to_string(state_.LimitTime));
        controls_.SetItemIndex(Settings::FirstCharacterSet);

        // PlaceBoards and SetMargins read the field's size, so both have to follow Resize.
        PlaceBoards();
        controls_.SetVisible(Control::SetteiPanel, false);
        controls_.SetVisible(Control::IntroPanel, false);
        controls_.SetVisible(Control::KokubanS, true);
        controls_.SetVisible(Control::KokubanE, false);
        SetMargins(state_, playfield_.FieldWidth(), playfield_.FieldHeight());
        playfield_.Present();
        state_.Rng.Seed(seed_());
        controls_.FocusWindow();
    });
}

void FormLogic::PlaceBoards() {
    const int w = playfield_.FieldWidth();
    const int h = playfield_.FieldHeight();
    for (std::size_t i = 0; i < FirstShowPlaces.size(); ++i) {
        const FirstShowPlace& p = FirstShowPlaces[i];
        const ControlSize size = controls_.SizeOf(p.Placed);
        // In a field of 800 by 600, a centred board of 300 by 100 gets left 400 - 150 = 250 and
        // top 240 - 50 = 190, and is recorded as 250, 190, 550, 290.
        const int left = p.Left(w, size.Width);
        const int top = p.Top(h, size.Height);
        controls_.Move(p.Placed, left, top);
        placed_[i] = {left, top, left + size.Width, top + size.Height};
    }
}

bool FormLogic::BoardsFit() const {
    const TRect field{0, 0, playfield_.FieldWidth(), playfield_.FieldHeight()};
    // Clipping to the field leaves a rectangle unchanged only if it lies wholly inside. A board
    // from 250 to 550 in a field 540 wide is clipped to 540 and so does not fit. Hidden boards
    // count as well.
    return std::all_of(placed_.begin(), placed_.end(),
                       [&](const TRect& r) { return r.Intersected(field) == r; });
}

void FormLogic::ClientAreaResized(ControlSize clientArea) {
    Deliver(Event::Resize, [this, clientArea] {
        playfield_.Resize(clientArea.Width, clientArea.Height);
        if (!BoardsFit()) {
            PlaceBoards();
        }
        const TRegion all(playfield_.GrImage().ClientRect());
        if (!all.IsEmpty()) {
            controls_.RepaintPlayfield(all);
        }
    });
}

void FormLogic::ScaleChanged(ControlSize clientArea, Scale scale) {
    Deliver(Event::Rescale, [this, clientArea, scale] {
        // Must come before Rescale, while playfield_ still has the old size that the places are
        // mapped from.
        MapPlacesToField(state_, playfield_.FieldWidth(), playfield_.FieldHeight(), clientArea.Width,
                         clientArea.Height);
        // Presented whole: the window repaints all of the field.
        playfield_.Rescale(scale, clientArea.Width, clientArea.Height);
        PlaceBoards();
        // The flag is never cleared, so the time panel is centred again between games too.
        if (gameStarted_) {
            // Where a start puts it.
            controls_.Move(Control::TimePanel,
                           clientArea.Width / 2 - controls_.SizeOf(Control::TimePanel).Width / 2, 0);
        }
        SetMargins(state_, clientArea.Width, clientArea.Height);
    });
}

void FormLogic::FormKeyDown(std::uint16_t key) {
    Deliver(Event::Key, [this, key] { KeyDown(state_, Ops(), key); });
}

void FormLogic::FormClose(std::function<void()> close) {
    // The game goes on behind the question.
    Deliver(Event::Close, [this, close = std::move(close)] {
        // The answer may arrive after this body has returned, so the callback holds its own copy
        // of `close` and needs its own Guarded; the one in Run no longer covers it then.
        services_.AskYesNo(NoticeCaption, "本当に終わっちゃっていいの？", [this, close](bool yes) {
            if (yes) {
                Guarded(close);
            }
        });
    });
}

void FormLogic::Timer1Timer() {
    // The qualified name is needed: inside the class, plain Timer1Timer would find this member
    // instead of the game's function.
    Deliver(Event::Tick1, [this] { pokopon::Timer1Timer(state_, Ops()); });
}

void FormLogic::Timer2Timer() {
    Deliver(Event::Tick2, [this] { pokopon::Timer2Timer(state_, Ops()); });
}

void FormLogic::MenuClick(Menu item) {
    switch (item) {
    case Menu::SetteiMenu:
        SetteiMenuClick();
        return;
    case Menu::StartMenu:
        StartMenuClick();
        return;
    case Menu::QuitMenu:
        QuitMenuClick();
        return;
    }
}

void FormLogic::ButtonClick(Button button) {
    switch (button) {
    case Button::SetteiButton:
        SetteiButtonClick();
        return;
    case Button::CancelButton:
        CancelButtonClick();
        return;
    }
}

void FormLogic::SetteiMenuClick() {
    Deliver(Event::Menu, [this] {
        // What ResetEdits and CancelButtonClick go back to. The chosen character set is read from
        // the control, because state_ holds only the count derived from it.
        state_.SavedCount = state_.PokCount;
        state_.SavedTime = state_.LimitTime;
        state_.SavedKind = controls_.CharacterSetIndex();
        controls_.SetVisible(Control::SetteiPanel, true);
        settingsShown_ = true;
    });
}

void FormLogic::StartMenuClick() {
    Deliver(Event::Menu, [this] {
        gameStarted_ = true;
        StartGame(state_, Ops());
    });
}

void FormLogic::QuitMenuClick() {
    Deliver(Event::Menu, [this] {
        services_.AskYesNo(NoticeCaption, "終わっちゃっていいの？", [this](bool yes) {
            if (yes) {
                // At once: the window is not closed first, so there is no close confirmation.
                Guarded([this] { controls_.Quit(); });
            }
        });
    });
}

void FormLogic::SetteiButtonClick() {
    Deliver(Event::Button, [this] {
        // The checks stop at the first that fails: the time is not read when the count is out of
        // range. A text that is no number throws, and the box shows it with nothing changed.
        const int n = StrToInt(controls_.EditText(Edit::PokCountEdit));
        bool valid = Settings::PokCountRange.Holds(n);
        int t = 0;
        if (valid) {
            t = StrToInt(controls_.EditText(Edit::LimitTimeEdit));
            valid = Settings::LimitTimeRange.Holds(t);
        }
        if (!valid) {
            if (controls_.SoundsOn()) {
                Beep(800, 100);
            }
            // Both edits return to the saved values, even if only one was wrong. The panel stays
            // open, and the chosen character set is left as the player set it.
            ResetEdits();
            return;
        }
        // Written only after both values have passed, so a refused entry never leaves half of the
        // settings changed.
        state_.PokCount = n;
        state_.LimitTime = t;
        state_.CharCount = CharCountFor(controls_.CharacterSetIndex(), state_.CharCount);
        CloseSettings();
    });
}

void FormLogic::CancelButtonClick() {
    Deliver(Event::Button, [this] {
        // An open panel changes only the controls until its values are accepted, so cancelling
        // restores the controls and has nothing to undo in the settings in state_.
        ResetEdits();
        controls_.SetItemIndex(state_.SavedKind);
        CloseSettings();
    });
}

void FormLogic::TimePanelDblClick() {
    Deliver(Event::DblClick, [this] { InterruptGame(state_, Ops()); });
}

void FormLogic::ResetEdits() {
    // Relies on SetteiMenuClick having saved the values when the panel was opened.
    controls_.SetEditText(Edit::PokCountEdit, std::to_string(state_.SavedCount));
    controls_.SetEditText(Edit::LimitTimeEdit, std::to_string(state_.SavedTime));
}

void FormLogic::CloseSettings() {
    controls_.SetVisible(Control::SetteiPanel, false);
    settingsShown_ = false;
    // With the focus back on the window, RouteKey can send keys to the game again.
    controls_.FocusWindow();
}

} // namespace pokopon
