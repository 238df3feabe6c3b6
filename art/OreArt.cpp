/*
 * Draws ore icons in many forms and registers them, with matching silhouettes, as atlas strips. An
 * ore's look supplies a form and two colours; paint_form picks the painter for that form, and
 * forms without one of their own become cut stones through paint_gem. Each painter works in the
 * unit coordinates of a UnitBox and layers its shapes from back to front, so the order of the draw
 * calls is part of the picture. Light comes from the upper left throughout, and paint_ore adds the
 * quality glow behind the form and the outline after it.
 */
#include "art/OreArt.h"

#include <numbers>
#include <cmath>
#include <vector>

#include "art/ImageOps.h"
#include "art/OreLooks.h"
#include "art/Palette.h"
#include "art/Shade.h"
#include "art/Shapes.h"

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

using std::numbers::pi;
// Must match the cases in paint_gem, where the default branch is shape 5.
constexpr int shape_count = 6;

// Brightness of a facet whose outward direction is `angle` (screen radians), lit from
// the upper left.
double facet_light(double angle) { return 0.5 + 0.5 * std::cos(angle - (-2.3)); }

// The mean of the corner points, not the centre of the area. The list must not be empty, since the
// sum is divided by its size.
Vec2 centroid(const std::vector<Vec2>& pts) {
    Vec2 c;
    for (auto& p : pts) c += p;
    return c / double(pts.size());
}

// A cut stone from its outline: a ring of facets around a lighter table.
void faceted(Canvas& cv, const std::vector<Vec2>& outer, Vec2 table_c, double table_k, Color colour) {
    // The table is the outline scaled by table_k about this centre and moved to table_c. Point i
    // of the inner ring therefore belongs to point i of the outer one, which the facet loop relies
    // on.
    const Vec2 c = centroid(outer);
    std::vector<Vec2> inner;
    for (auto& p : outer) inner.push_back(table_c + (p - c) * table_k);
    const std::size_t n = outer.size();
    cv.fill_polygon(outer, shade(colour, -0.55));
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const Vec2 mid = (outer[i] + outer[j]) * 0.5 - c;
        const double l = facet_light(std::atan2(mid.y, mid.x));
        // A facet facing the light gets l = 1 and a shade of 0.35, one facing away gets l = 0 and
        // -0.5.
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

// A pointed prism standing on `base`. `lean` is the sideways shift per unit of height: a height of
// 0.45 with lean 0.3 moves the tip 0.135 to the right.
void crystal(Canvas& cv, Vec2 base, double w, double h, double lean, Color colour) {
    const Vec2 up{lean, -1};
    const Vec2 tip = base + Vec2{lean * h, -h};
    const Vec2 l0 = base + Vec2{-w / 2, 0}, r0 = base + Vec2{w / 2, 0};
    // The shoulders, where the sides turn into the point, lie at 72% of the height.
    const Vec2 l1 = l0 + Vec2{lean * h * 0.72, -h * 0.72}, r1 = r0 + Vec2{lean * h * 0.72, -h * 0.72};
    const Vec2 m0 = base + Vec2{w * 0.08, w * 0.12}, m1 = m0 + Vec2{lean * h * 0.72, -h * 0.72};
    (void)up;
    cv.fill_polygon({l0, m0, m1, tip, l1}, shade(colour, -0.15));
    cv.fill_polygon({m0, r0, r1, tip, m1}, shade(colour, 0.3));
    // Both side faces reach up to the tip, so the two faces of the point must be painted after
    // them to show.
    cv.fill_polygon({l1, m1, tip}, shade(colour, 0.15));
    cv.fill_polygon({m1, r1, tip}, shade(colour, 0.65));
    cv.line(m0, m1, 1.2, fade(shade(colour, 0.9), 0.7));
}

}  // namespace

Color gem_colour(int quality, int texture) {
    Color c = quality <= 1 ? Color::hex(0xdfeaff) : palette::quality(quality);
    // Neighbouring ores of one quality differ a little in hue and depth.
    const double hue = ((texture * 7) % 5 - 2) * 7.0;
    // Textures 0 to 4 give shifts of -14, 0, 14, -7 and 7, then the pattern repeats.
    c = hue_shift(c, hue);
    // The depth repeats every 4 textures and the hue every 5, so a pair of both comes back only
    // after 20.
    return shade(c, ((texture * 3) % 4) * -0.06);
}

