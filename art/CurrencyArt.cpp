/*
 * Paints the currency icons as layered shapes and registers them as two atlas strips. Painters
 * place their shapes in fractions of a UnitBox, so one routine serves both icon sizes and the
 * animation frames that reuse it. currency_picture makes the image and a padded box,
 * paint_currency picks a painter from the zero-based index, and the outline is added once the
 * drawing is finished. Painters keep no state between calls and work from back to front, so the
 * order of their calls decides what covers what.
 */
#include "art/CurrencyArt.h"

#include <numbers>
#include <cmath>

#include "art/ImageOps.h"
#include "art/Palette.h"
#include "art/Shade.h"
#include "art/Shapes.h"

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

using std::numbers::pi;

void paint_gas(Canvas& cv, const UnitBox& b) {
    const Color body = Color::hex(0x3fc27a);
    const auto r = b.rect(0.27, 0.26, 0.46, 0.62);
    // Both gradient points share the same height, so the shading runs sideways, from dark at the
    // body's left edge (0.27) to light at its right edge (0.73).
    cv.fill_round_rect(r, b.len(0.12), Paint::linear(b(0.27, 0), b(0.73, 0), shade(body, -0.35), shade(body, 0.15)));
    cv.fill_round_rect(b.rect(0.33, 0.28, 0.1, 0.56), b.len(0.05), Color(255, 255, 255, 70));
    cv.fill_round_rect(b.rect(0.62, 0.3, 0.07, 0.54), b.len(0.035), Color(0, 40, 20, 60));
    // Label band with a gas drop.
    const auto band = b.rect(0.27, 0.46, 0.46, 0.2);
    cv.fill_rect(band, Paint::vertical(band, Color::hex(0x1f3b6e), Color::hex(0x13244a)));
    // The drop is this circle with a triangle on top. At v = 0.56 the circle reaches about 0.058
    // to each side and the triangle only 0.048, so the triangle's lower corners stay hidden inside
    // the circle.
    cv.fill_circle(b(0.5, 0.575), b.len(0.06), palette::accent);
    cv.fill_polygon({b(0.5, 0.47), b(0.548, 0.56), b(0.452, 0.56)}, palette::accent);
    cv.fill_circle(b(0.485, 0.57), b.len(0.02), Color(255, 255, 255, 200));
    // Neck and valve.
    cv.fill_round_rect(b.rect(0.4, 0.17, 0.2, 0.12), b.len(0.03), Paint::vertical(b.rect(0.4, 0.17, 0.2, 0.12), Color(220, 226, 236), Color(120, 130, 150)));
    cv.fill_round_rect(b.rect(0.33, 0.12, 0.34, 0.07), b.len(0.035), Color(235, 90, 70));
    cv.fill_round_rect(b.rect(0.35, 0.125, 0.3, 0.025), b.len(0.012), Color(255, 170, 150, 160));
}

void paint_explore(Canvas& cv, const UnitBox& b) { paint_compass(cv, b); }

void paint_medal(Canvas& cv, const UnitBox& b) {
    // The ribbons reach down to v = 0.54 while the disc starts at 0.62 - 0.3 = 0.32, so the disc
    // must be painted after them to hide their cut ends.
    cv.fill_polygon({b(0.3, 0.06), b(0.46, 0.06), b(0.58, 0.5), b(0.44, 0.54)}, Color::hex(0x2f6fdc));
    cv.fill_polygon({b(0.54, 0.06), b(0.7, 0.06), b(0.56, 0.54), b(0.42, 0.5)}, Color::hex(0xe2434b));
    cv.fill_polygon({b(0.36, 0.06), b(0.42, 0.06), b(0.52, 0.45), b(0.47, 0.47)}, Color(255, 255, 255, 90));
    const Vec2 c = b(0.5, 0.62);
    cv.fill_circle(c, b.len(0.3), Paint::radial(b(0.42, 0.52), b.len(0.4), Color::hex(0xffe27a), palette::gold_dark));
    cv.stroke_circle(c, b.len(0.24), b.len(0.025), Color::hex(0xa65f0c));
    cv.fill_polygon(star_points(c, b.len(0.18), b.len(0.08), 5), Paint::vertical(b.rect(0, 0.45, 1, 0.35), Color::hex(0xfff4c0), Color::hex(0xffb52e)));
    shine(cv, b(0.4, 0.48), b.len(0.1), b.len(0.05));
}

}  // namespace

