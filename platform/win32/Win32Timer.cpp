// The timer on Windows. The classic window timer (SetTimer) ticks on the system clock's grid of
// about 15.6 ms, which would stretch the game's 30 ms interval to 31.2 ms. Instead each timer has a
// worker thread that waits for each expiry with a waitable timer, measuring time with the
// performance counter, and posts the expiry to a message-only window on the thread that made the
// timer. Any message loop of that thread then runs the handler, the modal loops of message boxes
// included, so the game goes on behind them.
#include "platform/ExceptionBox.h"
#include "platform/Timer.h"
#include "platform/win32/FinePeriod.h"

#include <windows.h>

#include <algorithm>
#include <stdexcept>

// Windows 10 version 1803 and later; MinGW-w64's headers do not name it yet.
#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace pokopon {

namespace {

// The timer's own message on its own window class, so WM_APP is free.
constexpr UINT ExpiryMessage = WM_APP;

LONGLONG CounterFrequency() {
    static const LONGLONG frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f.QuadPart;
    }();
    return frequency;
}

LONGLONG CounterNow() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

// Counter ticks in the 100 ns units of a waitable timer, without overflow for long intervals.
LONGLONG HundredsOfNanoseconds(LONGLONG ticks) {
    const LONGLONG frequency = CounterFrequency();
    return ticks / frequency * 10'000'000 + ticks % frequency * 10'000'000 / frequency;
}

class Lock {
  public:
    explicit Lock(SRWLOCK& lock) : lock_(lock) { AcquireSRWLockExclusive(&lock_); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock() { ReleaseSRWLockExclusive(&lock_); }

  private:
    SRWLOCK& lock_;
};

} // namespace

struct Timer::Clock {
    explicit Clock(Timer& owner);
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    ~Clock();

    void Start(int ms);
    void Stop();

  private:
    static ATOM WindowClass();
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static DWORD WINAPI Run(LPVOID self);
    // The worker's loop: post each expiry, then wait for the next or for a change.
    void Work();
    // On the window thread.
    void Deliver(UINT generation);
    // Ends the worker, then lets go of what the clock holds; never waits for more than the worker
    // takes to see that it is to end.
    void Close();
    static void Release(HANDLE& handle);

    Timer& owner_;
    HWND window_ = nullptr;
    HANDLE changed_ = nullptr;
    HANDLE waiter_ = nullptr;
    HANDLE thread_ = nullptr;

    SRWLOCK lock_ = SRWLOCK_INIT;
    // Under lock_: what the worker reads.
    bool running_ = false;
    bool ending_ = false;
    // The expiry posted and not yet taken by the window. At most one waits in the queue: a window
    // thread that is busy for a while takes one late expiry, not a burst of them.
    bool pending_ = false;
    // Every start and stop begins a new generation; a posted expiry of an older one is stale.
    UINT generation_ = 0;
    LONGLONG gridStart_ = 0;
    LONGLONG period_ = 0; // in counter ticks
    LONGLONG nextTick_ = 1;

    // The window thread's alone.
    bool inHandler_ = false;
};

Timer::Clock::Clock(Timer& owner) : owner_(owner) {
    window_ = CreateWindowExW(0, MAKEINTATOM(WindowClass()), L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    changed_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    // The high-resolution kind keeps to a fraction of a millisecond; where Windows has none, the
    // classic kind keeps to the 1 ms system clock period that running timers ask for.
    waiter_ = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
    if (waiter_ == nullptr) {
        waiter_ = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
    }
    if (window_ != nullptr && changed_ != nullptr && waiter_ != nullptr) {
        thread_ = CreateThread(nullptr, 0, Run, this, 0, nullptr);
    }
    if (thread_ == nullptr) {
        Close();
        throw std::runtime_error("Timer: cannot make its clock");
    }
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // The worker only wakes to post a message; running it first keeps a busy machine from
    // delaying the tick.
    SetThreadPriority(thread_, THREAD_PRIORITY_TIME_CRITICAL);
}

Timer::Clock::~Clock() {
    Close();
}

void Timer::Clock::Close() {
    Stop();
    if (thread_ != nullptr) {
        {
            const Lock lock(lock_);
            ending_ = true;
        }
        SetEvent(changed_);
        WaitForSingleObject(thread_, INFINITE);
        Release(thread_);
    }
    if (window_ != nullptr) {
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
        window_ = nullptr;
    }
    Release(waiter_);
    Release(changed_);
}

void Timer::Clock::Release(HANDLE& handle) {
    if (handle != nullptr) {
        CloseHandle(handle);
        handle = nullptr;
    }
}

ATOM Timer::Clock::WindowClass() {
    static const ATOM atom = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = WindowProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"pokopon.Timer";
        return RegisterClassExW(&windowClass);
    }();
    return atom;
}

