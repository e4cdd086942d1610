#pragma once
// The game's one random generator. Seeded once at start (--seed), so headless runs repeat.
#include <cstdint>

namespace engine {

class Random {
public:
    static void Seed(std::uint64_t seed);
    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A float in [0, 1).
    static float Value();
};

}  // namespace engine
