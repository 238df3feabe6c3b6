/*
 * Lays out the battle stars of the star map and paints its backgrounds, markers and arrows.
 * sign_star_points is the shared source of positions: it derives them from the page number and
 * star count alone, and the page painter calls it to hang its branch lines on those spots.
 * Positions are in full page units, which the page painter halves to fit its smaller image. The
 * seed passed in steers decoration such as nebulas and dust, not the layout. The registering
 * functions give the atlas lambdas that paint a frame when called.
 */
#include "art/StarMapArt.h"

#include <cmath>
#include <numbers>

#include "art/BackgroundArt.h"
#include "art/Canvas.h"
#include "art/Palette.h"
#include "art/SeedStream.h"
#include "art/Shade.h"
#include "art/Shapes.h"
#include "art/UnitBox.h"

namespace game {

using engine::Color;
using engine::Image;
using engine::Vec2;

namespace {
using std::numbers::pi;
constexpr int sign_pages = 12;
constexpr int figure_stars = 4;  // the battles a page is drawn for; pages with more still link at run time
// Page pictures are painted at half size, like the other backgrounds.
constexpr double art_scale = 0.5;

// Steps of 30 degrees give twelve pages twelve hues; page 6 reaches 380, which hsv wraps to 20.
Color sign_hue(int page) { return hsv(page * 30.0 + 200.0, 0.55, 0.95); }

struct Branch {
    Vec2 from, to;
};

// Stars of the figure that are not battles: a few branches off the battle path.
std::vector<Branch> branch_points(int page, const std::vector<Vec2>& path) {
    // The seed is a constant salted with the page, so a page keeps its figure whatever seed the
    // backgrounds are painted with.
    SeedStream rnd(0x5191u, static_cast<std::uint64_t>(page));
    std::vector<Branch> out;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (rnd.next() < 0.35) continue;
        const double a = rnd.range(0, 2 * pi);
        const double r = rnd.range(80, 150);
        Vec2 p{path[i].x + std::cos(a) * r, path[i].y + std::sin(a) * r * 0.8};
        // Clamping keeps the extra star clear of the page edge, and can shorten a branch or change
        // its direction.
        p.x = std::clamp(p.x, 40.0, sign_page_width - 40);
        p.y = std::clamp(p.y, 60.0, sign_page_height - 60);
        out.push_back({path[i], p});
    }
    return out;
}

Image paint_sign_page(int page, std::uint64_t seed) {
    const int w = static_cast<int>(sign_page_width * art_scale), h = static_cast<int>(sign_page_height * art_scale);
    Image img(w, h);
    Canvas cv(img);
    SeedStream rnd(seed, 0x7a9e0u + static_cast<std::uint64_t>(page));
    const Color hue = sign_hue(page);
    // A nebula of the sign's colour, so every page reads apart at a glance.
    for (int i = 0; i < 5; ++i) {
        const Vec2 c{rnd.range(w * 0.15, w * 0.85), rnd.range(h * 0.2, h * 0.8)};
        cv.glow(c, rnd.range(80, 150), fade(hue, rnd.range(0.22, 0.38)), 2.0);
    }
    for (int i = 0; i < 70; ++i) {
        const Vec2 c{rnd.range(0, w), rnd.range(0, h)};
        cv.fill_circle(c, rnd.range(0.4, 1.1), Color(255, 255, 255, static_cast<std::uint8_t>(rnd.range(60, 180))));
    }
    // Only positions are converted; the radii and line widths used here are already pixels of the
    // half-size image.
    auto scaled = [](Vec2 p) { return Vec2{p.x * art_scale, p.y * art_scale}; };
    const std::vector<Vec2> path = sign_star_points(page, figure_stars);
    // Faint figure lines from each branch star to its battle star.
    cv.set_blend(Blend::Add);
    for (const Branch& b : branch_points(page, path)) {
        cv.line(scaled(b.from), scaled(b.to), 1.2, fade(hue, 0.45));
        cv.glow(scaled(b.to), 10, fade(hue, 0.6));
        cv.fill_circle(scaled(b.to), 1.8, Color(235, 245, 255, 220));
    }
    cv.set_blend(Blend::Normal);
    return img;
}

Image paint_star_guide(int side, std::uint64_t seed) {
    Image img(side, side);
    Canvas cv(img);
    const Vec2 c{side / 2.0, side / 2.0};
    const double r = side * 0.46;
    cv.stroke_circle(c, r, 2.0, Color(143, 180, 255, 90));
    cv.stroke_circle(c, r * 0.86, 1.2, Color(143, 180, 255, 60));
    cv.stroke_circle(c, r * 0.42, 1.0, Color(95, 205, 228, 50));
    for (int i = 0; i < 72; ++i) {
        const double a = i * 2 * pi / 72;
        // Ticks are 5 degrees apart and every sixth is long, which splits the wheel into twelve
        // parts of 30 degrees.
        const double inner = i % 6 == 0 ? r * 0.80 : r * 0.93;
        cv.line({c.x + std::cos(a) * inner, c.y + std::sin(a) * inner}, {c.x + std::cos(a) * r, c.y + std::sin(a) * r},
                i % 6 == 0 ? 1.6 : 0.8, Color(143, 180, 255, i % 6 == 0 ? 110 : 60));
    }
    // One small mark of each sign's colour on the wheel.
    for (int i = 0; i < sign_pages; ++i) {
        // The half step centres each mark in its part: sign 0 sits at 15 degrees, between the long
        // ticks at 0 and 30.
        const double a = (i + 0.5) * 2 * pi / sign_pages;
        const Vec2 p{c.x + std::cos(a) * r * 0.93 * 0.99, c.y + std::sin(a) * r * 0.93 * 0.99};
        const Vec2 q{c.x + std::cos(a) * r * 0.72, c.y + std::sin(a) * r * 0.72};
        cv.glow(q, 16, fade(sign_hue(i), 0.35));
        // A four-pointed star repeats every quarter turn, so rotating it by a points one tip
        // outwards along the spoke.
        cv.fill_polygon(star_points(q, 7, 3, 4, a), fade(sign_hue(i), 0.8));
        cv.fill_circle(p, 1.5, Color(220, 235, 255, 120));
    }
    SeedStream rnd(seed, 0x9u);
    for (int i = 0; i < 40; ++i) {
        const double a = rnd.range(0, 2 * pi), d = rnd.range(r * 0.1, r * 0.8);
        cv.fill_circle({c.x + std::cos(a) * d, c.y + std::sin(a) * d}, rnd.range(0.5, 1.2), Color(200, 220, 255, 90));
    }
    return img;
}

Image paint_sign_star(int kind, int side) {
    Image img(side, side);
    Canvas cv(img);
    const Vec2 c{side / 2.0, side / 2.0};
    const double s = side / 2.0;
    const Color core = kind == 0 ? Color(235, 248, 255) : kind == 1 ? palette::gold : Color(120, 128, 150);
    const Color halo = kind == 0 ? palette::accent : kind == 1 ? Color::hex(0xffac47) : Color(70, 78, 100);
    if (kind == 1) {
        cv.stroke_circle(c, s * 0.86, 3.0, fade(palette::gold, 0.9));
        cv.stroke_circle(c, s * 0.70, 1.5, fade(palette::gold, 0.5));
    } else {
        cv.stroke_circle(c, s * 0.78, 2.0, fade(halo, kind == 0 ? 0.55 : 0.35));
    }
    cv.glow(c, s * 0.9, fade(halo, kind == 2 ? 0.25 : 0.6));
    cv.fill_polygon(star_points(c, s * 0.58, s * 0.24, 4), core);
    cv.fill_polygon(star_points(c, s * 0.32, s * 0.14, 4, pi / 4), fade(core, 0.8));
    cv.fill_circle(c, s * 0.14, kind == 2 ? Color(160, 166, 185) : Color(255, 255, 255));
    return img;
}

Image paint_float_mark(int frame, int frames, int side) {
    Image img(side, side + 12);
    Canvas cv(img);
    // Dividing by frames, not frames - 1, makes the frame after the last equal to frame 0, so the
    // loop shows no doubled frame.
    const double bob = 6 * std::sin(frame * 2 * pi / frames);
    // The extra 6 offsets the upward bob, and the image is 12 taller than wide to hold the
    // movement: at side 64 the centre moves between 28.8 and 40.8, so the glow of radius 28.8
    // stays between 0 and 69.6 of 76.
    const Vec2 c{side / 2.0, side * 0.45 + bob + 6};
    cv.glow(c, side * 0.45, fade(palette::gold, 0.35));
    // A downward chevron with a glossy rim, pointing at the battle below.
    const double s = side * 0.36;
    std::vector<Vec2> chevron{{c.x - s, c.y - s * 0.7}, {c.x, c.y - s * 0.05}, {c.x + s, c.y - s * 0.7},
                              {c.x + s, c.y - s * 0.1}, {c.x, c.y + s * 0.75}, {c.x - s, c.y - s * 0.1}};
    cv.fill_polygon(chevron, Paint::vertical({c.x - s, c.y - s, 2 * s, 2 * s}, Color::hex(0xffe28a), palette::gold_dark));
    cv.stroke_polyline(chevron, 2.0, Color(255, 250, 225, 220), true);
    return img;
}
Image paint_switch_arrow(bool right, bool held, int w, int h) {
    Image img(w, h);
    Canvas cv(img);
    const Color face = held ? palette::gold : palette::accent;
    cv.fill_round_rect({4, 4, w - 8.0, h - 8.0}, 22, Color(14, 26, 58, held ? 235 : 190));
    cv.stroke_round_rect({4, 4, w - 8.0, h - 8.0}, 22, 2.5, fade(face, 0.8));
    const double cx = w / 2.0, cy = h / 2.0, s = w * 0.26, d = right ? 1 : -1;
    const std::vector<Vec2> chevron{{cx - d * s * 0.6, cy - s * 1.3}, {cx + d * s * 0.9, cy}, {cx - d * s * 0.6, cy + s * 1.3}};
    cv.glow({cx, cy}, w * 0.5, fade(face, 0.25));
    cv.stroke_polyline(chevron, 9, face);
    return img;
}
}  // namespace