void paint_gem(Canvas& cv, const UnitBox& b, Color colour, int shape) {
    // The second remainder brings negative shapes into range: -1 becomes 5, the kite.
    switch (((shape % shape_count) + shape_count) % shape_count) {
        case 0: {  // round brilliant
            auto outer = regular_polygon(b(0.5, 0.52), b.len(0.38), 8, pi / 8);
            // The table sits up and to the left of the stone's centre, which leaves wider facets
            // at the lower right.
            faceted(cv, outer, b(0.48, 0.48), 0.5, colour);
            break;
        }
        case 1: {  // crystal cluster
            cv.fill_ellipse(b(0.5, 0.86), b.len(0.36), b.len(0.08), Color(40, 34, 50, 200));
            crystal(cv, b(0.32, 0.86), b.len(0.2), b.len(0.5), -0.25, shade(colour, -0.1));
            crystal(cv, b(0.68, 0.86), b.len(0.2), b.len(0.45), 0.3, shade(colour, -0.05));
            // The tall middle crystal comes last, so it stands in front of the two side ones.
            crystal(cv, b(0.5, 0.88), b.len(0.26), b.len(0.76), 0.02, colour);
            break;
        }
        case 2: {  // emerald cut
            // A box of 0.64 by 0.6 whose corners are cut off by k, giving eight points.
            const double x0 = 0.18, x1 = 0.82, y0 = 0.22, y1 = 0.82, k = 0.12;
            std::vector<Vec2> outer{b(x0 + k, y0), b(x1 - k, y0), b(x1, y0 + k), b(x1, y1 - k),
                                    b(x1 - k, y1), b(x0 + k, y1), b(x0, y1 - k), b(x0, y0 + k)};
            faceted(cv, outer, b(0.5, 0.5), 0.58, colour);
            break;
        }
        case 3: {  // pear
            std::vector<Vec2> outer;
            for (int i = 0; i < 14; ++i) {
                // Starts at the top and goes clockwise on screen, because y grows downwards.
                const double a = -pi / 2 + i * 2 * pi / 14;
                const double r = 0.3 + 0.12 * (1 - std::sin(a)) * 0.5;
                double u = 0.5 + std::cos(a) * r * (0.75 + 0.25 * std::sin(a));
                double v = 0.56 + std::sin(a) * 0.3 - (a < 0 && a > -pi ? 0 : 0);
                // The first point is pulled up from 0.26 to 0.12 to form the tip of the pear.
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
            // The table centre at 0.36 lies above the mean of the corners, about 0.41. The lowest
            // facets run from 0.58 to 0.9, while the top ones only span 0.1 to 0.22.
            faceted(cv, outer, b(0.5, 0.36), 0.45, colour);
            break;
        }
    }
    sparkle(cv, b(0.34, 0.3), b.len(0.1), Color(255, 255, 255, 235));
}

namespace {

Vec2 polar(Vec2 c, double r, double a) { return c + Vec2{std::cos(a) * r, std::sin(a) * r}; }

// A lumpy outline round `c`, the same for the same `salt`.
std::vector<Vec2> lump(Vec2 c, double r, int salt) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 9; ++i) {
        const double a = -pi / 2 + i * 2 * pi / 9;
        // k stays between 0.82 and 1, so the lump never reaches further than 1.1 r sideways or 0.9
        // r up and down.
        const double k = 0.82 + 0.18 * std::fabs(std::sin(i * 2.3 + salt * 1.7));
        pts.push_back(c + Vec2{std::cos(a) * r * k * 1.1, std::sin(a) * r * k * 0.9});
    }
    return pts;
}

void sphere(Canvas& cv, Vec2 c, double r, Color colour) {
    // The gradient starts off centre by about 0.53 r, so its radius of 1.5 r reaches the full
    // shadow close to the lower right rim.
    cv.fill_circle(c, r, Paint::radial(c + Vec2{-r * 0.35, -r * 0.4}, r * 1.5, shade(colour, 0.45), shade(colour, -0.55)));
}

void grains(Canvas& cv, const UnitBox& b, const OreLook& o) {
    cv.fill_ellipse(b(0.5, 0.82), b.len(0.4), b.len(0.08), Color(30, 26, 36, 160));
    // A heap: rows of grains, fewer towards the top.
    for (int row = 0; row < 6; ++row)
        for (int k = 0; k <= 6 - row; ++k) {
            // A row holds 7 - row grains, from 7 at the bottom to 2 at the top. Dividing by 2.0
            // keeps the half steps that centre rows with an even count, and the sine adds a small,
            // repeatable disorder.
            const double u = 0.5 + (k - (6 - row) / 2.0) * 0.1 + 0.02 * std::sin(row * 3.1 + k);
            const Vec2 c = b(u, 0.78 - row * 0.09);
            const double r = b.len(0.05 + 0.012 * ((row + k) % 3));
            sphere(cv, c, r, shade(o.main, ((row * 7 + k) % 4) * 0.08 - 0.1));
            // The same remainder gives the smallest radius, 0.05, so these specks fall on the
            // smallest grains.
            if ((row + k) % 3 == 0) cv.fill_circle(c + Vec2{-r * 0.3, -r * 0.35}, r * 0.28, fade(o.second, 0.9));
        }
}

