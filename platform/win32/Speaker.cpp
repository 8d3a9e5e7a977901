// The speaker on Windows: the system's tone call, which returns when the tone has ended.
#include "platform/Speaker.h"
#include "platform/win32/FinePeriod.h"

#include <windows.h>

namespace pokopon {

namespace {

// Beep's range. Outside it Beep fails at once, and the game's countdown counts on the call lasting
// as long as the tone it asked for.
constexpr int LowestTone = 37;
constexpr int HighestTone = 32767;

LONGLONG CounterNow() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

// Waits in silence until `durationMs` have passed since `start`, by the performance counter.
void WaitOut(LONGLONG start, int durationMs) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    const LONGLONG end = start + durationMs * frequency.QuadPart / 1000;
    // Sleep keeps to the system clock's period, 15.6 ms unless something asks for less.
    BeginFinePeriod();
    for (LONGLONG now = CounterNow(); now < end; now = CounterNow()) {
        Sleep(static_cast<DWORD>((end - now) * 1000 / frequency.QuadPart + 1));
    }
    EndFinePeriod();
}

} // namespace

struct Speaker::Device {};

Speaker::Speaker() = default;

Speaker::~Speaker() = default;

// Beep needs nothing opened beforehand.
void Speaker::Prepare() {}

void Speaker::Beep(int frequency, int durationMs) {
    if (durationMs <= 0) {
        return;
    }
    const LONGLONG start = CounterNow();
    if (frequency >= LowestTone && frequency <= HighestTone) {
        ::Beep(static_cast<DWORD>(frequency), static_cast<DWORD>(durationMs));
    }
    // Beep also returns early where there is no tone device, and Wine's returns at once whatever
    // the duration: the rest of the time is waited out in silence.
    WaitOut(start, durationMs);
}

} // namespace pokopon
