#include "FormParts.h"
#include "Unit3.h"

#include "platform/Exception.h"
#include "platform/ExceptionBox.h"
#include "platform/win32/Utf16.h"
#include "ui/shared/KeyRoute.h"

#include <imm.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace pokopon;
using namespace pokopon::win32;

namespace {

// The scale of the monitor the window is on; the system's for no window yet.
int DpiOf(HWND window) {
    // GetDpiForWindow came with Windows 10 1607; before it, the screen's logical pixels per inch,
    // the system's scale, which is the only one Windows 7 and 8 have.
    using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
    if (HMODULE user32 = GetModuleHandleW(L"user32.dll"); user32 != nullptr && window != nullptr) {
        if (FARPROC proc = GetProcAddress(user32, "GetDpiForWindow")) {
            if (const UINT dpi =
                    reinterpret_cast<GetDpiForWindowFn>(reinterpret_cast<void (*)()>(proc))(window);
                dpi != 0) {
                return static_cast<int>(dpi);
            }
        }
    }
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

} // namespace

TForm1::TForm1() {
    dpi_ = DpiOf(nullptr);
    RegisterClasses(FormProc, TextControlProc);
    const FormDesign& design = Form1Design();
    menu_ = MakeMenuBar();
    // The window owns its menu bar from here on, and destroys it with itself.
    CreateWindowExW(0, FormClass, Utf16(std::string(design.Caption)).c_str(),
                    WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, Scaled(design.Place.Left),
                    Scaled(design.Place.Top), Scaled(design.Place.Width), Scaled(design.Place.Height),
                    nullptr, menu_, Instance(), this);
    if (handle_ == nullptr) {
        DestroyMenu(menu_);
        CannotCreate("Form1");
    }
    dpi_ = DpiOf(handle_);
    // The window takes the game's keys as virtual-key codes; an input method must leave them alone.
    // The edits keep theirs.
    ImmAssociateContextEx(handle_, nullptr, 0);
    CreateControls();
}

TForm1::~TForm1() {
    if (IsWindow(handle_)) {
        DestroyWindow(handle_);
    }
    for (const auto& [spec, font] : fonts_) {
        DeleteObject(font);
    }
    for (const auto& [color, brush] : brushes_) {
        DeleteObject(brush);
    }
}

void TForm1::Show() {
    // The restored size is the work area too: the form is aligned to fill it.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(handle_, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    SetWindowPos(handle_, nullptr, work.left, work.top, work.right - work.left, work.bottom - work.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(handle_, SW_SHOWMAXIMIZED);
    FormShow();
    // The settings panel is hidden in the first picture, and its 17 controls cost a tenth of the
    // start-up under Wine: they are made when the picture is on the screen.
    if (!panelFilled_) {
        SetTimer(handle_, FillPanelTimer, 0, nullptr);
    }
}

void TForm1::FormShow() {
    RECT client{};
    GetClientRect(handle_, &client);
    clientArea_ = {client.right, client.bottom};
    shown_ = true;
    untouched_ = true;
    logic_.FormShow(InUnits(clientArea_), Scale(dpi_));
}

ControlSize TForm1::InUnits(ControlSize pixels) const {
    const Scale scale(dpi_);
    return {scale.Units(pixels.Width), scale.Units(pixels.Height)};
}

void TForm1::DpiChanged(int dpi, const RECT& suggested) {
    dpi_ = dpi;
    // The controls first, in the fonts of the new scale; the former fonts go once nothing uses them.
    std::vector<std::pair<FontSpec, HFONT>> former = std::exchange(fonts_, {});
    const std::span<const ControlDesign> designs = ControlDesigns();
    for (std::size_t i = 0; i < designs.size(); ++i) {
        const ControlDesign& design = designs[i];
        if (windows_[i] == nullptr) {
            continue;
        }
        const HFONT font = FontFor(design.Font);
        SendMessageW(windows_[i], WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        const POINT at = placesInUnits_[i];
        SetWindowPos(windows_[i], nullptr, Scaled(at.x), Scaled(at.y), Scaled(design.Place.Width),
                     Scaled(design.Place.Height), SWP_NOZORDER | SWP_NOACTIVATE);
        if (design.Kind == ControlKind::RadioGroup) {
            PlaceRadioGroup(design, font);
        }
    }
    for (const auto& [spec, font] : former) {
        DeleteObject(font);
    }
    // Then the window where Windows suggests, and the rules told of the scale once, with the
    // client area it leaves, rather than of a resize first.
    rescaling_ = true;
    SetWindowPos(handle_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    rescaling_ = false;
    RECT client{};
    GetClientRect(handle_, &client);
    clientArea_ = {client.right, client.bottom};
    if (shown_) {
        logic_.ScaleChanged(InUnits(clientArea_), Scale(dpi_));
    }
    InvalidateRect(handle_, nullptr, FALSE);
}

int TForm1::Scaled(int designPixels) const {
    return MulDiv(designPixels, dpi_, DesignDpi);
}

// ---- controls ---------------------------------------------------------------------------------

HWND TForm1::WindowAt(std::size_t index) {
    if (ControlDesigns()[index].Parent == DesignParent::SetteiPanel) {
        FillSettingsPanel();
    }
    return windows_.at(index);
}

HWND TForm1::WindowOf(Control control) {
    return WindowAt(IndexOf(control));
}

void TForm1::SetCaption(Control control, const std::string& caption) {
    SetWindowTextW(WindowOf(control), Utf16(caption).c_str());
}

void TForm1::SetVisible(Control control, bool visible) {
    if (control == Control::SetteiPanel && visible) {
        FillSettingsPanel();
    }
    // The focus stays where it is: a click or Tab gives a control of the shown panel the focus.
    ShowWindow(WindowOf(control), visible ? SW_SHOWNA : SW_HIDE);
}

void TForm1::Move(Control control, int left, int top) {
    const std::size_t index = IndexOf(control);
    placesInUnits_[index] = {left, top};
    SetWindowPos(WindowAt(index), nullptr, Scaled(left), Scaled(top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The rules place and measure the controls in the form's units, as it was designed.
ControlSize TForm1::SizeOf(Control control) {
    RECT r{};
    GetWindowRect(WindowOf(control), &r);
    return InUnits({r.right - r.left, r.bottom - r.top});
}

std::string TForm1::EditText(Edit edit) {
    if (!panelFilled_) {
        return editTexts_[static_cast<std::size_t>(edit)];
    }
    return Utf8(WindowText(WindowAt(IndexOf(edit))));
}

void TForm1::SetEditText(Edit edit, const std::string& text) {
    if (!panelFilled_) {
        editTexts_[static_cast<std::size_t>(edit)] = text;
        return;
    }
    SetWindowTextW(WindowAt(IndexOf(edit)), Utf16(text).c_str());
}

int TForm1::CharacterSetIndex() {
    if (!panelFilled_) {
        return itemIndex_;
    }
    const auto checked = std::find_if(radioItems_.begin(), radioItems_.end(), [](HWND item) {
        return SendMessageW(item, BM_GETCHECK, 0, 0) == BST_CHECKED;
    });
    return checked == radioItems_.end() ? -1 : static_cast<int>(checked - radioItems_.begin());
}

void TForm1::SetItemIndex(int index) {
    if (!panelFilled_) {
        itemIndex_ = index;
        return;
    }
    for (int i = 0; i < RadioGroup1ItemCount; ++i) {
        SendMessageW(radioItems_[static_cast<std::size_t>(i)], BM_SETCHECK,
                     i == index ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    KeepTabStopOnCheckedItem();
}

bool TForm1::SoundsOn() {
    // Made unticked.
    if (!panelFilled_) {
        return false;
    }
    return SendMessageW(WindowAt(IndexOf(Choice::SakebiCheckBox)), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TForm1::SetMenuEnabled(Menu item, bool enabled) {
    EnableMenuItem(menu_, static_cast<UINT>(FirstMenuId + static_cast<int>(item)),
                   MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
    DrawMenuBar(handle_);
}

void TForm1::RepaintPlayfield(const TRegion& changed) {
    // The picture covers what it repaints: nothing needs erasing first.
    for (const TRect& r : changed) {
        const RECT area{r.Left, r.Top, r.Right, r.Bottom};
        InvalidateRect(handle_, &area, FALSE);
    }
}

void TForm1::FocusWindow() {
    SetFocus(handle_);
}

void TForm1::Quit() {
    ExitProcess(0);
}

// ---- events -----------------------------------------------------------------------------------

LRESULT CALLBACK TForm1::FormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* created = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        created->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
    }
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (form == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    }
    // The handlers stop their own exceptions; this is the last net, since no C++ exception may
    // unwind through the frames of Windows' message dispatch.
    try {
        return form->FormMessage(message, wParam, lParam);
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowException(Exception(""));
    }
    return 0;
}

LRESULT TForm1::FormMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        PaintPlayfield();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_DPICHANGED:
        DpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_TIMER:
        if (wParam == FillPanelTimer) {
            FillSettingsPanel();
            return 0;
        }
        break;
    case WM_SIZE:
        if (shown_ && !rescaling_ && wParam != SIZE_MINIMIZED) {
            const ControlSize client{LOWORD(lParam), HIWORD(lParam)};
            if (client == clientArea_) {
                return 0;
            }
            // A window manager may still size the window after ShowWindow has returned (Wine's
            // keeps a maximised window's borders on the screen). Until the player first acts, the
            // first show's layout is made again for the size the window ends with.
            if (untouched_) {
                FormShow();
            } else {
                clientArea_ = client;
                logic_.ClientAreaResized(InUnits(client));
            }
        }
        return 0;
    case WM_KEYDOWN:
        if (RouteKey(KeyOf(wParam, false), KeyFocus::Window, InGame()) == KeyRoute::Game) {
            logic_.FormKeyDown(static_cast<std::uint16_t>(wParam));
        }
        return 0;
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
        if (SysKey(message, wParam)) {
            return 0;
        }
        break;
    case WM_COMMAND:
        Command(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_ACTIVATE: {
        HWND focus = GetFocus();
        if (LOWORD(wParam) == WA_INACTIVE) {
            focusBeforeDeactivation_ = IsChild(handle_, focus) ? focus : nullptr;
            break;
        }
        // Back from a message box or another program, the focus goes where it was; the default
        // would take it from the settings panel's controls to the window itself.
        if (focusBeforeDeactivation_ != nullptr && IsWindowVisible(focusBeforeDeactivation_)) {
            SetFocus(focusBeforeDeactivation_);
            return 0;
        }
        if (IsChild(handle_, focus) && IsWindowVisible(focus)) {
            return 0;
        }
        break;
    }
    case WM_CLOSE:
        logic_.FormClose([this] { DestroyWindow(handle_); });
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

void TForm1::Command(int id, int notification) {
    if (id >= FirstMenuId && id < FirstMenuId + MenuCount) {
        untouched_ = false;
        logic_.MenuClick(static_cast<Menu>(id - FirstMenuId));
        return;
    }
    if (notification != BN_CLICKED) {
        return;
    }
    if (id >= FirstRadioItemId && id < FirstRadioItemId + RadioGroup1ItemCount) {
        KeepTabStopOnCheckedItem();
        return;
    }
    const std::span<const ControlDesign> designs = ControlDesigns();
    const std::size_t index = static_cast<std::size_t>(id - FirstControlId);
    if (id < FirstControlId || index >= designs.size()) {
        return;
    }
    const DesignRole& role = designs[index].Role;
    if (const auto* button = std::get_if<Button>(&role)) {
        logic_.ButtonClick(*button);
    } else if (role == DesignRole{Choice::SakebiCheckBox}) {
        services_.SakebiCheckBoxChanged(SoundsOn());
    }
}

LRESULT CALLBACK TForm1::TextControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        SetWindowLongPtrW(
            window, GWLP_USERDATA,
            reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    }
    auto* control = reinterpret_cast<TextControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (control == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    try {
        return control->Form->TextControlMessage(window, *control, message, wParam, lParam);
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowException(Exception(""));
    }
    return 0;
}

LRESULT TForm1::TextControlMessage(HWND window, TextControl& control, UINT message, WPARAM wParam,
                                   LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        PaintTextControl(window, control);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_SETTEXT: {
        const LRESULT result = DefWindowProcW(window, message, wParam, lParam);
        InvalidateRect(window, nullptr, FALSE);
        return result;
    }
    case WM_SETFONT:
        control.Font = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam) != 0) {
            InvalidateRect(window, nullptr, FALSE);
        }
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(control.Font);
    case WM_LBUTTONDBLCLK:
        if (control.Design->Role == DesignRole{Control::TimePanel}) {
            logic_.TimePanelDblClick();
        }
        return 0;
    case WM_COMMAND:
        Command(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        if (const LRESULT brush =
                ControlColors(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam))) {
            return brush;
        }
        break;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
