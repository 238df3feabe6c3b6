#include "art/OreArt.h"

#include <numbers>
#include <cmath>
#include <vector>

#include "art/ImageOps.h"
#include "art/Palette.h"
#include "art/Shade.h"
#include "art/Shapes.h"

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

using std::numbers::pi;
constexpr int shape_count = 6;

// Brightness of a facet whose outward direction is `angle` (screen radians), lit from
// the upper left.
double facet_light(double angle) { return 0.5 + 0.5 * std::cos(angle - (-2.3)); }

Vec2 centroid(const std::vector<Vec2>& pts) {
    Vec2 c;
    for (auto& p : pts) c += p;
    return c / double(pts.size());
}

// A cut stone from its outline: a ring of facets around a lighter table.
void faceted(Canvas& cv, const std::vector<Vec2>& outer, Vec2 table_c, double table_k, Color colour) {
    const Vec2 c = centroid(outer);
    std::vector<Vec2> inner;
    for (auto& p : outer) inner.push_back(table_c + (p - c) * table_k);
    const std::size_t n = outer.size();
    cv.fill_polygon(outer, shade(colour, -0.55));
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const Vec2 mid = (outer[i] + outer[j]) * 0.5 - c;
        const double l = facet_light(std::atan2(mid.y, mid.x));
        const Color fc = shade(colour, -0.5 + l * 0.85);
        cv.fill_polygon({outer[i], outer[j], inner[j], inner[i]}, fc);
        // Split each facet with a darker crease for the cut look.
        const Vec2 m_out = (outer[i] + outer[j]) * 0.5;
        cv.fill_polygon({m_out, inner[j], inner[i]}, shade(fc, (i % 2) ? 0.12 : -0.12));
    }
    const Vec2 tc = centroid(inner);
    cv.fill_polygon(inner, Paint::linear(tc + Vec2{-20, -20}, tc + Vec2{20, 20}, shade(colour, 0.55), shade(colour, 0.05)));
    // Edge lines catch the light.
    cv.stroke_polyline(inner, 1.2, fade(shade(colour, 0.8), 0.6), true);
}

void crystal(Canvas& cv, Vec2 base, double w, double h, double lean, Color colour) {
    const Vec2 up{lean, -1};
    const Vec2 tip = base + Vec2{lean * h, -h};
    const Vec2 l0 = base + Vec2{-w / 2, 0}, r0 = base + Vec2{w / 2, 0};
    const Vec2 l1 = l0 + Vec2{lean * h * 0.72, -h * 0.72}, r1 = r0 + Vec2{lean * h * 0.72, -h * 0.72};
    const Vec2 m0 = base + Vec2{w * 0.08, w * 0.12}, m1 = m0 + Vec2{lean * h * 0.72, -h * 0.72};
    (void)up;
    cv.fill_polygon({l0, m0, m1, tip, l1}, shade(colour, -0.15));
    cv.fill_polygon({m0, r0, r1, tip, m1}, shade(colour, 0.3));
    cv.fill_polygon({l1, m1, tip}, shade(colour, 0.15));
    cv.fill_polygon({m1, r1, tip}, shade(colour, 0.65));
    cv.line(m0, m1, 1.2, fade(shade(colour, 0.9), 0.7));
}

}  // namespace

Color gem_colour(int quality, int texture) {
    Color c = quality <= 1 ? Color::hex(0xdfeaff) : palette::quality(quality);
    // Neighbouring ores of one quality differ a little in hue and depth.
    const double hue = ((texture * 7) % 5 - 2) * 7.0;
    c = hue_shift(c, hue);
    return shade(c, ((texture * 3) % 4) * -0.06);
}

void paint_gem(Canvas& cv, const UnitBox& b, Color colour, int shape) {
    switch (((shape % shape_count) + shape_count) % shape_count) {
        case 0: {  // round brilliant
            auto outer = regular_polygon(b(0.5, 0.52), b.len(0.38), 8, pi / 8);
            faceted(cv, outer, b(0.48, 0.48), 0.5, colour);
            break;
        }
        case 1: {  // crystal cluster
            cv.fill_ellipse(b(0.5, 0.86), b.len(0.36), b.len(0.08), Color(40, 34, 50, 200));
            crystal(cv, b(0.32, 0.86), b.len(0.2), b.len(0.5), -0.25, shade(colour, -0.1));
            crystal(cv, b(0.68, 0.86), b.len(0.2), b.len(0.45), 0.3, shade(colour, -0.05));
            crystal(cv, b(0.5, 0.88), b.len(0.26), b.len(0.76), 0.02, colour);
            break;
        }
        case 2: {  // emerald cut
            const double x0 = 0.18, x1 = 0.82, y0 = 0.22, y1 = 0.82, k = 0.12;
            std::vector<Vec2> outer{b(x0 + k, y0), b(x1 - k, y0), b(x1, y0 + k), b(x1, y1 - k),
                                    b(x1 - k, y1), b(x0 + k, y1), b(x0, y1 - k), b(x0, y0 + k)};
            faceted(cv, outer, b(0.5, 0.5), 0.58, colour);
            break;
        }
        case 3: {  // pear
            std::vector<Vec2> outer;
            for (int i = 0; i < 14; ++i) {
                const double a = -pi / 2 + i * 2 * pi / 14;
                const double r = 0.3 + 0.12 * (1 - std::sin(a)) * 0.5;
                double u = 0.5 + std::cos(a) * r * (0.75 + 0.25 * std::sin(a));
                double v = 0.56 + std::sin(a) * 0.3 - (a < 0 && a > -pi ? 0 : 0);
                if (i == 0) v = 0.12;
                outer.push_back(b(u, v));
            }
            faceted(cv, outer, b(0.5, 0.55), 0.45, colour);
            break;
        }
        case 4: {  // raw nugget
            std::vector<Vec2> outer{b(0.22, 0.42), b(0.4, 0.22), b(0.66, 0.2), b(0.84, 0.4),
                                    b(0.8, 0.7),   b(0.6, 0.84), b(0.3, 0.8), b(0.16, 0.62)};
            faceted(cv, outer, b(0.46, 0.46), 0.42, colour);
            break;
        }
        default: {  // kite diamond
            std::vector<Vec2> outer{b(0.5, 0.1), b(0.74, 0.3), b(0.84, 0.42), b(0.5, 0.9), b(0.16, 0.42), b(0.26, 0.3)};
            faceted(cv, outer, b(0.5, 0.36), 0.45, colour);
            break;
        }
    }
    sparkle(cv, b(0.34, 0.3), b.len(0.1), Color(255, 255, 255, 235));
}

engine::Image paint_ore(int texture, int quality, int size) {
    engine::Image img(size, size);
    Canvas cv(img);
    const double pad = size * 0.05;
    paint_gem(cv, {pad, pad, size - 2 * pad}, gem_colour(quality, texture), texture + quality);
    add_outline(img, std::max(2, size / 24), fade(palette::outline, 0.85), 3.0);
    return img;
}

void add_ore_strips(engine::Atlas& atlas, const ArtCounts& counts) {
    atlas.add_painted_strip("ore", counts.ore_textures, [counts](int t) {
        const int q = ArtCounts::level_of(counts.ore_qualities, t, counts.ore_textures, 5);
        return share(paint_ore(t, q, 96));
    });
    atlas.add_derived_strip("ore_mask", "ore",
                            [](const engine::Image& ore) { return share(silhouette(ore, palette::silhouette)); });
}

}  // namespace game
