#pragma once

// The system clock's period of 1 ms (timeBeginPeriod), which the timers and the tones' waits ask
// for while they run. It lives in winmm.dll, which with what it loads (the sound mappers, OLE) is
// the largest part of the program's libraries: the library is loaded the first time it is asked
// for, when a game starts, not when the program starts. Where it cannot be loaded, the clock keeps
// its coarser period.
namespace pokopon {

void BeginFinePeriod();
void EndFinePeriod();

} // namespace pokopon
