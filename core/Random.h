#pragma once

#include <cstdint>
#include <random>

namespace pokopon {

// The game's one source of randomness: non-negative 31-bit values taken modulo n.
class RandomSource {
  public:
    void Seed(std::uint32_t seed) { engine_.seed(seed); }

    // A uniform-ish integer from 0 to n-1; 0 when n is 0 or less.
    int Random(int n) {
        const auto value = static_cast<std::int32_t>(engine_() >> 1);
        ++draws_;
        return n > 0 ? value % n : 0;
    }

    // How many values were drawn since construction: lets tests see that a branch draws nothing.
    [[nodiscard]] std::uint64_t Draws() const { return draws_; }

  private:
    std::mt19937 engine_{5489u};
    std::uint64_t draws_ = 0;
};

} // namespace pokopon
