/*
 * Looks up winmm's two period functions at run time and calls both with the same 1 ms, so each
 * begin must be paired with one end.
 */
#include "FinePeriod.h"

#include <windows.h>

#include <string>

namespace pokopon {

namespace {

using PeriodFn = UINT(WINAPI*)(UINT);

struct Winmm {
    PeriodFn Begin = nullptr;
    PeriodFn End = nullptr;

    Winmm() {
        // From the system's folder by its full path, never from the program's or the current one.
        std::wstring path(MAX_PATH, L'\0');
        // The length returned leaves out the terminating NUL; on failure it is 0, and the empty
        // path skips the load.
        path.resize(GetSystemDirectoryW(path.data(), MAX_PATH));
        HMODULE library = path.empty() ? nullptr : LoadLibraryW((path + L"\\winmm.dll").c_str());
        if (library == nullptr) {
            return;
        }
        Begin = reinterpret_cast<PeriodFn>(reinterpret_cast<void (*)()>(GetProcAddress(library, "timeBeginPeriod")));
        End = reinterpret_cast<PeriodFn>(reinterpret_cast<void (*)()>(GetProcAddress(library, "timeEndPeriod")));
        // Both or neither, so no period is requested that could not be ended.
        if (Begin == nullptr || End == nullptr) {
            Begin = End = nullptr;
        }
    }
};

const Winmm& Library() {
    // Built once, even if threads race here; the library is never freed, so the pointers stay
    // valid.
    static const Winmm winmm;
    return winmm;
}

} // namespace

void BeginFinePeriod() {
    if (const PeriodFn begin = Library().Begin) {
        begin(1);
    }
}

void EndFinePeriod() {
    if (const PeriodFn end = Library().End) {
        end(1);
    }
}

} // namespace pokopon
