/*
 * Paints a drilling rig for a mine and registers its built and locked pictures as atlas strips.
 * The rig is drawn straight from its variant and quality numbers, back to front in the unit
 * coordinates of a UnitBox, so later shapes cover earlier ones and the order of the calls matters.
 * The still picture wraps the rig in an image and outlines it. The locked strip is derived from
 * the built one, so both show the same rig.
 */
#include "art/MineArt.h"

#include <numbers>
#include <cmath>

#include "art/ImageOps.h"
#include "art/OreArt.h"
#include "art/OreLooks.h"
#include "art/Palette.h"
#include "art/Shade.h"
#include "art/Shapes.h"

namespace game {

using engine::Color;
using engine::Vec2;

namespace {
using std::numbers::pi;

const Color steel_light = Color::hex(0x9aa9c9), steel = Color::hex(0x5b6a8c), steel_dark = Color::hex(0x2c3452);
}  // namespace

// Variants 0 to 5 differ in tower height, tank side and hose, and that cycle repeats every 6. The
// ore colour also depends on the variant, through ore_look.
void paint_rig(Canvas& cv, const UnitBox& b, int variant, int quality, double drill_phase) {
    const Color accent = quality <= 1 ? Color::hex(0xe8c15a) : palette::quality(quality);
    const Color ore = ore_look(variant, quality).main;  // the ore this mine digs
    const double tower_h = 0.36 + 0.07 * (variant % 3);
    const bool tank_left = (variant / 3) % 2 == 0;
    // Ground mound with ore shards poking out.
    cv.fill_ellipse(b(0.5, 0.84), b.len(0.44), b.len(0.12), Paint::vertical(b.rect(0, 0.72, 1, 0.24), Color::hex(0x6b5a52), Color::hex(0x2e2430)));
    cv.glow(b(0.5, 0.84), b.len(0.22), fade(ore, 0.7), 1.6);
    for (int i = 0; i < 4; ++i) {
        const double u = 0.3 + i * 0.13, h = 0.06 + 0.03 * ((variant + i) % 3);
        const Vec2 base = b(u, 0.86 + 0.015 * (i % 2));
        // Shard heights cycle through 0.06, 0.09 and 0.12, and a new variant shifts the cycle
        // along the row.
        cv.fill_polygon({base + Vec2{-b.len(0.03), 0}, base + Vec2{0, -b.len(h)}, base + Vec2{b.len(0.03), 0}}, shade(ore, i % 2 ? 0.35 : -0.05));
    }
    // Platform deck.
    const auto deck = b.rect(0.16, 0.66, 0.68, 0.1);
    cv.fill_round_rect(deck, b.len(0.03), Paint::vertical(deck, steel_light, steel_dark));
    for (int i = 0; i < 6; ++i)
        cv.fill_rect(b.rect(0.2 + i * 0.11, 0.695, 0.06, 0.03), fade(accent, i % 2 ? 0.9 : 0.0));
    cv.fill_rect(b.rect(0.2, 0.695, 0.6, 0.012), Color(0, 0, 0, 70));
    // Legs.
    cv.line(b(0.24, 0.76), b(0.2, 0.86), b.len(0.04), steel_dark);
    cv.line(b(0.76, 0.76), b(0.8, 0.86), b.len(0.04), steel_dark);
    // Drill shaft and bit, turning with the phase.
    cv.fill_rect(b.rect(0.47, 0.62, 0.06, 0.2), Paint::linear(b(0.47, 0), b(0.53, 0), steel_light, steel_dark));
    // Only the upper edge of the bit sways, by at most 0.015. The tip stays at 0.5, under the
    // shaft.
    const double turn = std::sin(drill_phase * 2 * pi) * 0.015;
    cv.fill_polygon({b(0.44 + turn, 0.8), b(0.56 + turn, 0.8), b(0.5, 0.93)}, Paint::linear(b(0.44, 0), b(0.56, 0), Color::hex(0xe6ecf8), Color::hex(0x6e7a96)));
    for (int i = 0; i < 3; ++i) {
        // Grooves sit 0.035 apart and slide by up to that distance, so at the end of a turn each
        // reaches the place of the next and the loop has no jump. They shorten to almost nothing
        // near the tip.
        const double v = 0.82 + i * 0.035 + std::fmod(drill_phase, 1.0) * 0.035;
        cv.line(b(0.455 + (v - 0.8) * 0.4, v), b(0.545 - (v - 0.8) * 0.4, v + 0.012), b.len(0.012), Color(40, 44, 60, 200));
    }
    // Lattice tower.
    const double top = 0.66 - tower_h;
    // Tower tops lie at 0.30, 0.23 or 0.16. The tallest puts the beacon at 0.08 with a glow of
    // radius 0.08, which just reaches the top of the box.
    const Vec2 bl = b(0.34, 0.66), br = b(0.66, 0.66), tl = b(0.45, top), tr = b(0.55, top);
    cv.line(bl, tl, b.len(0.035), steel);
    cv.line(br, tr, b.len(0.035), steel);
    const int rungs = 4;
    for (int i = 0; i < rungs; ++i) {
        const double t0 = double(i) / rungs, t1 = double(i + 1) / rungs;
        const Vec2 a0 = lerp(bl, tl, t0), b0 = lerp(br, tr, t0), a1 = lerp(bl, tl, t1), b1 = lerp(br, tr, t1);
        cv.line(a0, b1, b.len(0.016), steel_light);
        cv.line(b0, a1, b.len(0.016), steel_light);
        cv.line(a1, b1, b.len(0.02), steel);
    }
    // Crown block with a beacon.
    cv.fill_round_rect(b.rect(0.41, top - 0.05, 0.18, 0.06), b.len(0.015), Paint::vertical(b.rect(0, top - 0.05, 1, 0.06), steel_light, steel_dark));
    cv.glow(b(0.5, top - 0.08), b.len(0.08), fade(accent, 0.9), 1.5);
    cv.fill_circle(b(0.5, top - 0.075), b.len(0.022), shade(accent, 0.5));
    // Cabin and tank.
    const double cu = tank_left ? 0.62 : 0.16;
    // The cabin takes the side without the tank. Both end at 0.66, the top of the deck, and stay
    // within its width of 0.16 to 0.84.
    const auto cabin = b.rect(cu, 0.5, 0.22, 0.16);
    cv.fill_round_rect(cabin, b.len(0.03), Paint::vertical(cabin, shade(accent, 0.1), shade(accent, -0.5)));
    cv.fill_round_rect(b.rect(cu + 0.03, 0.53, 0.1, 0.06), b.len(0.015), Paint::vertical(b.rect(0, 0.53, 1, 0.06), Color::hex(0xbff3ff), Color::hex(0x3a8fc0)));
    cv.fill_rect(b.rect(cu, 0.5, 0.22, 0.018), Color(255, 255, 255, 70));
    const double tu = tank_left ? 0.2 : 0.68;
    const auto tank = b.rect(tu, 0.44, 0.12, 0.22);
    cv.fill_round_rect(tank, b.len(0.06), Paint::linear(b(tu, 0), b(tu + 0.12, 0), steel_dark, steel_light));
    cv.fill_rect(b.rect(tu, 0.52, 0.12, 0.03), fade(accent, 0.9));
    if (variant % 2) {
        // A hose from tank to shaft.
        cv.stroke_polyline({b(tu + 0.06, 0.46), b(tu + 0.06, 0.4), b(0.5, 0.4)}, b.len(0.018), steel_dark);
    }
}

engine::Image paint_mine(int texture, int quality, int size) {
    engine::Image img(size, size);
    Canvas cv(img);
    paint_rig(cv, {0, 0, double(size)}, texture, quality);
    // A size of 144 gives an outline width of 4, and small pictures keep at least 2.
    add_outline(img, std::max(2, size / 30), fade(palette::outline, 0.85), 3.0);
    return img;
}

void add_mine_strips(engine::Atlas& atlas, const ArtCounts& counts) {
    // The counts are captured by value, so the painter does not depend on the caller's object
    // staying alive.
    atlas.add_painted_strip("unlock_mine", counts.mine_textures, [counts](int t) {
        const int q = ArtCounts::level_of(counts.mine_qualities, t, counts.mine_textures, 5);
        return share(paint_mine(t, q, 144));
    });
    atlas.add_derived_strip("lock_mine", "unlock_mine", [](const engine::Image& built) {
        // The padlock goes on a grey copy, which leaves the built picture unchanged.
        engine::Image locked = greyed(built, 0.9, 0.55);
        Canvas cv(locked);
        const double s = built.width();
        padlock(cv, {s * 0.5, s * 0.55}, s * 0.36, Color::hex(0xf0b73a));
        return share(std::move(locked));
    });
}

}  // namespace game
