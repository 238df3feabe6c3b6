/*
 * Paints the pictures of the battle field and registers them as strips in an atlas. The painters
 * in the unnamed namespace each make a new image, draw on it through a Canvas from back to front
 * and return it by value, and add_battle_field_strips wraps each result with share. The animated
 * ones turn the frame index into a phase, so no frame depends on another and they can be painted
 * in any order.
 */
#include "art/BattleFieldArt.h"

#include <algorithm>
#include <numbers>
#include <cmath>

#include "art/Canvas.h"
#include "art/Palette.h"
#include "art/Shade.h"
#include "art/Shapes.h"
#include "art/UnitBox.h"

namespace game {

using engine::Color;
using engine::Image;
using engine::Vec2;

namespace {

using std::numbers::pi;

// A fortress of hive cells on a dark mound, glowing red at its openings.
Image hive(int w, int h) {
    Image img(w, h);
    Canvas cv(img);
    const Color shell = Color::hex(0x5a1e2a), rim = Color::hex(0xa8404a), ember = Color::hex(0xff6a3a);
    cv.fill_ellipse({w / 2.0, h * 0.72}, w * 0.49, h * 0.26, Color(8, 4, 10, 200));
    // The glow stays inside the picture: a clipped one shows as a box behind the hive.
    cv.glow({w / 2.0, h * 0.55}, std::min(w * 0.45, h * 0.44), fade(ember, 0.35), 1.6);
    // The widest row (seven cells, 1.6 cells apart) fits inside the picture, so the hive
    // is never cut off at its sides.
    const double cell = std::min(h * 0.2, w * 0.96 / (6 * 1.6 + 1.96));
    // Rows hold 7, 5 and 3 cells. Subtracting (count - 1) / 2 centres each row: the bottom one
    // runs from -3 to 3 steps of 1.6 cells. At 330 by 170 the width sets the cell size, about
    // 27.4, as it is below h * 0.2 = 34.
    for (int row = 0; row < 3; ++row) {
        const int count = 7 - row * 2;
        for (int i = 0; i < count; ++i) {
            const double x = w / 2.0 + (i - (count - 1) / 2.0) * cell * 1.6;
            const double y = h * 0.68 - row * cell * 1.35;
            const Vec2 c{x, y};
            cv.fill_polygon(regular_polygon(c, cell * 0.98, 6, pi / 6), palette::outline);
            cv.fill_polygon(regular_polygon(c, cell * 0.86, 6, pi / 6),
                            Paint::vertical({x - cell, y - cell, 2 * cell, 2 * cell}, shade(rim, 0.15), shade(shell, -0.4)));
            cv.fill_polygon(regular_polygon(c, cell * 0.42, 6, pi / 6), Color(20, 4, 8));
            // The parity of i + row alternates strong and weak embers between neighbours, so the
            // openings don't look uniform.
            cv.glow(c, cell * 0.4, fade(ember, (i + row) % 2 ? 0.9 : 0.5), 1.4);
        }
    }
    // Spires.
    for (int s = -1; s <= 1; ++s) {
        // Drawn after the cells, so the spires stand in front of them. The middle one is taller,
        // and the half widths of 14 and 9 are pixels that do not scale with w.
        const double x = w / 2.0 + s * w * 0.28;
        const double top = h * (s == 0 ? 0.02 : 0.16);
        cv.fill_polygon({{x - 14, h * 0.42}, {x, top}, {x + 14, h * 0.42}}, palette::outline);
        cv.fill_polygon({{x - 9, h * 0.42}, {x, top + 8}, {x + 9, h * 0.42}},
                        Paint::vertical({x - 9, top, 18, h * 0.4}, shade(rim, 0.4), shade(shell, -0.3)));
        cv.glow({x, top + 12}, 10, fade(ember, 0.9), 1.2);
    }
    return img;
}

// Frame i of n: an egg that shakes, cracks and bursts into a green flash.
Image egg(int i, int n, int size) {
    Image img(size, size);
    Canvas cv(img);
    // t runs from 0 to exactly 1 on the last frame, so n must be at least 2. With 8 frames, 0 to 5
    // show the egg (5/7 = 0.71), and 6 and 7 the burst. The shake stops after frame 4 (4/7 =
    // 0.57).
    const double t = double(i) / (n - 1);
    const Vec2 c{size / 2.0 + (i % 2 ? 1.5 : -1.5) * (t < 0.6 ? 1 : 0), size * 0.56};
    const Color shell = Color::hex(0xd8e8b0), spot = Color::hex(0x8fb060), glow = Color::hex(0xb6ff7a);
    if (t < 1) cv.glow({size / 2.0, size * 0.6}, size * (0.3 + 0.25 * t), fade(glow, 0.3 + 0.5 * t), 1.6);
    if (t < 0.75) {
        cv.fill_ellipse(c, size * 0.27, size * 0.34, palette::outline);
        cv.fill_ellipse(c, size * 0.24, size * 0.31, Paint::radial({c.x - size * 0.08, c.y - size * 0.12}, size * 0.4, shade(shell, 0.3), shade(shell, -0.35)));
        cv.fill_circle({c.x + size * 0.08, c.y + size * 0.05}, size * 0.04, spot);
        cv.fill_circle({c.x - size * 0.1, c.y + size * 0.12}, size * 0.03, spot);
        if (t > 0.25) {
            // The crack widens.
            const double k = (t - 0.25) / 0.5;
            std::vector<Vec2> crack{{c.x - size * 0.2, c.y - size * 0.02}, {c.x - size * 0.08, c.y - size * 0.1 * k},
                                    {c.x, c.y + size * 0.02}, {c.x + size * 0.1, c.y - size * 0.12 * k},
                                    {c.x + size * 0.2, c.y}};
            cv.stroke_polyline(crack, 2 + 2 * k, Color(40, 60, 20), false);
            cv.stroke_polyline(crack, 1 + k, fade(glow, 0.9), false);
        }
    } else {
        // Burst: shell halves fly apart and everything fades, so the last frame left on
        // the field is only a faint scorch.
        const double k = (t - 0.75) / 0.25;
        cv.set_opacity(1 - 0.85 * k);
        for (int s = -1; s <= 1; s += 2) {
            const Vec2 half{c.x + s * size * (0.12 + 0.14 * k), c.y + size * (0.1 + 0.06 * k)};
            cv.fill_ellipse(half, size * 0.16, size * 0.12, shade(shell, -0.1), s * 0.5 * k);
        }
        for (int j = 0; j < 8; ++j) {
            const double a = j * pi / 4 + 0.3;
            sparkle(cv, {c.x + std::cos(a) * size * 0.32 * k, c.y + std::sin(a) * size * 0.32 * k}, size * 0.06, glow);
        }
        // The flash fades by its own 1 - k. Without this reset it would be dimmed twice.
        cv.set_opacity(1);
        cv.glow(c, size * 0.3, fade(Color(255, 255, 230), 1 - k), 1.4);
    }
    return img;
}

// A projectile pointing up: a bright core, a tapering tail.
Image shot(Color core, Color tail, int w, int h) {
    Image img(w, h);
    Canvas cv(img);
    cv.glow({w / 2.0, h * 0.3}, w * 0.5, fade(tail, 0.7), 1.5);
    // The tail narrows from 0.42 of the width at the head to 1 pixel near the bottom edge. The
    // core comes later so that it covers the blunt start of the tail.
    cv.tapered_line({w / 2.0, h * 0.25}, {w / 2.0, h - 2.0}, w * 0.42, 1, fade(tail, 0.8));
    cv.fill_ellipse({w / 2.0, h * 0.28}, w * 0.26, h * 0.18, core);
    cv.fill_ellipse({w / 2.0, h * 0.25}, w * 0.12, h * 0.09, Color(255, 255, 255));
    return img;
}

Image tip_arrow(int i, int n, int size) {
    Image img(size, size);
    Canvas cv(img);
    // Dividing by n, not n - 1, makes the loop seamless: frame n would equal frame 0, so no
    // position is shown twice in a row. For 6 frames of 64 pixels the offsets are about 0, 5.5,
    // 5.5, 0, -5.5 and -5.5.
    const double bob = std::sin(double(i) / n * 2 * pi) * size * 0.1;
    arrow(cv, {size / 2.0, size / 2.0 + bob}, size * 0.7, palette::gold, true);
    return img;
}

}  // namespace

void add_battle_field_strips(engine::Atlas& atlas) {
    atlas.add_painted_strip("battle_base", 1, [](int) { return share(hive(330, 170)); });
    // role_born_frames is both the strip length and the n given to egg. The two must agree, or the
    // last frame would not reach t = 1 and the egg would not end as a faint scorch.
    atlas.add_painted_strip("role_born", role_born_frames, [](int i) { return share(egg(i, role_born_frames, 96)); });
    atlas.add_painted_strip("role_bullet", 1, [](int) { return share(shot(Color::hex(0xbfffff), Color::hex(0x3fd8ff), 22, 40)); });
    atlas.add_painted_strip("enemy_bullet", 1, [](int) { return share(shot(Color::hex(0xffe08a), Color::hex(0xff4a2a), 24, 40)); });
    atlas.add_painted_strip("select_tip", 6, [](int i) { return share(tip_arrow(i, 6, 64)); });
}

}  // namespace game