void paint_coin(Canvas& cv, const UnitBox& b, double turn) {
    // `turn` 0..1 squeezes the coin horizontally for a spinning sprite.
    const double sx = std::max(0.08, std::fabs(std::cos(turn * pi)));
    const Vec2 c = b(0.5, 0.5);
    const double r = b.len(0.42);
    // This darker ellipse sticks out at the lower right as the coin's thickness. Its sideways
    // shift shrinks with the coin, its downward shift does not.
    cv.fill_ellipse({c.x + b.len(0.03) * sx, c.y + b.len(0.02)}, r * sx, r, Color::hex(0x9a5a08));
    cv.fill_ellipse(c, r * sx, r, Paint::radial(b(0.38, 0.32), b.len(0.62), Color::hex(0xfff1a0), Color::hex(0xe08a12)));
    cv.stroke_ellipse(c, r * 0.8 * sx, r * 0.8, b.len(0.04), Color::hex(0xc0700c));
    cv.fill_ellipse(c, r * 0.74 * sx, r * 0.74, Paint::radial(b(0.42, 0.38), b.len(0.45), Color::hex(0xffe066), Color::hex(0xf2a31b)));
    // The star is left out while the coin is nearly edge-on, roughly for turns between 0.40 and
    // 0.60.
    if (sx > 0.3) {
        auto pts = star_points(c, r * 0.5, r * 0.22, 5);
        // Only the distance from the centre line is scaled, so the star narrows in step with the
        // coin. The shadow is copied after this squeeze and then moved by a fixed offset.
        for (auto& p : pts) p.x = c.x + (p.x - c.x) * sx;
        auto sh = pts;
        for (auto& p : sh) p = p + Vec2{b.len(0.015), b.len(0.025)};
        cv.fill_polygon(sh, Color::hex(0xb8650a));
        cv.fill_polygon(pts, Paint::vertical(b.rect(0, 0.3, 1, 0.4), Color::hex(0xfffbe0), Color::hex(0xffc83a)));
    }
    shine(cv, {c.x - r * 0.35 * sx, c.y - r * 0.45}, r * 0.3 * sx, r * 0.14);
}

void paint_star_dust(Canvas& cv, const UnitBox& b) {
    cv.glow(b(0.5, 0.55), b.len(0.48), Color(190, 120, 255, 200), 1.6);
    // A small heap of glittering grains.
    cv.fill_ellipse(b(0.5, 0.72), b.len(0.32), b.len(0.13), Paint::vertical(b.rect(0, 0.6, 1, 0.25), Color::hex(0xc9a3ff), Color::hex(0x5b2fa8)));
    cv.fill_ellipse(b(0.46, 0.66), b.len(0.2), b.len(0.09), Color(230, 210, 255, 140));
    sparkle(cv, b(0.5, 0.38), b.len(0.26), Color::hex(0xfff6ff));
    sparkle(cv, b(0.25, 0.52), b.len(0.12), Color::hex(0xe0b0ff));
    sparkle(cv, b(0.76, 0.48), b.len(0.14), Color::hex(0xb6e6ff));
    // The sine scatters the seven grains without a random source, so the picture is the same on
    // every call. They span u = 0.26 to 0.74, within the heap's 0.18 to 0.82.
    for (int i = 0; i < 7; ++i) {
        const double u = 0.26 + 0.08 * i, v = 0.68 + 0.05 * std::sin(i * 2.1);
        cv.fill_circle(b(u, v), b.len(0.018), Color(255, 255, 255, 220));
    }
}

