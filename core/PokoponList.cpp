/*
 * Reorders the queue by rotating the span between two positions, so the entries outside it stay
 * put.
 */
#include "PokoponList.h"

#include <algorithm>
#include <stdexcept>

namespace pokopon {

void PokoponList::Move(int from, int to) {
    const int count = Count();
    if (from < 0 || from >= count || to < 0 || to >= count) {
        throw std::out_of_range("PokoponList::Move: index out of range");
    }
    auto first = items_.begin();
    if (from < to) {
        // Move(0, 3) turns A B C D into B C D A.
        std::rotate(first + from, first + from + 1, first + to + 1);
    } else if (from > to) {
        std::rotate(first + to, first + from, first + from + 1);
    }
}

} // namespace pokopon
