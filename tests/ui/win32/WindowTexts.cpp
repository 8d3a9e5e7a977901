// Prints what a running program's windows show, for a test that drives the program from outside:
// each visible top-level window whose caption is the one given, then every window inside it, one
// line each, tab-separated and in UTF-8:
//   depth  class  left  top  right  bottom  visible  checked  text
// with the rectangle in screen coordinates, visible and checked as 0 or 1 (checked only means
// something for check boxes and radio buttons). Exits with 1 when no such window is shown.
// Usage: window-texts.exe CAPTION
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const std::wstring& wide) {
    if (wide.empty()) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size, nullptr,
                        nullptr);
    return utf8;
}

// A window of another process answers through its own thread; one that is stuck must not stop the
// test.
constexpr UINT AnswerTimeoutMs = 5000;

std::wstring TextOf(HWND window) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, AnswerTimeoutMs, &length)) {
        return {};
    }
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                        SMTO_ABORTIFHUNG, AnswerTimeoutMs, &copied);
    text.resize(copied);
    // One line per window: a text's own line breaks and tabs would split it.
    for (wchar_t& c : text) {
        if (c == L'\r' || c == L'\n' || c == L'\t') {
            c = L' ';
        }
    }
    return text;
}

bool Checked(HWND window) {
    DWORD_PTR state = 0;
    return SendMessageTimeoutW(window, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, AnswerTimeoutMs, &state) &&
           state == BST_CHECKED;
}

void Print(HWND window, HWND top) {
    int depth = 0;
    for (HWND w = window; w != top && w != nullptr; w = GetParent(w)) {
        ++depth;
    }
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    RECT r{};
    GetWindowRect(window, &r);
    const bool button = lstrcmpiW(className, L"Button") == 0;
    std::printf("%d\t%s\t%ld\t%ld\t%ld\t%ld\t%d\t%d\t%s\n", depth, Utf8(className).c_str(), r.left, r.top,
                r.right, r.bottom, IsWindowVisible(window) ? 1 : 0, button && Checked(window) ? 1 : 0,
                Utf8(TextOf(window)).c_str());
}

BOOL CALLBACK PrintChild(HWND child, LPARAM top) {
    Print(child, reinterpret_cast<HWND>(top));
    return TRUE;
}

struct Search {
    std::wstring caption;
    int found = 0;
};

BOOL CALLBACK PrintIfWanted(HWND window, LPARAM search) {
    auto& s = *reinterpret_cast<Search*>(search);
    if (IsWindowVisible(window) && TextOf(window) == s.caption) {
        ++s.found;
        Print(window, window);
        EnumChildWindows(window, PrintChild, reinterpret_cast<LPARAM>(window));
    }
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: window-texts.exe CAPTION\n");
        return 2;
    }
    Search search{argv[1]};
    EnumWindows(PrintIfWanted, reinterpret_cast<LPARAM>(&search));
    std::fflush(stdout);
    return search.found > 0 ? 0 : 1;
}
