#pragma once

#include <cstdint>

namespace synth {

// Small seeded generator (xorshift32): the same seed gives the same noise on
// every run and every machine, unlike the standard distributions.
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) { next(); }

    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Uniform in [0, 1).
    double uniform() { return double(next() >> 8) / double(1u << 24); }
    // Uniform in [-1, 1).
    float bipolar() { return float(uniform() * 2.0 - 1.0); }

private:
    std::uint32_t state_;
};

// Mixes two numbers into a well-spread seed.
inline std::uint32_t mixSeed(std::uint32_t a, std::uint32_t b) {
    std::uint32_t h = a * 0x85ebca6bu ^ (b + 0x9e3779b9u + (a << 6) + (a >> 2));
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    return h;
}

} // namespace synth