std::vector<Vec2> sign_star_points(int page, int count) {
    std::vector<Vec2> out;
    if (count <= 0) return out;
    // Phase, wave and tilt are drawn before the loop, so a page has the same curve for any count.
    SeedStream rnd(0x3c0u, static_cast<std::uint64_t>(page));
    const double phase = rnd.range(0, 2 * pi), wave = rnd.range(110, 190), tilt = rnd.range(-90, 90);
    // Clear of the switch arrows at both edges.
    const double left = 175, right = sign_page_width - 175;
    for (int k = 0; k < count; ++k) {
        // A lone star goes in the middle, which also avoids dividing by zero. Four stars take t =
        // 0, 1/3, 2/3 and 1, so a star's place on the curve depends on count.
        const double t = count == 1 ? 0.5 : static_cast<double>(k) / (count - 1);
        const double x = left + (right - left) * t + rnd.range(-20, 20);
        double y = sign_page_height / 2 + std::sin(phase + t * pi * 1.3) * wave + (t - 0.5) * tilt + rnd.range(-30, 30);
        // Rows of a crowded page step down so the stars keep their distance.
        y += (k % 2 == 0 ? 0 : 40) * (count > 6 ? 1 : 0);
        // The clamp comes last because wave, tilt, jitter and the 40 step can together carry a
        // star too near the top or bottom.
        out.push_back({x, std::clamp(y, 110.0, sign_page_height - 130)});
    }
    return out;
}

