#pragma once

#include "ClockOps.h"
#include "ControlOps.h"
#include "FieldOps.h"
#include "SoundOps.h"

namespace pokopon {

// Everything the game core does to the screen, the speaker and the clocks, by role. The window
// provides the roles in the program; tests provide recorders. No operation calls back into the
// core.
struct WindowOps {
    FieldOps& Field;
    ControlOps& Controls;
    SettingsOps& Settings;
    ClockOps& Clock;
    SoundOps& Sound;
};

} // namespace pokopon
