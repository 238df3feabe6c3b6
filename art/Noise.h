#pragma once
#include <array>
#include <cstdint>

namespace game {

// Seeded value noise in two and three dimensions, smooth, in [0, 1]. Lattice values come
// from a shuffled table (period 256), which is several times cheaper than hashing.
class Noise {
public:
    explicit Noise(std::uint64_t seed);

    double value2(double x, double y) const;
    double value3(double x, double y, double z) const;
    // Sum of `octaves` layers, each twice as fine and half as strong; result in [0, 1].
    double fbm2(double x, double y, int octaves) const;
    double fbm3(double x, double y, double z, int octaves) const;

private:
    float lattice(int x, int y, int z) const {
        return m_values[m_perm[(m_perm[(m_perm[x & 255] + y) & 255] + z) & 255]];
    }
    std::array<std::uint8_t, 256> m_perm{};
    std::array<float, 256> m_values{};
};

}  // namespace game
