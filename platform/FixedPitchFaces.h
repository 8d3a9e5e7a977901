#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace pokopon {

// The fixed-pitch Japanese families that the form names. Where one is not installed, its stand-in is
// a fixed-pitch face too (IPAGothic on a Debian desktop), as a proportional family's is proportional
// (IPAPGothic): a board's text then wraps at the same places on every platform.
inline constexpr std::array<std::string_view, 3> FixedPitchFamilies = {"HG創英角ﾎﾟｯﾌﾟ体", "ＭＳ ゴシック",
                                                                       "MS Gothic"};

constexpr bool IsFixedPitchFamily(std::string_view family) {
    return std::find(FixedPitchFamilies.begin(), FixedPitchFamilies.end(), family) !=
           FixedPitchFamilies.end();
}

} // namespace pokopon
