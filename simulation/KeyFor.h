#pragma once

#include "core/KeyTable.h"

#include <string_view>

namespace pokopon {

// The virtual-key code that whacks a mole showing `shown`; 0 for anything else.
inline unsigned KeyFor(std::string_view shown) {
    for (unsigned key = 0x30; key <= 0x5A; ++key) {
        if (!shown.empty() && FullWidthForKey(key) == shown) {
            return key;
        }
    }
    return 0;
}

} // namespace pokopon