void paint_compass(Canvas& cv, const UnitBox& b) {
    const Vec2 c = b(0.5, 0.5);
    cv.fill_circle(c, b.len(0.44), Paint::radial(b(0.36, 0.3), b.len(0.7), Color::hex(0xbff3ff), Color::hex(0x2a7fa8)));
    cv.fill_circle(c, b.len(0.35), Paint::radial(b(0.5, 0.45), b.len(0.4), Color::hex(0x1c2e63), Color::hex(0x0b1334)));
    // Even steps fall on the horizontal and vertical axes and start further in (0.26), which makes
    // those four ticks longer than the diagonal ones.
    for (int i = 0; i < 8; ++i) {
        const double a = i * pi / 4;
        const double r0 = b.len(i % 2 ? 0.29 : 0.26), r1 = b.len(0.33);
        cv.line({c.x + std::cos(a) * r0, c.y + std::sin(a) * r0}, {c.x + std::cos(a) * r1, c.y + std::sin(a) * r1},
                b.len(0.025), Color(160, 220, 255, 200));
    }
    const double n = b.len(0.27), w = b.len(0.08);
    // Each half of the needle is two triangles meeting on the centre line, one lighter and one
    // darker, which gives a folded look. The hub circle comes last to cover the point where all
    // four meet.
    cv.fill_polygon({{c.x, c.y - n}, {c.x + w, c.y}, {c.x, c.y}}, Color::hex(0xff5a52));
    cv.fill_polygon({{c.x, c.y - n}, {c.x - w, c.y}, {c.x, c.y}}, Color::hex(0xc6282e));
    cv.fill_polygon({{c.x, c.y + n}, {c.x + w, c.y}, {c.x, c.y}}, Color::hex(0xdfe6f2));
    cv.fill_polygon({{c.x, c.y + n}, {c.x - w, c.y}, {c.x, c.y}}, Color::hex(0x9aa6bc));
    cv.fill_circle(c, b.len(0.045), Color::hex(0xffd34d));
    shine(cv, b(0.36, 0.26), b.len(0.12), b.len(0.05), 0.5);
}

void paint_helix(Canvas& cv, const UnitBox& b, Color colour) {
    const Color light = shade(colour, 0.55), dark = shade(colour, -0.45);
    cv.glow(b(0.5, 0.5), b.len(0.48), fade(colour, 0.45), 1.8);
    const int steps = 40;
    // Returns a point on a strand and its depth, cos(a), which is positive towards the viewer. A
    // phase of pi negates both sine and cosine, so the second strand mirrors the first and is
    // behind wherever the first is in front. The (t - 0.5) * 0.16 term makes the whole helix lean.
    auto strand = [&](double t, double phase) {
        const double a = t * 2 * pi * 1.15 + phase;
        return std::pair<Vec2, double>{b(0.5 + 0.2 * std::sin(a) + (t - 0.5) * 0.16, 0.1 + 0.8 * t), std::cos(a)};
    };
    // Rungs first, then the back halves of the strands, then the front halves.
    for (int i = 1; i < 12; ++i) {
        const double t = i / 12.0;
        auto [p, dp] = strand(t, 0);
        auto [q, dq] = strand(t, pi);
        cv.line(p, q, b.len(0.035), fade(mix(light, colour, 0.4), 0.9));
    }
    for (int pass = 0; pass < 2; ++pass)
        for (int s = 0; s < 2; ++s)
            for (int i = 0; i < steps; ++i) {
                auto [p, dp] = strand(i / double(steps), s * pi);
                auto [q, dq] = strand((i + 1) / double(steps), s * pi);
                // The depths at both ends are added, so a segment is judged as a whole and belongs
                // to exactly one pass. Front segments grow lighter with depth, up to a mix of 0.65
                // at dp = 1.
                const bool front = dp + dq > 0;
                if (front != (pass == 1)) continue;
                const Color c = front ? mix(colour, light, 0.3 + 0.35 * dp) : dark;
                cv.line(p, q, b.len(front ? 0.085 : 0.07), c);
            }
    // Highlights go on the first strand only, where it clearly faces the viewer: of the eight
    // samples tested, 0, 5, 30 and 35 pass.
    for (int i = 0; i < steps; i += 5) {
        auto [p, dp] = strand(i / double(steps), 0);
        if (dp > 0.3) cv.fill_circle({p.x - b.len(0.015), p.y - b.len(0.01)}, b.len(0.018), Color(255, 255, 255, 200));
    }
}

