#pragma once

#include "TPokopon.h"

#include <cstddef>
#include <vector>

namespace pokopon {

// The ordered list of mole records behind the appearance queue.
class PokoponList {
  public:
    void Clear() { items_.clear(); }
    void Add(TPokopon* record) { items_.push_back(record); }
    [[nodiscard]] int Count() const { return static_cast<int>(items_.size()); }
    [[nodiscard]] TPokopon* Items(int index) const { return items_.at(static_cast<std::size_t>(index)); }

    // Takes out the entry at `from` and inserts it at `to`, shifting the entries between.
    void Move(int from, int to);

  private:
    std::vector<TPokopon*> items_;
};

} // namespace pokopon
