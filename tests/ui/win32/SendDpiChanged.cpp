// Tells a running program's window what Windows tells it when the window goes to a monitor of
// another scale: WM_DPICHANGED with the new dots per inch and, as the rectangle suggested, the
// window's own (a maximised window keeps its monitor's work area). The rectangle is written at one
// address in both processes, so that the window reads it whether or not the message's pointer is
// carried over to its process. Exits with 1 when no such window is shown or it did not answer.
// Usage: send-dpi-changed.exe CAPTION DPI
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace {

constexpr UINT AnswerTimeoutMs = 10000;
constexpr SIZE_T Page = 0x1000;

// An address that is free in both processes, committed in both.
void* SharedPage(HANDLE process) {
    for (std::uintptr_t at = 0x10000000; at < 0x40000000; at += 0x10000) {
        void* wanted = reinterpret_cast<void*>(at);
        void* there = VirtualAllocEx(process, wanted, Page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
        if (there != wanted) {
            continue;
        }
        if (VirtualAlloc(wanted, Page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE) == wanted) {
            return wanted;
        }
        VirtualFreeEx(process, wanted, 0, MEM_RELEASE);
    }
    return nullptr;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        std::fputs("usage: send-dpi-changed.exe CAPTION DPI\n", stderr);
        return 2;
    }
    const int dpi = std::wcstol(argv[2], nullptr, 10);
    HWND window = FindWindowW(nullptr, argv[1]);
    if (window == nullptr || !IsWindowVisible(window)) {
        std::fputs("send-dpi-changed: no such window shown\n", stderr);
        return 1;
    }
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, processId);
    if (process == nullptr) {
        std::fputs("send-dpi-changed: cannot open the window's process\n", stderr);
        return 1;
    }
    RECT suggested{};
    GetWindowRect(window, &suggested);
    void* shared = SharedPage(process);
    if (shared == nullptr) {
        std::fputs("send-dpi-changed: no address free in both processes\n", stderr);
        CloseHandle(process);
        return 1;
    }
    std::memcpy(shared, &suggested, sizeof suggested);
    SIZE_T written = 0;
    WriteProcessMemory(process, shared, &suggested, sizeof suggested, &written);
    DWORD_PTR result = 0;
    const bool answered =
        SendMessageTimeoutW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(shared),
                            SMTO_ABORTIFHUNG, AnswerTimeoutMs, &result) != 0;
    VirtualFreeEx(process, shared, 0, MEM_RELEASE);
    VirtualFree(shared, 0, MEM_RELEASE);
    CloseHandle(process);
    if (written != sizeof suggested || !answered) {
        std::fputs("send-dpi-changed: the window did not take the message\n", stderr);
        return 1;
    }
    return 0;
}
