/*
 * Runs the window's behaviour between the platform's controls and the game core. An event enters
 * through a handler, which does its work inside one common error trap. It either works on the
 * controls directly or hands the shared game state and this object to a core function, which calls
 * back through the window operations. Where a drawing call reports a changed region, that region
 * goes on to the controls to be repainted. FormShow prepares what the rest builds on: playfield
 * size, edit texts, margins and random seed.
 */
#include "FormLogic.h"

#include "core/Countdown.h"
#include "core/GameStart.h"
#include "core/KeyMatch.h"
#include "core/KeyTable.h"
#include "platform/ExceptionBox.h"
#include "platform/StrToInt.h"

#include <string>

namespace pokopon {

namespace {
const std::string NoticeCaption = "お知らせ";
} // namespace

// The playfield is built from state_, so state_ has to stay declared before it in the class. No
// call may be made on controls here: TForm1 passes itself while it is still being constructed, and
// only the reference is kept.
FormLogic::FormLogic(FormControls& controls, SeedSource seed, PresentTo presentTo)
    : controls_(controls), seed_(std::move(seed)), playfield_(state_, presentTo) {}

// Catches only what derives from std::exception; anything else passes through to the caller.
// Changes that the body made before it threw are not undone, so a handler should do what can fail
// before it writes to the state.
template <class Body> void FormLogic::Handle(Body&& body) {
    try {
        body();
    } catch (const std::exception& error) {
        controls_.ShowError(ShortenedInMiddle(ExceptionBoxText(error)));
    }
}

// ---- handlers ---------------------------------------------------------------------------------

void FormLogic::FormShow(TSize clientArea) {
    Handle([&] {
        // The fill first, so that the new picture is written once, by it.
        FillBackground();
        playfield_.Resize(clientArea.Width, clientArea.Height);
        controls_.SetEditText(Edit::PokCountEdit, std::to_string(state_.PokCount));
        controls_.SetEditText(Edit::LimitTimeEdit, std::to_string(state_.LimitTime));
        // Selects the fifth item. This handler does not touch state_.CharCount, which follows the
        // selection when SetteiButtonClick accepts the settings.
        controls_.SetItemIndex(4);

        const int w = FieldWidth();
        const int h = FieldHeight();
        // The boards and the settings panel centre on 40 % of the height.
        const auto centre = [&](Control control) {
            const TSize size = controls_.SizeOf(control);
            // In a field of 1600 by 1000, a panel of 433 by 369 goes to left 800 - 216 = 584 and
            // top 400 - 184 = 216. The size is asked of the control, so a scaled panel is centred
            // as well.
            controls_.Move(control, w / 2 - size.Width / 2, static_cast<int>(h * 0.8 * 0.5 - size.Height / 2));
        };
        centre(Control::SetteiPanel);
        controls_.SetVisible(Control::SetteiPanel, false);
        controls_.Move(Control::IntroPanel, w / 2 - controls_.SizeOf(Control::IntroPanel).Width / 2,
                       static_cast<int>(h * 0.9));
        controls_.SetVisible(Control::IntroPanel, false);
        centre(Control::KokubanS);
        controls_.SetVisible(Control::KokubanS, true);
        centre(Control::KokubanE);
        controls_.SetVisible(Control::KokubanE, false);
        state_.MarginX = static_cast<int>(w * 0.1);
        state_.MarginY = static_cast<int>(h * 0.1);
        Present();
        state_.Rng.Seed(seed_());
        controls_.FocusWindow();
    });
}

void FormLogic::ClientAreaResized(TSize clientArea) {
    Handle([&] {
        // The panels and the margins keep the places FormShow gave them; only the playfield takes
        // the new size, and all of it is repainted.
        playfield_.Resize(clientArea.Width, clientArea.Height);
        Repaint(TRect{0, 0, clientArea.Width, clientArea.Height});
    });
}

void FormLogic::FormKeyDown(std::uint16_t key) {
    Handle([&] { KeyDown(state_, *this, key); });
}

bool FormLogic::FormClose() {
    // The game goes on behind the question: the box's own loop keeps the timers running.
    bool close = false;
    // If the question itself throws, close is still false and the window stays open.
    Handle([&] { close = controls_.AskYesNo(NoticeCaption, "本当に終わっちゃっていいの？"); });
    return close;
}

void FormLogic::Timer1Timer() {
    // The qualification is needed: inside this method the plain name would find the method itself
    // and not the core's function.
    Handle([&] { pokopon::Timer1Timer(state_, *this); });
}

void FormLogic::Timer2Timer() {
    Handle([&] { pokopon::Timer2Timer(state_, *this); });
}

void FormLogic::SetteiMenuClick() {
    Handle([&] {
        SetMenusEnabled(false);
        // Saved before the panel is shown, as these are the values that a refused entry or
        // CancelButtonClick puts back. The kind may be -1, when no item is checked.
        state_.SavedCount = state_.PokCount;
        state_.SavedTime = state_.LimitTime;
        state_.SavedKind = CharacterSetIndex();
        controls_.SetVisible(Control::SetteiPanel, true);
    });
}

void FormLogic::StartMenuClick() {
    Handle([&] { StartGame(state_, *this); });
}

void FormLogic::QuitMenuClick() {
    Handle([&] {
        if (controls_.AskYesNo(NoticeCaption, "終わっちゃっていいの？")) {
            controls_.ExitNow(); // at once: the window is not closed first, so no close confirmation
        }
    });
}

void FormLogic::SetteiButtonClick() {
    Handle([&] {
        // The checks stop at the first that fails: the time is not read when the count is out of
        // range. A text that is no number throws, and the box shows it with nothing changed.
        const int n = StrToInt(controls_.EditText(Edit::PokCountEdit));
        // With 13 and 30 entered, n fails and the time is never read; with 12 and 61, n passes and
        // t fails. Both limits are included in each range.
        bool valid = n >= 4 && n <= 12;
        int t = 0;
        if (valid) {
            t = StrToInt(controls_.EditText(Edit::LimitTimeEdit));
            valid = t >= 10 && t <= 60;
        }
        if (!valid) {
            if (SoundsOn()) {
                Beep(800, 100);
            }
            // Both edits go back to the saved values, even if only one was wrong. The panel stays
            // open with the menus disabled, and the chosen character set is kept.
            ResetEdits();
            return;
        }
        // The state is written only here, after both texts were converted and checked, so a
        // refused or throwing entry cannot leave half of the settings changed.
        state_.PokCount = n;
        state_.LimitTime = t;
        state_.CharCount = CharCountFor(CharacterSetIndex(), state_.CharCount);
        CloseSettings();
    });
}

void FormLogic::CancelButtonClick() {
    Handle([&] {
        // Only the controls need restoring: opening the panel and editing in it leave PokCount,
        // LimitTime and CharCount alone.
        ResetEdits();
        controls_.SetItemIndex(state_.SavedKind);
        CloseSettings();
    });
}

void FormLogic::TimePanelDblClick() {
    Handle([&] { InterruptGame(state_, *this); });
}

void FormLogic::ResetEdits() {
    controls_.SetEditText(Edit::PokCountEdit, std::to_string(state_.SavedCount));
    controls_.SetEditText(Edit::LimitTimeEdit, std::to_string(state_.SavedTime));
}

void FormLogic::CloseSettings() {
    controls_.SetVisible(Control::SetteiPanel, false);
    SetMenusEnabled(true);
    // After the panel is hidden, so that the next keys reach FormKeyDown and not an edit.
    controls_.FocusWindow();
}

void FormLogic::Repaint(const TRegion& changed) {
    // A drawing call that changed nothing on screen costs no paint request.
    if (!changed.IsEmpty()) {
        controls_.RepaintPlayfield(changed);
    }
}

// ---- window operations ------------------------------------------------------------------------

void FormLogic::SetIntroPanelCaption(const std::string& caption) {
    controls_.SetCaption(Control::IntroPanel, caption);
}
void FormLogic::SetIntroPanelVisible(bool visible) {
    controls_.SetVisible(Control::IntroPanel, visible);
}
void FormLogic::SetTimePanelCaption(const std::string& caption) {
    controls_.SetCaption(Control::TimePanel, caption);
}
void FormLogic::SetTimePanelVisible(bool visible) {
    controls_.SetVisible(Control::TimePanel, visible);
}
int FormLogic::TimePanelWidth() {
    return controls_.SizeOf(Control::TimePanel).Width;
}
void FormLogic::SetTimePanelPos(int left, int top) {
    controls_.Move(Control::TimePanel, left, top);
}
void FormLogic::HideKokubanS() {
    controls_.SetVisible(Control::KokubanS, false);
}
void FormLogic::SetKokubanEVisible(bool visible) {
    controls_.SetVisible(Control::KokubanE, visible);
}
void FormLogic::SetSeisekiDataCaption(const std::string& caption) {
    controls_.SetCaption(Control::SeisekiData, caption);
}
void FormLogic::SetMisstouchDataCaption(const std::string& caption) {
    controls_.SetCaption(Control::MisstouchData, caption);
}
void FormLogic::SetKohyoMessageCaption(const std::string& caption) {
    controls_.SetCaption(Control::KohyoMessage, caption);
}
void FormLogic::SetMenusEnabled(bool enabled) {
    controls_.SetMenusEnabled(enabled);
}
bool FormLogic::SoundsOn() {
    return controls_.SakebiChecked();
}
int FormLogic::CharacterSetIndex() {
    return controls_.ItemIndex();
}
void FormLogic::SetTimer1Interval(int ms) {
    // Kept here because FormControls can set an interval but not report one; Timer1Interval()
    // answers from this copy.
    timer1Interval_ = ms;
    controls_.SetTimerInterval(TimerId::Timer1, ms);
}
void FormLogic::SetTimer2Interval(int ms) {
    timer2Interval_ = ms;
    controls_.SetTimerInterval(TimerId::Timer2, ms);
}
void FormLogic::Beep(int frequency, int durationMs) {
    controls_.Beep(frequency, durationMs);
}

} // namespace pokopon
