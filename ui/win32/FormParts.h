#pragma once

// What the window's files share: its window classes, its command identifiers and a few small
// helpers over the Win32 API.

#include "ui/shared/FormDesign.h"
#include "ui/shared/KeyRoute.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace pokopon::win32 {

inline constexpr const wchar_t* FormClass = L"TForm1";
inline constexpr const wchar_t* PanelClass = L"TPanel";
inline constexpr const wchar_t* LabelClass = L"TLabel";

// Command identifiers: a menu item's from its Menu; a child window's from the control's place in
// the design, and the radio group's items. All stay clear of IDOK and IDCANCEL, which
// IsDialogMessage sends for Enter and Escape.
inline constexpr int FirstMenuId = 100;
inline constexpr int FirstControlId = 1000;
inline constexpr int FirstRadioItemId = 2000;

// The timer that fills the settings panel: a timer's message comes after every pending paint.
inline constexpr UINT_PTR FillPanelTimer = 1;

inline constexpr int DesignDpi = 96;

inline HINSTANCE Instance() {
    return GetModuleHandleW(nullptr);
}

inline COLORREF ColorRefOf(TColor color) {
    // TColor and COLORREF share the layout 0x00BBGGRR.
    return IsSystemColor(color) ? GetSysColor(SystemColorIndex(color)) : static_cast<COLORREF>(color);
}

inline std::wstring WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

inline KeyPress KeyOf(WPARAM key, bool alt) {
    return {static_cast<std::uint16_t>(key), GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0, alt};
}

inline HMENU ChildId(int id) {
    return reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
}

// Made in FormBuilder.cpp.
void RegisterClasses(WNDPROC formProc, WNDPROC textProc);
[[noreturn]] void CannotCreate(std::string_view name);
// The menu bar of the design: its items, with no submenus.
HMENU MakeMenuBar();

} // namespace pokopon::win32
