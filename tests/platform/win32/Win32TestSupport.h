#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <utility>

namespace pokopon::testing {

// Milliseconds by the performance counter.
inline double NowMs() {
    LARGE_INTEGER frequency;
    LARGE_INTEGER now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

// Runs this thread's message loop until `done` holds or `limitMs` have passed; whether it holds.
inline bool PumpUntil(const std::function<bool()>& done, double limitMs) {
    const double end = NowMs() + limitMs;
    while (!done()) {
        const double left = end - NowMs();
        if (left <= 0) {
            return false;
        }
        MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(left) + 1, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return true;
}

inline void PumpFor(double ms) {
    PumpUntil([] { return false; }, ms);
}

// A thread running `body`, joined when this goes.
class TestThread {
  public:
    explicit TestThread(std::function<void()> body) : body_(std::move(body)) {
        handle_ = CreateThread(nullptr, 0, Run, this, 0, &id_);
    }
    TestThread(const TestThread&) = delete;
    TestThread& operator=(const TestThread&) = delete;
    ~TestThread() { Join(); }

    void Join() {
        if (handle_ != nullptr) {
            WaitForSingleObject(handle_, INFINITE);
            CloseHandle(handle_);
            handle_ = nullptr;
        }
    }
    [[nodiscard]] DWORD Id() const { return id_; }

  private:
    static DWORD WINAPI Run(LPVOID self) {
        static_cast<TestThread*>(self)->body_();
        return 0;
    }

    std::function<void()> body_;
    HANDLE handle_ = nullptr;
    DWORD id_ = 0;
};

struct BoxSearch {
    const std::wstring* Caption;
    HWND Found;
};

// The class is read first: the caption of a window of another thread is asked of that thread,
// which answers only while it runs a message loop, and a box's thread that has stopped to wait for
// the answering thread runs none.
inline BOOL CALLBACK NoteBox(HWND window, LPARAM search) {
    auto& s = *reinterpret_cast<BoxSearch*>(search);
    wchar_t className[8] = {};
    GetClassNameW(window, className, 8);
    if (std::wstring(className) != L"#32770") {
        return TRUE;
    }
    std::wstring text(s.Caption->size() + 2, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    if (text == *s.Caption) {
        s.Found = window;
        return FALSE;
    }
    return TRUE;
}

// The box with this caption that `thread` has open, if any. Only that thread's windows are looked
// at: tests run side by side in other processes open boxes with the same captions on the same
// display, and a scan of them all can lose its place when one of theirs closes.
inline HWND FindBox(const std::wstring& caption, DWORD thread = GetCurrentThreadId()) {
    BoxSearch search{&caption, nullptr};
    EnumThreadWindows(thread, NoteBox, reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

// The control that has the keyboard focus in the box's thread: where a key press goes.
inline HWND FocusIn(HWND box) {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    GetGUIThreadInfo(GetWindowThreadProcessId(box, nullptr), &info);
    return info.hwndFocus != nullptr ? info.hwndFocus : box;
}

// A key pressed and let go, as the keyboard posts it to the window with the focus.
inline void PressKey(HWND window, WPARAM key) {
    PostMessageW(window, WM_KEYDOWN, key, 1);
    PostMessageW(window, WM_KEYUP, key, 0xC0000001);
}

// Answers the next box with `caption` that the thread making this opens, from a thread of its own:
// waits for the box to open, hands it to `act`, then waits for it to close, posting empty messages
// meanwhile, because Wine's dialog loop only sees that its box has ended at its next message. A box
// still open `patienceMs` after `act` is closed by force, so that a failing test fails instead of
// hanging. The box itself may be slow to come on a machine busy with tests side by side, where a
// fresh Wine process takes seconds to set up its display and fonts for its first window.
//
// With an `act` that does nothing it guards a box that the box's own thread answers (a timer's
// handler inside the box's loop). That box may open and close between two looks of this thread:
// the wait for it ends once the box's call has returned, and such a box counts as closed in time,
// though not as found.
class BoxAnswer {
  public:
    static constexpr double AppearanceLimitMs = 60000;

    BoxAnswer(std::wstring caption, std::function<void(HWND box)> act, double patienceMs = 10000)
        : caption_(std::move(caption)), act_(std::move(act)), patienceMs_(patienceMs),
          boxThread_(GetCurrentThreadId()), returned_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
          thread_([this] { Answer(); }) {}
    BoxAnswer(const BoxAnswer&) = delete;
    BoxAnswer& operator=(const BoxAnswer&) = delete;
    ~BoxAnswer() {
        Join();
        CloseHandle(returned_);
    }

    // Waits for the answering thread; call once the box's call has returned.
    void Join() {
        SetEvent(returned_);
        thread_.Join();
    }

    [[nodiscard]] bool Found() const { return found_; }
    [[nodiscard]] bool ClosedInTime() const { return closedInTime_; }

  private:
    void Answer() {
        const double appearBy = NowMs() + AppearanceLimitMs;
        HWND box = nullptr;
        while (box == nullptr) {
            if (WaitForSingleObject(returned_, 5) == WAIT_OBJECT_0) {
                closedInTime_ = true;
                return;
            }
            if (NowMs() >= appearBy) {
                return;
            }
            box = FindBox(caption_, boxThread_);
        }
        if (box == nullptr) {
            return;
        }
        found_ = true;
        act_(box);
        const double closeBy = NowMs() + patienceMs_;
        while (IsWindow(box) != FALSE && NowMs() < closeBy) {
            PostMessageW(box, WM_NULL, 0, 0);
            Sleep(10);
        }
        closedInTime_ = IsWindow(box) == FALSE;
        while (IsWindow(box) != FALSE) {
            PostMessageW(box, WM_COMMAND, IDNO, 0);
            PostMessageW(box, WM_COMMAND, IDOK, 0);
            Sleep(10);
        }
    }

    std::wstring caption_;
    std::function<void(HWND)> act_;
    double patienceMs_;
    DWORD boxThread_;
    HANDLE returned_;
    bool found_ = false;
    bool closedInTime_ = false;
    TestThread thread_;
};

} // namespace pokopon::testing
