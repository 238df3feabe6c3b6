/*
 * Builds corner lists with sine and cosine and paints small motifs on the canvas the caller
 * passes. The sparkle, padlock and arrow size their parts as fractions of one length, so each
 * scales as a whole. Later parts cover earlier ones, so dark rims go first and highlights and
 * details last.
 */
#include "art/Shapes.h"

#include <numbers>
#include <cmath>

#include "art/Palette.h"
#include "art/Shade.h"

namespace game {

using engine::Color;
using engine::Vec2;

namespace {
using std::numbers::pi;
}

std::vector<Vec2> star_points(Vec2 c, double outer, double inner, int n, double rotation) {
    std::vector<Vec2> pts;
    for (int i = 0; i < 2 * n; ++i) {
        // Angles step by half a point's spacing, so even corners are tips and odd ones notches: n
        // = 4 gives 8 corners 45 degrees apart. The quarter turn back puts the first tip up, since
        // y grows downwards.
        const double a = rotation - pi / 2 + i * pi / n;
        const double r = i % 2 == 0 ? outer : inner;
        pts.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return pts;
}

std::vector<Vec2> regular_polygon(Vec2 c, double radius, int n, double rotation) {
    std::vector<Vec2> pts;
    for (int i = 0; i < n; ++i) {
        const double a = rotation - pi / 2 + i * 2 * pi / n;
        pts.push_back({c.x + std::cos(a) * radius, c.y + std::sin(a) * radius});
    }
    return pts;
}

void sparkle(Canvas& cv, Vec2 c, double radius, Color colour) {
    cv.glow(c, radius * 1.6, fade(colour, 0.55), 2.2);
    cv.fill_polygon(star_points(c, radius, radius * 0.22, 4), colour);
    cv.fill_circle(c, radius * 0.22, shade(colour, 0.7));
}

void shine(Canvas& cv, Vec2 c, double rx, double ry, double alpha, double angle) {
    cv.fill_ellipse(c, rx, ry, Color(255, 255, 255, to_byte(255 * alpha)), angle);
}

void padlock(Canvas& cv, Vec2 c, double s, Color body, bool open) {
    const double w = s * 0.72, h = s * 0.52;
    const Vec2 shackle_c{c.x + (open ? s * 0.16 : 0), c.y - h * 0.35 - (open ? s * 0.1 : 0)};
    cv.arc(shackle_c, w * 0.3, pi, 2 * pi, s * 0.12, Color(40, 44, 60));
    cv.arc(shackle_c, w * 0.3, pi, 2 * pi, s * 0.07, Color(200, 206, 222));
    // The leg ends 0.052 s above c, lower than the body's top edge at 0.078 s above c, so the body
    // painted later hides the joint. An open lock keeps only this leg.
    cv.line({shackle_c.x - w * 0.3, shackle_c.y}, {shackle_c.x - w * 0.3, c.y - h * 0.1}, s * 0.07,
            Color(200, 206, 222));
    if (!open)
        cv.line({shackle_c.x + w * 0.3, shackle_c.y}, {shackle_c.x + w * 0.3, c.y - h * 0.1}, s * 0.07,
                Color(200, 206, 222));
    const engine::Rect r{c.x - w / 2, c.y - h * 0.15, w, h};
    cv.fill_round_rect({r.x - s * 0.04, r.y - s * 0.04, r.w + s * 0.08, r.h + s * 0.08}, s * 0.12, Color(30, 30, 44));
    cv.fill_round_rect(r, s * 0.1, Paint::vertical(r, shade(body, 0.35), shade(body, -0.35)));
    cv.fill_round_rect({r.x + w * 0.1, r.y + h * 0.08, w * 0.8, h * 0.22}, s * 0.05, Color(255, 255, 255, 70));
    const Vec2 hole{c.x, r.y + h * 0.5};
    cv.fill_circle(hole, s * 0.07, Color(30, 24, 20));
    cv.line(hole, {hole.x, hole.y + s * 0.13}, s * 0.06, Color(30, 24, 20));
}

void arrow(Canvas& cv, Vec2 c, double s, Color colour, bool down) {
    // Flips the vertical offsets of the corners only; the gradient below stays as it is, so both
    // directions are lightest at the top.
    const double d = down ? -1 : 1;
    std::vector<Vec2> pts{{c.x, c.y - d * s * 0.5},       {c.x + s * 0.42, c.y - d * s * 0.05},
                          {c.x + s * 0.17, c.y - d * s * 0.05}, {c.x + s * 0.17, c.y + d * s * 0.5},
                          {c.x - s * 0.17, c.y + d * s * 0.5},  {c.x - s * 0.17, c.y - d * s * 0.05},
                          {c.x - s * 0.42, c.y - d * s * 0.05}};
    std::vector<Vec2> outline_pts = pts;
    cv.stroke_polyline(outline_pts, s * 0.12, palette::outline, true);
    cv.fill_polygon(pts, Paint::linear({c.x, c.y - s * 0.5}, {c.x, c.y + s * 0.5}, shade(colour, 0.4), shade(colour, -0.3)));
}

}  // namespace game
