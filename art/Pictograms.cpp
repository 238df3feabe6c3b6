/*
 * Draws small icon motifs from layered circles, lines, polygons and distance functions. Each
 * function paints straight onto the caller's canvas from back to front, so the order of calls
 * inside it decides what stays visible. Sizes are fractions of the given radius, width or unit
 * box, which lets a motif scale as a whole. y grows downwards, and light tones sit to the upper
 * left.
 */
#include "art/Pictograms.h"

#include <numbers>
#include <cmath>

#include "art/Palette.h"
#include "art/Shade.h"
#include "art/Shapes.h"

namespace game {

using engine::Color;
using engine::Vec2;

namespace {
using std::numbers::pi;
}

// The whole ring goes down first, the sphere covers its middle, and then the near half is painted
// again on top.
void mini_planet(Canvas& cv, Vec2 c, double r, Color colour, bool ring) {
    if (ring) cv.stroke_ellipse(c, r * 1.6, r * 0.45, r * 0.14, shade(colour, 0.5), -0.3);
    cv.fill_circle(c, r, Paint::radial({c.x - r * 0.4, c.y - r * 0.4}, r * 1.8, shade(colour, 0.45), shade(colour, -0.6)));
    cv.fill_ellipse({c.x, c.y + r * 0.2}, r * 0.9, r * 0.16, fade(shade(colour, -0.3), 0.7), -0.15);
    cv.fill_ellipse({c.x + r * 0.1, c.y - r * 0.35}, r * 0.7, r * 0.1, fade(shade(colour, 0.3), 0.6), -0.15);
    shine(cv, {c.x - r * 0.4, c.y - r * 0.45}, r * 0.3, r * 0.14, 0.45);
    if (ring) {
        // Front half of the ring over the sphere.
        const double ca = std::cos(-0.3), sa = std::sin(-0.3);
        // The ring's ellipse once more: 2.56 and 0.2025 are the squares of the 1.6 and 0.45 radii
        // used above, and 0.07 is half the 0.14 stroke. A positive distance is outside, so
        // returning 1 for ly < 0 leaves the far half hidden behind the sphere.
        cv.fill_sdf({c.x - r * 2, c.y - r, r * 4, r * 2}, [&](double x, double y) {
            const double dx = x - c.x, dy = y - c.y;
            const double lx = dx * ca + dy * sa, ly = -dx * sa + dy * ca;
            if (ly < 0) return 1.0;
            const double k = std::sqrt(lx * lx / (r * r * 2.56) + ly * ly / (r * r * 0.2025));
            return std::fabs(k - 1) * r * 0.8 - r * 0.07;
        }, Paint::solid(shade(colour, 0.5)));
    }
}

void clock_face(Canvas& cv, Vec2 c, double r) {
    cv.fill_circle(c, r * 1.08, palette::outline);
    cv.fill_circle(c, r, Paint::radial({c.x - r * 0.3, c.y - r * 0.3}, r * 1.5, Color::hex(0xffffff), Color::hex(0xb9c6de)));
    cv.stroke_circle(c, r * 0.88, r * 0.12, Color::hex(0x3aa7d8));
    // Steps of three hours give four dots, a quarter turn apart: i = 3 gives pi / 2.
    for (int i = 0; i < 12; i += 3) {
        const double a = i * pi / 6;
        cv.fill_circle({c.x + std::cos(a) * r * 0.66, c.y + std::sin(a) * r * 0.66}, r * 0.07, Color::hex(0x2a3358));
    }
    cv.line(c, {c.x, c.y - r * 0.55}, r * 0.13, Color::hex(0x2a3358));
    cv.line(c, {c.x + r * 0.42, c.y + r * 0.1}, r * 0.13, Color::hex(0xe2434b));
    // The hub comes last to cover the joint of the two hands.
    cv.fill_circle(c, r * 0.1, Color::hex(0x2a3358));
}

void magnifier(Canvas& cv, Vec2 c, double r) {
    // The handle starts about 0.99 r from the centre, so the 1.1 r disc drawn afterwards hides its
    // inner end.
    cv.line({c.x + r * 0.7, c.y + r * 0.7}, {c.x + r * 1.5, c.y + r * 1.5}, r * 0.42, palette::outline);
    cv.line({c.x + r * 0.7, c.y + r * 0.7}, {c.x + r * 1.45, c.y + r * 1.45}, r * 0.28, Color::hex(0xb06a2a));
    cv.fill_circle(c, r * 1.1, palette::outline);
    cv.stroke_circle(c, r * 0.88, r * 0.24, Paint::vertical({c.x, c.y - r, 1, 2 * r}, Color::hex(0xf2f5ff), Color::hex(0x7d8cb0)));
    cv.fill_circle(c, r * 0.76, Color(170, 230, 255, 110));
    shine(cv, {c.x - r * 0.3, c.y - r * 0.3}, r * 0.3, r * 0.12, 0.7);
}

void magnet(Canvas& cv, const UnitBox& b) {
    // With y downwards, 0 to pi is the lower half circle, which makes a U open at the top. The
    // legs stand at 0.5 - 0.24 and 0.5 + 0.24, in line with the arc's ends.
    cv.arc(b(0.5, 0.45), b.len(0.24), 0, pi, b.len(0.2), palette::outline);
    cv.arc(b(0.5, 0.45), b.len(0.24), 0, pi, b.len(0.14), Color::hex(0xe2434b));
    for (double u : {0.26, 0.74}) {
        cv.fill_round_rect(b.rect(u - 0.1, 0.2, 0.2, 0.28), b.len(0.03), palette::outline);
        cv.fill_rect(b.rect(u - 0.07, 0.3, 0.14, 0.16), Color::hex(0xe2434b));
        cv.fill_rect(b.rect(u - 0.07, 0.22, 0.14, 0.09), Color::hex(0xdfe6f2));
    }
}

void wrench(Canvas& cv, Vec2 a, Vec2 z, double w) {
    cv.line(a, z, w * 1.5, palette::outline);
    cv.line(a, z, w, Paint::linear(a, z, Color::hex(0xe6ecf8), Color::hex(0x7d8cb0)));
    cv.fill_circle(a, w * 1.3, palette::outline);
    cv.fill_circle(a, w * 1.05, Color::hex(0xcfd8ea));
    // Points from the shaft out past the head, so the dark notch opens away from `z`. It reaches
    // 1.2 w from `a`, through the 1.05 w head but inside the 1.3 w outline.
    const Vec2 d = (a - z).normalized();
    cv.fill_circle(a + d * (w * 0.7), w * 0.5, Color::hex(0x2a3358));
}

void rocket(Canvas& cv, const UnitBox& b, double angle, bool broken) {
    const Vec2 c = b(0.5, 0.5);
    const double ca = std::cos(angle), sa = std::sin(angle);
    // Turns a unit-box point about the box centre, clockwise on screen for positive angles. At
    // angle 0 the nose points up; at pi / 2 it points right.
    auto rot = [&](double u, double v) {
        const double x = (u - 0.5) * b.size, y = (v - 0.5) * b.size;
        return Vec2{c.x + x * ca - y * sa, c.y + x * sa + y * ca};
    };
    if (!broken) cv.fill_polygon({rot(0.44, 0.72), rot(0.56, 0.72), rot(0.5, 0.95)}, Color::hex(0xffb52e));
    cv.fill_polygon({rot(0.36, 0.72), rot(0.3, 0.8), rot(0.42, 0.66)}, Color::hex(0xe2434b));
    cv.fill_polygon({rot(0.64, 0.72), rot(0.7, 0.8), rot(0.58, 0.66)}, Color::hex(0xe2434b));
    std::vector<Vec2> body{rot(0.5, 0.12), rot(0.6, 0.3), rot(0.6, 0.72), rot(0.4, 0.72), rot(0.4, 0.3)};
    cv.fill_polygon(body, Paint::linear(rot(0.4, 0.5), rot(0.6, 0.5), Color::hex(0xf2f5ff), Color::hex(0x8a97b8)));
    cv.fill_circle(rot(0.5, 0.38), b.len(0.055), palette::outline);
    cv.fill_circle(rot(0.5, 0.38), b.len(0.04), Color::hex(0x5fcde4));
    // A broken rocket has no flame; it gets a crack and three shrinking puffs, of radius 0.03,
    // 0.024 and 0.018.
    if (broken) {
        cv.stroke_polyline({rot(0.42, 0.5), rot(0.5, 0.55), rot(0.46, 0.6), rot(0.58, 0.66)}, b.len(0.02), Color::hex(0x2a3358));
        for (int i = 0; i < 3; ++i) cv.fill_circle(rot(0.62 + i * 0.08, 0.85 + i * 0.02), b.len(0.03 - i * 0.006), Color(160, 160, 180, 180));
    }
}

void moon(Canvas& cv, Vec2 c, double r) {
    const Vec2 cut{c.x + r * 0.45, c.y - r * 0.3};
    cv.fill_sdf({c.x - r, c.y - r, 2 * r, 2 * r}, [&](double x, double y) {
        const double a = len2d(x - c.x, y - c.y) - r;
        const double b = len2d(x - cut.x, y - cut.y) - r * 0.85;
        // Disc minus a second disc: a point counts as inside when it is in the first and out of
        // the second. The centre lies 0.54 r from the cut's centre, less than 0.85 r, so it is cut
        // away and a crescent stays at the lower left.
        return std::max(a, -b);
    }, Paint::radial({c.x - r * 0.3, c.y - r * 0.3}, r * 1.6, Color::hex(0xfff3b0), Color::hex(0xe0a020)));
}

}  // namespace game