void flakes(Canvas& cv, const UnitBox& b, const OreLook& o) {
    for (int i = 0; i < 4; ++i) {
        // Sheets stack from the bottom up, from 0.70 to 0.34, each smaller and lighter than the
        // one it partly covers.
        const Vec2 c = b(0.5 + (i % 2 ? 0.05 : -0.04), 0.7 - i * 0.12);
        auto sheet = regular_polygon(c, b.len(0.32 - i * 0.03), 6, pi / 6 + i * 0.2);
        // Flattens the hexagon to 42% of its height about its own centre, so it looks like a plate
        // seen at a slant.
        for (auto& p : sheet) p.y = c.y + (p.y - c.y) * 0.42;
        cv.fill_polygon(sheet, Paint::linear(c + Vec2{-b.len(0.3), 0}, c + Vec2{b.len(0.3), 0}, shade(o.main, -0.3 + i * 0.1), shade(o.second, i * 0.05)));
        cv.stroke_polyline(sheet, b.len(0.015), fade(o.second, 0.9), true);
    }
}

void banded(Canvas& cv, const UnitBox& b, const OreLook& o) {
    const Vec2 c = b(0.5, 0.52);
    const auto outer = lump(c, b.len(0.38), 3);
    cv.fill_polygon(outer, shade(o.main, -0.2));
    for (int i = 0; i < 6; ++i) {
        const double k = 1.0 - i * 0.15;
        std::vector<Vec2> ring;
        const Vec2 ci = c + Vec2{b.len(0.02 * i), b.len(0.015 * i)};
        // Each ring is painted over the last and leaves only a band of it visible. The scale falls
        // from 0.92 to 0.23 while the centre drifts to the lower right, which makes the bands
        // uneven in width.
        for (auto& p : outer) ring.push_back(ci + (p - c) * (k * 0.92));
        cv.fill_polygon(ring, i % 2 ? shade(o.second, 0.05 * i) : shade(o.main, 0.08 * i - 0.05));
    }
    cv.stroke_polyline(outer, b.len(0.03), shade(o.main, -0.5), true);
}

void pearl(Canvas& cv, const UnitBox& b, const OreLook& o) {
    const Vec2 c = b(0.5, 0.52);
    cv.glow(c, b.len(0.46), fade(o.second, 0.45), 1.6);
    sphere(cv, c, b.len(0.32), o.main);
    cv.fill_ellipse(c + Vec2{0, b.len(0.16)}, b.len(0.2), b.len(0.08), fade(o.second, 0.25));
    shine(cv, c + Vec2{-b.len(0.1), -b.len(0.13)}, b.len(0.1), b.len(0.05), 0.75, -0.6);
}

void drop(Canvas& cv, const UnitBox& b, const OreLook& o) {
    const Vec2 c = b(0.5, 0.58);
    std::vector<Vec2> outline;
    for (int i = 0; i < 24; ++i) {
        const double a = -pi / 2 + i * 2 * pi / 24;
        const double r = b.len(0.3) * (0.8 + 0.2 * std::sin(a + pi / 2));
        // Only points above the centre are lifted, by up to 0.14, which draws the top out: it
        // reaches 0.20 while the bottom stays at 0.82.
        outline.push_back(polar(c, r, a) + Vec2{0, -std::max(0.0, -std::sin(a)) * b.len(0.14)});
    }
    cv.fill_polygon(outline, Paint::radial(c + Vec2{-b.len(0.06), -b.len(0.08)}, b.len(0.42), shade(o.main, 0.45), shade(o.main, -0.4)));
    // Something caught inside the resin.
    cv.fill_ellipse(c + Vec2{b.len(0.02), b.len(0.04)}, b.len(0.07), b.len(0.11), fade(o.second, 0.85), 0.4);
    cv.fill_circle(c + Vec2{-b.len(0.03), -b.len(0.06)}, b.len(0.04), fade(o.second, 0.85));
    // A faint white film over the whole drop, painted after the inclusions so that they seem to
    // lie beneath the surface.
    cv.fill_polygon(outline, Color(255, 255, 255, 20));
    shine(cv, c + Vec2{-b.len(0.1), -b.len(0.1)}, b.len(0.08), b.len(0.04), 0.6, -0.8);
}

