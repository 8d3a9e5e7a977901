// The error box and the Yes/No question on Windows: MessageBoxW, owned by the active window.
#include "platform/MessageBoxes.h"

#include "Utf16.h"

#include "platform/ExceptionBox.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

namespace pokopon {

namespace {

// Owned by the active window, which the box disables while it is open; with no window of ours
// active, every window of the thread is disabled instead.
UINT Modality(HWND owner) {
    return owner != nullptr ? MB_APPLMODAL : MB_TASKMODAL;
}

constexpr wchar_t OriginalProcedure[] = L"pokopon.Box.Procedure";

LRESULT CallOriginal(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto original = reinterpret_cast<WNDPROC>(GetPropW(box, OriginalProcedure));
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        RemovePropW(box, OriginalProcedure);
    }
    return CallWindowProcW(original, box, message, wParam, lParam);
}

// The error box, from its creation on.
LRESULT CALLBACK ErrorBoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CTLCOLORSTATIC) {
        // The text is written over the face the box paints with its brush, not on a background of
        // the face's colour of its own: on a screen of palettes (8 bits) Wine makes that background
        // black, and the black text on it a black bar.
        const LRESULT brush = CallOriginal(box, message, wParam, lParam);
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return brush;
    }
    return CallOriginal(box, message, wParam, lParam);
}

// The Yes/No box, from its creation on.
LRESULT CALLBACK YesNoBoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        const LRESULT result = CallOriginal(box, message, wParam, lParam);
        // The game speaks Japanese whatever the language of Windows: the buttons read as they do
        // on a Japanese desktop, mnemonics included, before the box is first shown.
        SetDlgItemTextW(box, IDYES, Utf16(YesButtonCaption).c_str());
        SetDlgItemTextW(box, IDNO, Utf16(NoButtonCaption).c_str());
        EnableMenuItem(GetSystemMenu(box, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_ENABLED);
        return result;
    }
    case WM_COMMAND:
        // A box with Yes and No has no Cancel: Windows then ignores Escape and greys out the close
        // box, while Wine ends the box with IDCANCEL. Both now answer No, as a closed question
        // does. And where no button has the focus (the box opened behind another program's
        // window) Wine takes Enter for IDOK: that is Yes, the default.
        if (LOWORD(wParam) == IDCANCEL || LOWORD(wParam) == IDOK) {
            const int answer = LOWORD(wParam) == IDCANCEL ? IDNO : IDYES;
            wParam = MAKEWPARAM(answer, HIWORD(wParam));
            lParam = reinterpret_cast<LPARAM>(GetDlgItem(box, answer));
        }
        break;
    default:
        break;
    }
    return CallOriginal(box, message, wParam, lParam);
}

// The hook that waits for the box this thread is about to open, and the procedure it gives it.
thread_local HHOOK boxHook = nullptr;
thread_local WNDPROC boxProcedure = nullptr;

// The box is taken over as it is made, not when it is first activated: a box that opens behind
// another program's window is not activated until the player clicks it, and would show the
// buttons in the language of Windows until then.
LRESULT CALLBACK WatchForBox(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        const auto window = reinterpret_cast<HWND>(wParam);
        wchar_t className[8] = {};
        GetClassNameW(window, className, static_cast<int>(std::size(className)));
        // The first dialog made while the hook is in is MessageBoxW's.
        if (std::wstring_view(className) == L"#32770") {
            SetPropW(window, OriginalProcedure,
                     reinterpret_cast<HANDLE>(GetWindowLongPtrW(window, GWLP_WNDPROC)));
            SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(boxProcedure));
            UnhookWindowsHookEx(boxHook);
            boxHook = nullptr;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// MessageBoxW with its box run by `procedure`.
int ShowBox(WNDPROC procedure, HWND owner, const std::wstring& text, const std::wstring& caption,
            UINT style) {
    boxProcedure = procedure;
    boxHook = SetWindowsHookExW(WH_CBT, WatchForBox, nullptr, GetCurrentThreadId());
    const int answer = MessageBoxW(owner, text.c_str(), caption.c_str(), style);
    // Gone already, unless MessageBoxW made no box.
    if (boxHook != nullptr) {
        UnhookWindowsHookEx(boxHook);
        boxHook = nullptr;
    }
    return answer;
}

// MessageBoxW ends its text at the first NUL; the message may quote what the player typed, NULs
// and all.
std::wstring BoxText(const std::string& text) {
    std::wstring wide = Utf16(text);
    std::replace(wide.begin(), wide.end(), L'\0', L' ');
    return wide;
}

// Wine's box wraps its text within the width of its template's text, 176 dialog units (about 300
// pixels in a font 11 pixels high), but only at spaces: a line without one, such as a long
// number's, widens the box to its length, past the screen where it is long enough. Windows wraps
// wider.
constexpr int WrapDialogUnits = 176;

// The text as it fits a box on the work area of the owner's monitor, measured in the font
// MessageBoxW writes with: its lines no wider than the box wraps at, so that the box wraps none of
// them again, nor than three quarters of the area less the icon; no more of them than three
// quarters of the area's height less the caption holds, which leaves room for the button, the
// frame and their margins.
std::string FittedToScreen(const std::string& text, HWND owner) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    const HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
    const HDC dc = GetDC(nullptr);
    const HGDIOBJ former = SelectObject(dc, font);
    // A dialog's horizontal base unit: half the mean width of the Latin letters, rounded; a dialog
    // unit is a quarter of it.
    SIZE letters{};
    GetTextExtentPoint32W(dc, L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &letters);
    const LONG baseUnit = (letters.cx / 26 + 1) / 2;
    TEXTMETRICW line{};
    GetTextMetricsW(dc, &line);
    const LONG width = std::min<LONG>((work.right - work.left) * 3 / 4 - GetSystemMetrics(SM_CXICON),
                                      MulDiv(WrapDialogUnits, baseUnit, 4));
    const int lineHeight = std::max<int>(line.tmHeight + line.tmExternalLeading, 1);
    const int height = (work.bottom - work.top) * 3 / 4 - GetSystemMetrics(SM_CYCAPTION);
    const std::string fitted = FittedToBox(
        text,
        [&](std::string_view shown) {
            const std::wstring wideLine = Utf16(std::string(shown));
            SIZE size{};
            GetTextExtentPoint32W(dc, wideLine.c_str(), static_cast<int>(wideLine.size()), &size);
            return size.cx <= width;
        },
        static_cast<std::size_t>(std::max(height / lineHeight, 1)));
    SelectObject(dc, former);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    return fitted;
}

} // namespace

void ShowErrorBox(const std::string& text) {
    const HWND owner = GetActiveWindow();
    ShowBox(ErrorBoxProcedure, owner, BoxText(FittedToScreen(text, owner)), Utf16(ApplicationTitle),
            MB_OK | MB_ICONERROR | Modality(owner));
}

bool AskYesNo(const std::string& caption, const std::string& text) {
    const HWND owner = GetActiveWindow();
    return ShowBox(YesNoBoxProcedure, owner, BoxText(text), BoxText(caption),
                   MB_YESNO | MB_DEFBUTTON1 | Modality(owner)) == IDYES;
}

} // namespace pokopon
