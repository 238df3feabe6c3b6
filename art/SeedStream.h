#pragma once
#include <cstdint>

namespace game {

// Deterministic number stream for drawing variations (splitmix64). Pictures must be the
// same for the same seed, so art never draws from the game's chance source.
class SeedStream {
public:
    explicit SeedStream(std::uint64_t seed) : m_state(seed) {}
    SeedStream(std::uint64_t seed, std::uint64_t salt) : m_state(mix(seed ^ mix(salt + 0x51ed27u))) {}

    std::uint64_t next_u64() {
        m_state += 0x9e3779b97f4a7c15ull;
        return mix(m_state);
    }
    // Fraction in [0, 1).
    double next() { return static_cast<double>(next_u64() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next_u64() % static_cast<std::uint64_t>(n)); }

    static std::uint64_t mix(std::uint64_t z) {
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t m_state;
};

}  // namespace game
