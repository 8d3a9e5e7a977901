// The error box and the Yes/No question on Windows: MessageBoxW, owned by the active window.
#include "platform/MessageBoxes.h"

#include "Utf16.h"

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

constexpr wchar_t OriginalProcedure[] = L"pokopon.YesNoBox.Procedure";

// The Yes/No box, from its creation on.
LRESULT CALLBACK YesNoBoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto original = reinterpret_cast<WNDPROC>(GetPropW(box, OriginalProcedure));
    switch (message) {
    case WM_INITDIALOG: {
        const LRESULT result = CallWindowProcW(original, box, message, wParam, lParam);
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
    case WM_NCDESTROY:
        SetWindowLongPtrW(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        RemovePropW(box, OriginalProcedure);
        break;
    default:
        break;
    }
    return CallWindowProcW(original, box, message, wParam, lParam);
}

// The hook that waits for the Yes/No box this thread is about to open.
thread_local HHOOK yesNoHook = nullptr;

// The box is taken over as it is made, not when it is first activated: a box that opens behind
// another program's window is not activated until the player clicks it, and would show the
// buttons in the language of Windows until then.
LRESULT CALLBACK WatchForYesNoBox(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        const auto window = reinterpret_cast<HWND>(wParam);
        wchar_t className[8] = {};
        GetClassNameW(window, className, static_cast<int>(std::size(className)));
        // The first dialog made while the hook is in is MessageBoxW's.
        if (std::wstring_view(className) == L"#32770") {
            SetPropW(window, OriginalProcedure, reinterpret_cast<HANDLE>(GetWindowLongPtrW(window, GWLP_WNDPROC)));
            SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(YesNoBoxProcedure));
            UnhookWindowsHookEx(yesNoHook);
            yesNoHook = nullptr;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// MessageBoxW ends its text at the first NUL; the message may quote what the player typed, NULs
// and all.
std::wstring BoxText(const std::string& text) {
    std::wstring wide = Utf16(text);
    std::replace(wide.begin(), wide.end(), L'\0', L' ');
    return wide;
}

} // namespace

void ShowErrorBox(const std::string& text) {
    const HWND owner = GetActiveWindow();
    MessageBoxW(owner, BoxText(text).c_str(), Utf16(ApplicationTitle).c_str(),
                MB_OK | MB_ICONERROR | Modality(owner));
}

bool AskYesNo(const std::string& caption, const std::string& text) {
    const HWND owner = GetActiveWindow();
    yesNoHook = SetWindowsHookExW(WH_CBT, WatchForYesNoBox, nullptr, GetCurrentThreadId());
    const int answer = MessageBoxW(owner, BoxText(text).c_str(), BoxText(caption).c_str(),
                                   MB_YESNO | MB_DEFBUTTON1 | Modality(owner));
    // Gone already, unless MessageBoxW made no box.
    if (yesNoHook != nullptr) {
        UnhookWindowsHookEx(yesNoHook);
        yesNoHook = nullptr;
    }
    return answer == IDYES;
}

} // namespace pokopon
