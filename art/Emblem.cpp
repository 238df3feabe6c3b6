/*
 * Paints a hexagonal shield in layers, each drawn over the last: dark hexagon, blue gradient,
 * honeycomb, ringed planet, insect, then the two rims and a sparkle. Lengths follow either the
 * side or the shield radius, which is 0.47 of the side, so one routine serves any size. Minimum
 * stroke widths keep thin lines from vanishing in small icons.
 */
#include "art/Emblem.h"

#include <cmath>

#include "art/Canvas.h"
#include "art/InsectArt.h"
#include "art/Palette.h"
#include "art/Shapes.h"

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

// Faint cells of a honeycomb inside the shield, so the hive reads at large sizes.
void honeycomb(Canvas& cv, Vec2 c, double shield_r, double size) {
    const double cell = shield_r * 0.2;
    const double dx = cell * std::sqrt(3.0), dy = cell * 1.5;
    for (int row = -6; row <= 6; ++row) {
        for (int col = -6; col <= 6; ++col) {
            // Odd rows shift by half a column, negative ones too, since -1 counts as true. Without
            // the shift the hexagons would not interlock.
            Vec2 p{c.x + col * dx + (row % 2 ? dx / 2 : 0), c.y + row * dy};
            const double dist = std::hypot(p.x - c.x, p.y - c.y);
            // Rows step by 0.3 of the radius, so row 3 (0.9) already falls outside 0.78; the loop
            // bounds are merely generous.
            if (dist > shield_r * 0.78) continue;
            const double fade = 1.0 - dist / (shield_r * 0.78);
            cv.stroke_polyline(regular_polygon(p, cell * 0.92, 6, M_PI / 6), std::max(1.0, size * 0.006),
                               palette::accent.with_alpha(static_cast<int>(20 + 50 * fade)), true);
        }
    }
}

}  // namespace

engine::Image paint_emblem(int size) {
    engine::Image img(size, size);
    Canvas cv(img);
    const double s = size;
    const Vec2 c{s / 2, s / 2};
    const double r = s * 0.47;
    const auto shield = regular_polygon(c, r, 6, 0);
    cv.fill_polygon(shield, palette::outline);
    cv.fill_polygon(regular_polygon(c, r * 0.93, 6, 0),
                    Paint::radial({c.x, c.y - r * 0.3}, r * 1.2, palette::navy_light, palette::navy_deep));
    honeycomb(cv, c, r, s);
    // A small planet low in the shield, the galaxy the swarm takes.
    const Vec2 planet{c.x, c.y + r * 0.38};
    cv.glow(planet, r * 0.55, palette::accent.with_alpha(90));
    cv.fill_circle(planet, r * 0.34, Paint::radial({planet.x - r * 0.1, planet.y - r * 0.12}, r * 0.4,
                                                   palette::quality_cyan, palette::navy));
    cv.stroke_ellipse(planet, r * 0.55, r * 0.12, std::max(1.5, s * 0.018), palette::gold.with_alpha(200), -0.25);
    // The insect, head up, over the planet.
    InsectLook look;
    look.shell = palette::gold;
    look.belly = palette::gold_dark;
    look.glow = palette::quality_orange;
    look.wings = 1;
    look.mandibles = 0.6;
    // Painted at 0.62 of the side and drawn at 1.3 * 0.47 = 0.611, so it is hardly rescaled until
    // the 16 pixel floor applies, below size 26.
    engine::Image insect = paint_insect(look, InsectPose{0.25, 0, 0}, std::max(16, static_cast<int>(s * 0.62)));
    const double w = r * 1.3;
    cv.draw_image(insect, {c.x - w / 2, c.y - r * 0.78, w, w});
    // Rim: gold inside cyan, the house colours.
    cv.stroke_polyline(regular_polygon(c, r * 0.93, 6, 0), std::max(1.5, s * 0.03), palette::gold, true);
    cv.stroke_polyline(shield, std::max(1.0, s * 0.022), palette::accent, true);
    sparkle(cv, {c.x + r * 0.5, c.y - r * 0.45}, r * 0.12, Color(255, 255, 255));
    return img;
}

}  // namespace game
