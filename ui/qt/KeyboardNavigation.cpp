#include "Unit3.h"

#include "platform/qt/VirtualKey.h"
#include "ui/shared/KeyRoute.h"

#include <QKeyEvent>

#include <algorithm>

using namespace pokopon;

namespace {

// The key code is worked out here once for each event.
KeyPress KeyPressOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers held = event.modifiers();
    return {VirtualKeyCode(event), held.testFlag(Qt::ShiftModifier), held.testFlag(Qt::ControlModifier),
            held.testFlag(Qt::AltModifier)};
}

} // namespace

// Tab stops once in the radio group, on its checked item, and the arrow keys move among the items;
// Qt by itself makes every item a stop until one of them has had the focus, and then keeps the stop
// on that one whichever item the handlers check.
void TForm1::KeepRadioGroupOneTabStop() {
    const auto buttons = ui_.RadioGroup1Items->buttons();
    const QAbstractButton* checked = ui_.RadioGroup1Items->checkedButton();
    const QAbstractButton* stop = checked != nullptr ? checked : buttons.front();
    for (QAbstractButton* b : buttons) {
        b->setFocusPolicy(b == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

// The bar takes Alt with the letter of a greyed item too: with the settings panel open, Alt+C would
// be shared with キャンセル(&C) and only move the focus to it. The window takes the panel's letters
// first.
std::optional<Button> TForm1::PanelMnemonic(const KeyPress& press) const {
    if (!ui_.SetteiPanel->isVisible() || !press.Alt || press.Ctrl || press.Key > 0x7F) {
        return std::nullopt;
    }
    return ButtonOfMnemonic(static_cast<char>(press.Key));
}

// A key of the game, or one of the settings panel's letters: the window's, not a shortcut.
bool TForm1::KeepsFromTheMenuBar(const QKeyEvent& event) const {
    const KeyPress press = KeyPressOf(event);
    return (InGame() && RouteKey(press, KeyFocus::Window, true) == KeyRoute::Game) || PanelMnemonic(press);
}

// A key pressed on one of the settings panel's controls: the panel's letters wherever the focus is
// in it, and on a button the keys that press it.
bool TForm1::PanelControlKey(QObject& control, const QKeyEvent& event) {
    const KeyPress press = KeyPressOf(event);
    if (const std::optional<Button> button = PanelMnemonic(press)) {
        ui_.Buttons.at(static_cast<std::size_t>(*button))->click();
        return true;
    }
    const auto pressed = std::ranges::find(ui_.Buttons, &control);
    if (pressed != ui_.Buttons.end() &&
        RouteKey(press, KeyFocus::Button, InGame()) == KeyRoute::PressButton) {
        (*pressed)->click();
        return true;
    }
    return false;
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    const KeyPress press = KeyPressOf(*event);
    if (RouteKey(press, KeyFocus::Window, InGame()) == KeyRoute::Game) {
        logic_.FormKeyDown(press.Key);
    } else if (const std::optional<Button> button = PanelMnemonic(press)) {
        ui_.Buttons.at(static_cast<std::size_t>(*button))->click();
    } else {
        QMainWindow::keyPressEvent(event);
    }
}
