#include "platform/base/Random.h"
#include "platform/base/Context.h"

namespace engine {
namespace {
// splitmix64 seeding a xorshift64*: tiny, fast and identical on every platform.
// Each simulation draws from its own generator, so its runs repeat whatever runs beside it.
struct RandomState {
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
};
RandomState& generator() { return Context::current().slot<RandomState>(); }
std::uint64_t next() {
    generator().state ^= generator().state >> 12;
    generator().state ^= generator().state << 25;
    generator().state ^= generator().state >> 27;
    return generator().state * 0x2545F4914F6CDD1Dull;
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    generator().state = (z ^ (z >> 31)) | 1;
}

int Random::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
    // Rejection sampling keeps every value equally likely.
    std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    do { r = next(); } while (r >= limit);
    return static_cast<int>(lo + static_cast<std::int64_t>(r % span));
}

float Random::Value() { return static_cast<float>(next() >> 40) / static_cast<float>(1ull << 24); }

}  // namespace engine