void add_star_map_backgrounds(engine::Atlas& out, std::uint64_t seed) {
    out.add_painted_strip("star_map_bg", 1, [seed](int) { return share(paint_turning_field(680, seed + 23, 1.5)); });
    out.add_painted_strip("star_guide", 1, [seed](int) { return share(paint_star_guide(640, seed)); });
    // Page and seed are captured by value, since a painter may run after the loop and this
    // function have ended.
    for (int i = 0; i < sign_pages; ++i)
        out.add_painted_strip("sign_page" + std::to_string(i), 1, [i, seed](int) { return share(paint_sign_page(i, seed)); });
}

void add_star_map_strips(engine::Atlas& atlas) {
    atlas.add_painted_strip("sign_star", 3, [](int kind) { return share(paint_sign_star(kind, 120)); });
    // Frames 0 and 1 are the left and right arrow, 2 and 3 the same pair held.
    atlas.add_painted_strip("switch_arrow", 4, [](int i) { return share(paint_switch_arrow(i % 2 == 1, i >= 2, 84, 140)); });
    // This sets both the strip's length and the bob's period, which must agree for the loop to
    // close.
    constexpr int marks = 8;
    atlas.add_painted_strip("float_mark", marks, [](int f) { return share(paint_float_mark(f, marks, 64)); });
}

}  // namespace game