void core(Canvas& cv, const UnitBox& b, const OreLook& o) {
    const Vec2 c = b(0.5, 0.52);
    cv.glow(c, b.len(0.48), fade(o.main, 0.7), 1.5);
    const auto crust = lump(c, b.len(0.34), 5);
    cv.fill_polygon(crust, Paint::radial(c + Vec2{-b.len(0.1), -b.len(0.12)}, b.len(0.5), shade(o.second, 0.35), shade(o.second, -0.3)));
    // Glowing cracks from the middle to the rim, and the core showing through.
    for (int i = 0; i < 6; ++i) {
        const double a = i * pi / 3 + 0.3;
        // The bend is turned 0.25 radians away from the crack's end, so the line has a kink
        // instead of running straight.
        const Vec2 mid = polar(c, b.len(0.16), a + 0.25);
        cv.stroke_polyline({c, mid, polar(c, b.len(0.32), a)}, b.len(0.035), o.main);
    }
    // Painted last to cover the point where the six cracks meet. The gradient ends at the disc's
    // own radius, so its rim has the same colour as the cracks.
    cv.fill_circle(c, b.len(0.13), Paint::radial(c, b.len(0.13), Color(255, 250, 230), o.main));
}

void veined(Canvas& cv, const UnitBox& b, const OreLook& o) {
    const Vec2 c = b(0.5, 0.52);
    const auto stone = lump(c, b.len(0.36), 7);
    cv.fill_polygon(stone, Paint::radial(c + Vec2{-b.len(0.1), -b.len(0.12)}, b.len(0.5), shade(o.main, 0.35), shade(o.main, -0.45)));
    const std::vector<Vec2> bolt{b(0.38, 0.24), b(0.52, 0.44), b(0.42, 0.5), b(0.6, 0.78)};
    cv.glow(b(0.5, 0.5), b.len(0.25), fade(o.second, 0.5), 1.5);
    // The same bolt is stroked twice, first wide and half clear as a halo, then narrow in full
    // colour.
    cv.stroke_polyline(bolt, b.len(0.06), fade(o.second, 0.45));
    cv.stroke_polyline(bolt, b.len(0.03), o.second);
    // The side branch starts at the second point of the bolt and must move with it.
    cv.stroke_polyline({b(0.52, 0.44), b(0.7, 0.4), b(0.76, 0.5)}, b.len(0.02), o.second);
}

// Takes no OreLook, as the hues are fixed and the ore's own colours play no part.
void rainbow(Canvas& cv, const UnitBox& b) {
    const auto outer = regular_polygon(b(0.5, 0.52), b.len(0.38), 8, pi / 8);
    const Vec2 c = b(0.5, 0.52);
    for (std::size_t i = 0; i < outer.size(); ++i) {
        // Eight wedges at 45 degrees each go once round the colour wheel.
        const Color hue = hsv(i * 45.0, 0.65, 0.95);
        cv.fill_polygon({c, outer[i], outer[(i + 1) % outer.size()]}, Paint::linear(c, outer[i], shade(hue, 0.3), shade(hue, -0.3)));
    }
    auto table = regular_polygon(c, b.len(0.17), 8, pi / 8);
    cv.fill_polygon(table, Color(255, 255, 255, 110));
    cv.stroke_polyline(outer, b.len(0.02), Color(255, 255, 255, 120), true);
}

void scales(Canvas& cv, const UnitBox& b, const OreLook& o) {
    const std::vector<Vec2> shield{b(0.5, 0.12), b(0.82, 0.28), b(0.78, 0.62), b(0.5, 0.9), b(0.22, 0.62), b(0.18, 0.28)};
    cv.fill_polygon(shield, shade(o.main, -0.45));
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k < 4 - (row == 3 ? 2 : row / 2); ++k) {
            // Repeats the limit of the loop above, and the two must change together. Rows hold 4,
            // 4, 3 and 2 scales, following the shield as it narrows, and n centres each of them.
            const int n = 4 - (row == 3 ? 2 : row / 2);
            const Vec2 c = b(0.5 + (k - (n - 1) / 2.0) * 0.15, 0.3 + row * 0.15);
            cv.fill_circle(c, b.len(0.1), Paint::radial(c + Vec2{-b.len(0.03), -b.len(0.04)}, b.len(0.14), shade(o.main, 0.35), shade(o.main, -0.3)));
            cv.arc(c, b.len(0.09), pi * 0.1, pi * 0.9, b.len(0.02), o.second);
        }
    cv.stroke_polyline(shield, b.len(0.025), o.second, true);
}

