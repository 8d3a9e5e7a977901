#include "FormParts.h"
#include "Unit3.h"

#include "ui/shared/KeyRoute.h"

#include <algorithm>

using namespace pokopon;
using namespace pokopon::win32;

bool TForm1::IsPanelMessage(MSG& message) {
    HWND panel = WindowOf(Control::SetteiPanel);
    if (!IsWindowVisible(panel)) {
        return false;
    }
    HWND focus = GetFocus();
    // The window keeps the focus when the panel opens: Tab from it enters the panel at its first
    // control, Shift+Tab at its last.
    if (focus == handle_ && message.message == WM_KEYDOWN &&
        RouteKey(KeyOf(message.wParam, false), KeyFocus::Window, InGame()) == KeyRoute::Platform &&
        message.wParam == VK_TAB) {
        if (HWND first = GetNextDlgTabItem(panel, nullptr, GetKeyState(VK_SHIFT) < 0)) {
            SetFocus(first);
        }
        return true;
    }
    // So do the mnemonics of its buttons, Alt+Y and Alt+C, with the focus on the window.
    if (focus == handle_ && message.hwnd == handle_ && message.message == WM_SYSCHAR) {
        MSG forPanel = message;
        forPanel.hwnd = panel;
        if (IsDialogMessageW(panel, &forPanel)) {
            return true;
        }
    }
    const bool onButton = focus != nullptr && (focus == WindowAt(IndexOf(Button::SetteiButton)) ||
                                               focus == WindowAt(IndexOf(Button::CancelButton)));
    if (onButton && message.message == WM_KEYDOWN &&
        RouteKey(KeyOf(message.wParam, false), KeyFocus::Button, InGame()) == KeyRoute::PressButton) {
        SendMessageW(focus, BM_CLICK, 0, 0);
        return true;
    }
    return IsDialogMessageW(panel, &message);
}

bool TForm1::SysKey(UINT message, WPARAM key) {
    // The system keys are the menu bar's: the default procedure opens it for Alt's release, for F10
    // and for the character of Alt with a letter. A key that the game takes keeps it shut.
    if (message == WM_SYSCHAR) {
        return InGame();
    }
    if (RouteKey(KeyOf(key, true), KeyFocus::Window, InGame()) != KeyRoute::Game) {
        return false;
    }
    if (message == WM_SYSKEYDOWN) {
        logic_.FormKeyDown(static_cast<std::uint16_t>(key));
    }
    return true;
}

void TForm1::KeepTabStopOnCheckedItem() {
    // Tab enters the group at its checked item, as in a dialog; at the first when none is checked.
    const int checked = std::max(CharacterSetIndex(), 0);
    for (int i = 0; i < RadioGroup1ItemCount; ++i) {
        HWND item = radioItems_[static_cast<std::size_t>(i)];
        const LONG_PTR style = GetWindowLongPtrW(item, GWL_STYLE);
        SetWindowLongPtrW(item, GWL_STYLE, i == checked ? style | WS_TABSTOP : style & ~LONG_PTR{WS_TABSTOP});
    }
}
