#pragma once

#include <cstdint>
#include <string>

namespace pokopon {

// A mole rises in seven steps over these frames of its life, in the greeting and in play alike.
inline constexpr int RiseFirstFrame = 10;
inline constexpr int RiseLastFrame = 16;

// One mole. Slot i of the state owns one of these for the whole run; slot i also owns sprite i.
struct TPokopon {
    std::string Text; // full-width character on the chest (UTF-8); empty while none is shown
    std::int32_t X = 0;
    std::int32_t Y = 0; // level of the hole's rim
    // -1 after a whack, until the first tick after the mole is made active again.
    std::int32_t Frame = 0;
    bool Active = false;
};

} // namespace pokopon