void ringed(Canvas& cv, const UnitBox& b, const OreLook& o) {
    const Vec2 c = b(0.5, 0.52);
    const double tilt = -0.3, rx = b.len(0.42), ry = b.len(0.12);
    // Strokes half of a flat ellipse, from angle `from` through pi, turned by `tilt` about the
    // centre. With y growing downwards, starting at pi gives the upper half and starting at 0 the
    // lower one.
    auto ring_half = [&](double from) {
        std::vector<Vec2> pts;
        for (int i = 0; i <= 16; ++i) {
            const double a = from + i * pi / 16;
            const Vec2 p{std::cos(a) * rx, std::sin(a) * ry};
            pts.push_back(c + Vec2{p.x * std::cos(tilt) - p.y * std::sin(tilt), p.x * std::sin(tilt) + p.y * std::cos(tilt)});
        }
        cv.stroke_polyline(pts, b.len(0.05), fade(o.second, 0.9));
    };
    ring_half(pi);  // the far half, behind the orb
    sphere(cv, c, b.len(0.27), o.main);
    shine(cv, c + Vec2{-b.len(0.09), -b.len(0.11)}, b.len(0.08), b.len(0.04), 0.6);
    // The near half must follow the orb, so that the ring passes in front of it.
    ring_half(0);
}

// Translates a form into the shape number of paint_gem, so the numbers must follow its cases.
// Forms not listed get 0, the round cut.
int cut_of(OreForm f) {
    switch (f) {
        case OreForm::Cluster: return 1;
        case OreForm::Emerald: return 2;
        case OreForm::Pear: return 3;
        case OreForm::Nugget: return 4;
        case OreForm::Kite: return 5;
        default: return 0;
    }
}

void paint_form(Canvas& cv, const UnitBox& b, const OreLook& o) {
    switch (o.form) {
        case OreForm::Grains: grains(cv, b, o); break;
        case OreForm::Flakes: flakes(cv, b, o); break;
        case OreForm::Banded: banded(cv, b, o); break;
        case OreForm::Pearl: pearl(cv, b, o); break;
        case OreForm::Drop: drop(cv, b, o); break;
        case OreForm::Core: core(cv, b, o); break;
        case OreForm::Veined: veined(cv, b, o); break;
        case OreForm::Rainbow: rainbow(cv, b); break;
        case OreForm::Scales: scales(cv, b, o); break;
        case OreForm::Ringed: ringed(cv, b, o); break;
        default:
            paint_gem(cv, b, o.main, cut_of(o.form));
            // Specks appear only if the second colour differs from the main one. The steps of 5
            // modulo 7 visit each of the seven columns once, and the rows alternate between 0.36
            // and 0.54.
            if (o.form == OreForm::Nugget && o.second != o.main) {
                // Specks in a raw lump.
                for (int i = 0; i < 7; ++i) cv.fill_circle(b(0.32 + 0.06 * ((i * 5) % 7), 0.36 + 0.06 * ((i * 3) % 6)), b.len(0.018), fade(o.second, 0.9));
            }
            // Leaves before the sparkle below, because paint_gem has already added its own.
            return;
    }
    sparkle(cv, b(0.34, 0.3), b.len(0.08), Color(255, 255, 255, 220));
}

}  // namespace

engine::Image paint_ore(int texture, int quality, int size) {
    engine::Image img(size, size);
    Canvas cv(img);
    // The margin leaves room for the outline: at size 96 it is 4.8 pixels, and the outline width
    // is 4.
    const double pad = size * 0.05;
    const UnitBox b{pad, pad, size - 2 * pad};
    // The better the ore, the stronger the light of its quality behind it.
    if (quality >= 2) cv.glow(b(0.5, 0.52), b.len(0.5), fade(palette::quality(quality), 0.12 + 0.07 * quality), 1.6);
    paint_form(cv, b, ore_look(texture, quality));
    add_outline(img, std::max(2, size / 24), fade(palette::outline, 0.85), 3.0);
    return img;
}

// The mask strip is made from the finished ore pictures, so a change to a form reaches its
// silhouette without further work here.
void add_ore_strips(engine::Atlas& atlas, const ArtCounts& counts) {
    atlas.add_painted_strip("ore", counts.ore_textures, [counts](int t) {
        const int q = ArtCounts::level_of(counts.ore_qualities, t, counts.ore_textures, 5);
        return share(paint_ore(t, q, 96));
    });
    atlas.add_derived_strip("ore_mask", "ore",
                            [](const engine::Image& ore) { return share(silhouette(ore, palette::silhouette)); });
}

}  // namespace game