// `lid_open` runs from 0 (shut) to 1. The lid spans v = 0.22 to 0.42 when shut, resting on the
// front face's top edge, and rises by 0.22 so that its top just reaches the box edge at 1.
void paint_crate(Canvas& cv, const UnitBox& b, Color colour, double lid_open) {
    const Color metal = Color::hex(0x3a4566), metal_light = Color::hex(0x8190b8);
    // Front-on crate seen slightly from above: front face, top face, lid.
    const auto front = b.rect(0.14, 0.42, 0.72, 0.46);
    cv.fill_round_rect(front, b.len(0.06), Paint::vertical(front, shade(colour, -0.05), shade(colour, -0.5)));
    cv.fill_polygon({b(0.14, 0.46), b(0.24, 0.3), b(0.76, 0.3), b(0.86, 0.46)}, shade(colour, 0.25));
    // Metal corner bands and a glowing lock plate.
    for (double u : {0.14, 0.76}) cv.fill_round_rect(b.rect(u, 0.42, 0.1, 0.46), b.len(0.03), Paint::vertical(front, metal_light, metal));
    cv.fill_rect(b.rect(0.14, 0.56, 0.72, 0.05), Color(0, 0, 0, 60));
    cv.fill_round_rect(b.rect(0.41, 0.5, 0.18, 0.18), b.len(0.04), Paint::vertical(b.rect(0, 0.5, 1, 0.18), metal_light, metal));
    cv.fill_circle(b(0.5, 0.59), b.len(0.045), shade(colour, 0.6));
    cv.glow(b(0.5, 0.59), b.len(0.1), fade(shade(colour, 0.7), 0.8));
    // Lid, lifted by `lid_open`.
    const double lift = lid_open * 0.22;
    // Light from inside is painted before the lid so the lid covers part of it. The test matters
    // because the radius has a base of 0.1 and would show even on a shut crate.
    if (lid_open > 0) cv.glow(b(0.5, 0.38), b.len(0.45 * lid_open + 0.1), fade(shade(colour, 0.8), 0.9), 1.5);
    const auto lid = b.rect(0.1, 0.22 - lift, 0.8, 0.2);
    cv.fill_round_rect(lid, b.len(0.06), Paint::vertical(lid, shade(colour, 0.35), shade(colour, -0.3)));
    cv.fill_round_rect(b.rect(0.1, 0.22 - lift, 0.1, 0.2), b.len(0.04), metal_light);
    cv.fill_round_rect(b.rect(0.8, 0.22 - lift, 0.1, 0.2), b.len(0.04), metal_light);
    cv.fill_round_rect(b.rect(0.2, 0.24 - lift, 0.6, 0.04), b.len(0.02), Color(255, 255, 255, 90));
}

// Indices 4 to 8 map to qualities 1 to 5. Index 12 has no case of its own and takes the default,
// as does any index out of range, so a new currency needs its own case or it appears as a medal.
void paint_currency(Canvas& cv, const UnitBox& b, int index) {
    switch (index) {
        case 0: paint_coin(cv, b); break;
        case 1: paint_gas(cv, b); break;
        case 2: paint_star_dust(cv, b); break;
        case 3: paint_explore(cv, b); break;
        case 4: case 5: case 6: case 7: case 8: paint_helix(cv, b, palette::quality_body(index - 3)); break;
        case 9: paint_crate(cv, b, palette::quality_green); break;
        case 10: paint_crate(cv, b, palette::quality_cyan); break;
        case 11: paint_crate(cv, b, palette::quality_orange); break;
        default: paint_medal(cv, b); break;
    }
}

engine::Image currency_picture(int index, int size) {
    engine::Image img(size, size);
    Canvas cv(img);
    // The margin leaves room for the outline: at size 72 it is 4.32 pixels for an outline of 72 /
    // 22 = 3, at size 160 it is 9.6 for 7.
    const double pad = size * 0.06;
    paint_currency(cv, {pad, pad, size - 2 * pad}, index);
    add_outline(img, std::max(2, size / 22), fade(palette::outline, 0.9), 3.0);
    return img;
}

void add_currency_strips(engine::Atlas& atlas) {
    atlas.add_painted_strip("currency_icon", currency_icon_count, [](int i) { return share(currency_picture(i, 72)); });
    atlas.add_painted_strip("big_currency_icon", currency_icon_count, [](int i) { return share(currency_picture(i, 160)); });
}

}  // namespace game
