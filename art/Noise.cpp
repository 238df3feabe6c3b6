/*
 * Builds seeded value noise by blending random numbers placed on a whole-number grid. The
 * constructor fills the tables once, value3 does the blending, and the layered and 2D calls all
 * end there.
 */
#include "art/Noise.h"

#include <cmath>
#include <utility>

#include "art/SeedStream.h"

namespace game {

namespace {
// Flat at 0 and 1, so neighbouring cells join without a visible crease.
double fade_curve(double t) { return t * t * (3 - 2 * t); }
double lerp1(double a, double b, double t) { return a + (b - a) * t; }
}  // namespace

Noise::Noise(std::uint64_t seed) {
    SeedStream rnd(seed, 0x4015eu);
    for (int i = 0; i < 256; ++i) {
        m_perm[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
        m_values[static_cast<std::size_t>(i)] = static_cast<float>(rnd.next());
    }
    // Shuffles after the values are drawn. Swapping the two steps would change the pattern of each
    // seed.
    for (int i = 255; i > 0; --i) std::swap(m_perm[static_cast<std::size_t>(i)], m_perm[static_cast<std::size_t>(rnd.below(i + 1))]);
}

double Noise::value2(double x, double y) const { return value3(x, y, 0.0); }

double Noise::value3(double x, double y, double z) const {
    // Floor, not truncation, keeps the fractions in 0..1 for negative input: -0.25 gives cell -1
    // and fraction 0.75.
    const double fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy), iz = static_cast<int>(fz);
    const double tx = fade_curve(x - fx), ty = fade_curve(y - fy), tz = fade_curve(z - fz);
    auto plane = [&](int zz) {
        const double a = lerp1(lattice(ix, iy, zz), lattice(ix + 1, iy, zz), tx);
        const double b = lerp1(lattice(ix, iy + 1, zz), lattice(ix + 1, iy + 1, zz), tx);
        return lerp1(a, b, ty);
    };
    return lerp1(plane(iz), plane(iz + 1), tz);
}

double Noise::fbm2(double x, double y, int octaves) const { return fbm3(x, y, 0.37, octaves); }

double Noise::fbm3(double x, double y, double z, int octaves) const {
    double sum = 0, amp = 0.5, norm = 0, f = 1;
    for (int i = 0; i < octaves; ++i) {
        // The offsets keep the layers from lining up at the origin.
        sum += amp * value3(x * f + i * 17.13, y * f - i * 9.71, z * f + i * 5.3);
        norm += amp;
        amp *= 0.5;
        f *= 2.03;
    }
    // Dividing by the summed weights, 0.875 for three octaves, keeps the range. Zero octaves give
    // 0.
    return norm > 0 ? sum / norm : 0;
}

}  // namespace game
