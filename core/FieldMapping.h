#pragma once

namespace pokopon {

// A place `at` along a field `from` units long, on one `to` units long in its stead: in
// proportion, to the nearest unit, halves away from zero. `from` is more than 0.
constexpr int MapToField(int at, int from, int to) {
    const long long scaled = static_cast<long long>(at) * to * 2;
    return static_cast<int>((scaled + (scaled < 0 ? -from : from)) / (2LL * from));
}

} // namespace pokopon
