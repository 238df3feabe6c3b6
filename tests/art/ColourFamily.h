#pragma once
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/gfx/Image.h"

namespace game::test {

// The family the mean colour of rows [row0, row1) of a picture falls in, as a player would
// name it ("brown", "green", "white"...); pixels that are not nearly opaque do not count.
inline std::string colour_family(const engine::Image& img, int row0, int row1) {
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = std::max(0, row0); y < std::min(img.height(), row1); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const auto& p = img.pixels()[static_cast<std::size_t>(y * img.width() + x)];
            if (p.a <= 200) continue;
            r += p.r;
            g += p.g;
            b += p.b;
            ++n;
        }
    if (n == 0) return "empty";
    r /= 255.0 * n;
    g /= 255.0 * n;
    b /= 255.0 * n;
    const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
    const double v = hi, s = hi <= 0 ? 0 : (hi - lo) / hi;
    if (v < 0.28) return "black";
    if (s < 0.16) return v > 0.62 ? "white" : "grey";
    double h = 0;
    if (hi == r) h = 60 * std::fmod((g - b) / (hi - lo), 6.0);
    else if (hi == g) h = 60 * ((b - r) / (hi - lo) + 2);
    else h = 60 * ((r - g) / (hi - lo) + 4);
    if (h < 0) h += 360;
    if (h >= 10 && h < 50 && v < 0.62) return "brown";
    if (h < 12 || h >= 340) return "red";
    if (h < 40) return "orange";
    if (h < 70) return "yellow";
    if (h < 165) return "green";
    if (h < 200) return "cyan";
    if (h < 255) return "blue";
    if (h < 295) return "purple";
    return "pink";
}

}  // namespace game::test