void Timer::Clock::Start(int ms) {
    bool wasRunning = false;
    {
        const Lock lock(lock_);
        wasRunning = running_;
        running_ = true;
        pending_ = false;
        ++generation_;
        period_ = std::max<LONGLONG>(ms * CounterFrequency() / 1000, 1);
        gridStart_ = CounterNow();
        nextTick_ = 1;
    }
    if (!wasRunning) {
        // Windows counts these requests; the finer period lasts while any timer runs.
        BeginFinePeriod();
    }
    SetEvent(changed_);
}

void Timer::Clock::Stop() {
    bool wasRunning = false;
    {
        const Lock lock(lock_);
        wasRunning = running_;
        running_ = false;
        pending_ = false;
        ++generation_;
    }
    if (wasRunning) {
        EndFinePeriod();
        SetEvent(changed_);
    }
}

DWORD WINAPI Timer::Clock::Run(LPVOID self) {
    static_cast<Clock*>(self)->Work();
    return 0;
}

void Timer::Clock::Work() {
    for (;;) {
        bool running = false;
        LONGLONG now = 0;
        LONGLONG due = 0;
        {
            const Lock lock(lock_);
            if (ending_) {
                return;
            }
            running = running_;
            now = CounterNow();
            due = gridStart_ + nextTick_ * period_;
            if (running && now >= due) {
                if (!pending_ && PostMessageW(window_, ExpiryMessage, 0, static_cast<LPARAM>(generation_)) != FALSE) {
                    pending_ = true;
                }
                // The next point of the grid still ahead: a late expiry does not move the ones
                // after it, and the ones it missed are not made up for.
                nextTick_ = (now - gridStart_) / period_ + 1;
                due = gridStart_ + nextTick_ * period_;
            }
        }
        if (!running) {
            WaitForSingleObject(changed_, INFINITE);
            continue;
        }
        // Waits end on whole milliseconds under Wine, whose server rounds each deadline up to one,
        // so a grid point between two would come up to a millisecond late. The waitable timer
        // waits whole milliseconds, and the fraction left is waited out by giving up the processor.
        const LONGLONG millisecond = std::max<LONGLONG>(CounterFrequency() / 1000, 1);
        const LONGLONG whole = (due - now) / millisecond * millisecond;
        if (whole == 0) {
            while (CounterNow() < due) {
                SwitchToThread();
            }
            continue;
        }
        LARGE_INTEGER dueTime;
        dueTime.QuadPart = -HundredsOfNanoseconds(whole); // negative: relative
        SetWaitableTimer(waiter_, &dueTime, 0, nullptr, nullptr, FALSE);
        const HANDLE events[] = {changed_, waiter_};
        WaitForMultipleObjects(2, events, FALSE, INFINITE);
    }
}

LRESULT CALLBACK Timer::Clock::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != ExpiryMessage) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    auto* clock = reinterpret_cast<Clock*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (clock != nullptr) {
        clock->Deliver(static_cast<UINT>(lParam));
    }
    return 0;
}

void Timer::Clock::Deliver(UINT generation) {
    {
        const Lock lock(lock_);
        if (generation != generation_ || !running_) {
            return; // posted before a stop or a change of interval
        }
        pending_ = false;
    }
    // A handler that opens a box (the error box for what it threw, say) would otherwise be entered
    // again on every tick from the box's own loop, behind the box, and open box after box. Ticks
    // that come while it runs are left out, as the grid's missed points are.
    if (inHandler_) {
        return;
    }
    inHandler_ = true;
    // The exception stops here, before it could unwind through the system's message dispatch.
    RunHandler(owner_.onExpiry_);
    inHandler_ = false;
}

Timer::Timer(std::function<void()> onExpiry) : onExpiry_(std::move(onExpiry)), clock_(std::make_unique<Clock>(*this)) {}

Timer::~Timer() = default;

void Timer::Start(int ms) {
    clock_->Start(ms);
}

void Timer::Stop() {
    clock_->Stop();
}

} // namespace pokopon
