/*
 * Draws a few characters as thick strokes: each is a set of polylines on a small grid, which
 * draw_glyph scales and strokes onto a canvas. draw_label sets glyphs side by side, centred on a
 * point. It works out the same advance width that draw_glyph returns instead of using the result,
 * so the two have to change together.
 */
#include "art/Glyphs.h"

#include <numbers>
#include <cmath>
#include <vector>

namespace game {

using engine::Vec2;

namespace {

using std::numbers::pi;

// Strokes in a 0..1 (x) by 0..2 (y) grid; each inner list is one polyline.
using Strokes = std::vector<std::vector<Vec2>>;

// A character without strokes here gives an empty list, so draw_glyph paints nothing for it and
// its place stays blank.
Strokes strokes_of(char ch) {
    switch (ch) {
        case '0': return {{{0.5, 0}, {1, 0.4}, {1, 1.6}, {0.5, 2}, {0, 1.6}, {0, 0.4}, {0.5, 0}}};
        case '1': return {{{0.15, 0.45}, {0.6, 0}, {0.6, 2}}, {{0.15, 2}, {1, 2}}};
        case '2': return {{{0, 0.45}, {0.3, 0.05}, {0.7, 0.05}, {1, 0.45}, {1, 0.75}, {0, 2}, {1, 2}}};
        case '3': return {{{0, 0.1}, {1, 0.1}, {0.45, 0.85}, {0.8, 0.9}, {1, 1.3}, {0.85, 1.85}, {0.45, 2}, {0, 1.8}}};
        case '4': return {{{0.75, 2}, {0.75, 0}, {0, 1.4}, {1.05, 1.4}}};
        case '5': return {{{0.95, 0.05}, {0.1, 0.05}, {0.05, 0.9}, {0.55, 0.8}, {1, 1.2}, {0.95, 1.7}, {0.5, 2}, {0, 1.85}}};
        case '6': return {{{0.85, 0.05}, {0.3, 0.35}, {0, 1.2}, {0.1, 1.8}, {0.5, 2}, {0.9, 1.8}, {1, 1.35}, {0.55, 1.0}, {0.1, 1.2}}};
        case '7': return {{{0, 0.05}, {1, 0.05}, {0.35, 2}}};
        case '8': return {{{0.5, 0.95}, {0.05, 0.5}, {0.5, 0.02}, {0.95, 0.5}, {0.5, 0.95}, {0, 1.45}, {0.5, 2}, {1, 1.45}, {0.5, 0.95}}};
        case '9': return {{{0.9, 0.8}, {0.45, 1.0}, {0.05, 0.65}, {0.2, 0.1}, {0.55, 0}, {0.95, 0.35}, {0.9, 1.2}, {0.6, 1.8}, {0.15, 2}}};
        case '+': return {{{0, 1.05}, {1, 1.05}}, {{0.5, 0.55}, {0.5, 1.55}}};
        case 'x': return {{{0.1, 0.7}, {0.9, 1.9}}, {{0.9, 0.7}, {0.1, 1.9}}};
        case 'Z': return {{{0.05, 0.1}, {0.95, 0.1}, {0.05, 1.9}, {0.95, 1.9}}};
        case 'z': return {{{0.1, 0.75}, {0.9, 0.75}, {0.1, 1.9}, {0.9, 1.9}}};
        case '!': return {{{0.5, 0.05}, {0.5, 1.3}}, {{0.5, 1.9}, {0.5, 1.92}}};
        case '?': {
            std::vector<Vec2> hook;
            for (int i = 0; i <= 10; ++i) {
                // With y pointing down, the arc starts at the left, passes over the top and ends
                // near (0.65, 0.93); the points added after it bring the stem back to the middle.
                const double a = pi * 1.05 + i * (pi * 1.35) / 10;
                hook.push_back({0.5 + 0.48 * std::cos(a), 0.5 + 0.45 * std::sin(a)});
            }
            hook.push_back({0.5, 1.15});
            hook.push_back({0.5, 1.4});
            return {hook, {{0.5, 1.88}, {0.5, 1.9}}};
        }
        default: return {};
    }
}

}  // namespace

double draw_glyph(Canvas& cv, char ch, Vec2 tl, double h, double stroke, PaintArg p) {
    const double s = h / 2;
    for (auto& line : strokes_of(ch)) {
        std::vector<Vec2> pts;
        for (auto& q : line) pts.push_back({tl.x + q.x * s, tl.y + q.y * s});
        // A two-point line this short is a dot, as in "!" with its step of 0.02, and is painted as
        // a disc because a stroke would have hardly any length.
        if (pts.size() == 2 && (pts[0] - pts[1]).length() < 0.05 * s) cv.fill_circle(pts[0], stroke * 0.6, p);
        else cv.stroke_polyline(pts, stroke, p);
    }
    return s * 1.35;
}

void draw_label(Canvas& cv, const std::string& text, Vec2 c, double h, engine::Color fill, engine::Color outline) {
    // The gap after the last glyph is taken off so the text sits centred: at h = 20, two
    // characters give 2 * 13.5 - 3.5 = 23.5.
    const double adv = h / 2 * 1.35, total = adv * text.size() - h / 2 * 0.35;
    const double stroke = h * 0.17;
    // Outlining the whole text before filling any of it keeps a wide outline from covering the
    // neighbour's fill.
    for (int pass = 0; pass < 2; ++pass) {
        double x = c.x - total / 2;
        for (char ch : text) {
            if (pass == 0) draw_glyph(cv, ch, {x, c.y - h / 2}, h, stroke + h * 0.14, outline);
            else draw_glyph(cv, ch, {x, c.y - h / 2}, h, stroke, fill);
            x += adv;
        }
    }
}

}  // namespace game
