/*
 * Registers the animation strips for mine building, exploring, crates, hatching, battle and
 * interface hints. add_effect_strips hands each strip a painter, and most go through add_anim,
 * which turns a frame number into a progress value t and gives the painter a new canvas and a unit
 * box. Painting happens later, when a frame is first used, so painters own copies of their
 * colours, seed and settings and share ownership of a small private atlas of rig and planet
 * pictures. The helpers above it each draw one moment of an effect from t alone or with a prepared
 * picture or colour.
 */
#include "art/EffectArt.h"

#include <numbers>
#include <cmath>
#include <functional>

#include "art/Canvas.h"
#include "art/CurrencyArt.h"
#include "art/Glyphs.h"
#include "art/ImageOps.h"
#include "art/InsectArt.h"
#include "art/MineArt.h"
#include "art/Palette.h"
#include "art/PlanetArt.h"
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

using FramePainter = std::function<void(Canvas&, const UnitBox&, double t, int i)>;

// Frames are painted on first use, so `paint` must hold what it draws with by value.
void add_anim(engine::Atlas& atlas, const std::string& name, int frames, int size, FramePainter paint) {
    // Progress includes both ends: six frames give t = 0, 0.2, 0.4, 0.6, 0.8, 1, and a single
    // frame gets 0 instead of a division by zero. Strips meant to loop ignore t and divide i by
    // the frame count, since t = 1 would repeat the first frame. Each frame has its own Canvas, so
    // blend mode and opacity start at their defaults.
    atlas.add_painted_strip(name, frames, [frames, size, paint = std::move(paint)](int i) {
        Image img(size, size);
        Canvas cv(img);
        paint(cv, UnitBox{0, 0, double(size)}, frames > 1 ? double(i) / (frames - 1) : 0.0, i);
        return share(std::move(img));
    });
}

// Expanding ring, flash and flying sparks; t 0..1.
void burst(Canvas& cv, const UnitBox& b, double t, Color c, int sparks, std::uint64_t salt) {
    const Vec2 o = b(0.5, 0.5);
    const double fade_out = 1 - t;
    cv.glow(o, b.len(0.2 + 0.25 * t), fade(shade(c, 0.6), fade_out), 1.4);
    cv.stroke_circle(o, b.len(0.08 + 0.36 * t), b.len(0.05 * fade_out + 0.005), fade(c, fade_out));
    // The stream restarts from `salt` in every frame, so a spark keeps its angle and speed and
    // flies straight from one frame to the next. Changing the number or order of draws per spark
    // changes the whole pattern.
    SeedStream rnd(salt);
    for (int i = 0; i < sparks; ++i) {
        const double a = rnd.range(0, 2 * pi), sp = rnd.range(0.25, 0.45);
        const Vec2 d{std::cos(a), std::sin(a)};
        // The farthest spark ends at 0.45 + 0.04 = 0.49 from the centre, just inside the
        // half-width of the box. The tail points back to the centre and shortens as the burst
        // fades.
        const Vec2 p = o + d * b.len(sp * t + 0.04);
        cv.tapered_line(p, p - d * b.len(0.08 * fade_out + 0.01), b.len(0.035 * fade_out + 0.004), b.len(0.004), fade(shade(c, 0.5), fade_out));
    }
}

// Painting the rig into its own image first lets rig_frame fade it as one picture; fading the
// separate shapes would let overlapping parts show through each other.
Image rig_picture(int size, double phase) {
    Image rig(size, size);
    Canvas rc(rig);
    paint_rig(rc, {0, 0, double(size)}, 0, 3, phase);
    return rig;
}

// A rise of 0 puts the rig a quarter of the box too low (36 pixels in a 144 pixel frame) and 1
// puts it in place. Opacity is set to 1 afterwards rather than restored, so a caller's own opacity
// doesn't survive the call.
void rig_frame(Canvas& cv, const UnitBox& b, const Image& rig, double rise, double alpha) {
    const double off = (1 - rise) * b.size * 0.25;
    cv.set_opacity(alpha);
    cv.draw_image(rig, {b.x, b.y + off, b.size, b.size});
    cv.set_opacity(1);
}

void explore_planet(Canvas& cv, const UnitBox& b, double t, const Image& planet) {
    const Vec2 c = b(0.5, 0.5);
    // Streaks spiral in, then the planet swells out of the light.
    for (int i = 0; i < 10; ++i) {
        const double a = i * 2 * pi / 10 + t * 3;
        const double r = b.len(0.46 * (1 - t) + 0.08);
        const Vec2 p{c.x + std::cos(a) * r, c.y + std::sin(a) * r};
        // The tail lies half a radian behind the head and 1.2 times as far out, so it trails as
        // the angle grows and the radius shrinks from 0.54 to 0.08.
        const Vec2 q{c.x + std::cos(a - 0.5) * r * 1.2, c.y + std::sin(a - 0.5) * r * 1.2};
        cv.tapered_line(p, q, b.len(0.03), b.len(0.004), fade(Color::hex(0x8fe8ff), 1 - t * 0.6));
    }
    cv.glow(c, b.len(0.15 + 0.3 * t), Color(140, 220, 255, 220), 1.5);
    // The planet has no size until t = 0.35, and the test below skips it while it is two pixels or
    // smaller. At t = 1 it is 0.7 of the box, which is 140 pixels in the 200 pixel strip.
    const double s = b.len(0.7) * smoothstep(0.35, 1.0, t);
    if (s > 2) cv.draw_image(planet, {c.x - s / 2, c.y - s / 2, s, s});
    // With 12 frames only the last two pass 0.85 (10/11 and 1), so the sparkle grows over just
    // those.
    if (t > 0.85) sparkle(cv, b(0.3, 0.28), b.len(0.08 * (t - 0.85) / 0.15 + 0.01), Color(255, 255, 255));
}

void explore_thing(Canvas& cv, const UnitBox& b, double t) {
    const Vec2 c = b(0.5, 0.5);
    for (int k = 0; k < 3; ++k) {
        // The three rings run a third of a cycle apart. A ring has faded out by the time fmod
        // sends it back to the small radius, which hides the jump.
        const double p = std::fmod(t * 1.5 + k / 3.0, 1.0);
        cv.stroke_circle(c, b.len(0.05 + 0.4 * p), b.len(0.02), fade(Color::hex(0x6bff9a), 1 - p));
    }
    cv.fill_sector(c, b.len(0.42), t * 4 * pi, t * 4 * pi + 0.8, fade(Color::hex(0x6bff9a), 0.25));
    // The question mark stays hidden until t = 0.45, then swells in. The sine makes its size
    // wobble by up to 15 percent.
    const double pop = smoothstep(0.45, 0.8, t) * (1 + 0.15 * std::sin(t * 12));
    if (pop > 0) {
        cv.glow(c, b.len(0.3 * pop), Color(255, 230, 120, 200));
        draw_label(cv, "?", c, b.len(0.4 * pop), Color::hex(0xffe27a), palette::outline);
    }
}

void box_open(Canvas& cv, const UnitBox& b, double t, Color colour) {
    // The shaking grows to 0.03 of the box at t = 0.5 and then stops, just as the lid starts to
    // lift.
    const double shake = t < 0.5 ? std::sin(t * 40) * 0.03 * (t / 0.5) : 0.0;
    const double lid = smoothstep(0.5, 0.8, t);
    if (t > 0.5) {
        const double k = smoothstep(0.5, 1.0, t);
        for (int i = 0; i < 10; ++i) {
            // Angles run clockwise from the right, so -pi / 2 is straight up. The ten rays fan out
            // evenly from -0.99 to +0.99 radians around it, and are painted before the crate so
            // they seem to come from behind it.
            const double a = -pi / 2 + (i - 4.5) * 0.22;
            cv.fill_sector(b(0.5, 0.5), b.len(0.5 * k), a - 0.05, a + 0.05, fade(shade(colour, 0.6), 0.5 * (1.2 - k)));
        }
    }
    paint_crate(cv, {b.x + b.len(0.15 + shake), b.y + b.len(0.2), b.len(0.7)}, colour, lid);
    if (t > 0.75) sparkle(cv, b(0.3 + t * 0.2, 0.25), b.len(0.07), Color(255, 255, 255));
}

void hatch(Canvas& cv, const UnitBox& b, double t) {
    const Vec2 c = b(0.5, 0.58);
    const Color egg = Color::hex(0xe8f0c8);
    // Of the strip's eight frames, 0 to 4 show the egg and 5 to 7 the burst; the crack appears
    // from frame 3.
    if (t < 0.7) {
        const double wob = std::sin(t * 30) * 0.12 * t;
        cv.fill_ellipse({c.x, c.y + b.len(0.2)}, b.len(0.22), b.len(0.05), Color(0, 0, 0, 70));
        cv.fill_ellipse(c, b.len(0.2), b.len(0.26), Paint::radial(c + Vec2{-b.len(0.06), -b.len(0.1)}, b.len(0.35), shade(egg, 0.3), Color::hex(0x7ab83a)), wob);
        if (t > 0.3) cv.stroke_polyline({b(0.36, 0.5), b(0.44, 0.56), b(0.5, 0.48), b(0.58, 0.56), b(0.64, 0.5)}, b.len(0.02), Color::hex(0x2a3a1a));
        shine(cv, c + Vec2{-b.len(0.07), -b.len(0.12)}, b.len(0.05), b.len(0.03), 0.6);
    } else {
        // Stretches the remaining 0.7 to 1 back to 0 to 1, so burst runs its full course and the
        // shell pieces fade out completely.
        const double k = (t - 0.7) / 0.3;
        burst(cv, b, k, Color::hex(0xd8ff7a), 10, 77);
        cv.fill_polygon({b(0.3, 0.62), b(0.38, 0.56 - 0.1 * k), b(0.44, 0.62)}, fade(egg, 1 - k));
        cv.fill_polygon({b(0.56, 0.62), b(0.62, 0.54 - 0.1 * k), b(0.7, 0.62)}, fade(egg, 1 - k));
    }
}

void enemy_base(Canvas& cv, const UnitBox& b, double t) {
    const double pulse = 0.5 + 0.5 * std::sin(t * 2 * pi);
    cv.fill_ellipse(b(0.5, 0.82), b.len(0.44), b.len(0.12), Color(20, 8, 12, 160));
    // Stacked organic lobes of a hive, openings glowing.
    const Color shell = Color::hex(0x6a1e28), dark = Color::hex(0x2a0a12);
    const Vec2 lobes[] = {b(0.5, 0.62), b(0.3, 0.66), b(0.7, 0.66), b(0.4, 0.42), b(0.6, 0.42), b(0.5, 0.26)};
    const double radii[] = {0.24, 0.16, 0.16, 0.17, 0.17, 0.14};
    // `lobes` and `radii` are matched by index. Each lobe gets its outline just before its fill,
    // so later lobes overlap earlier ones with a visible dark edge.
    for (int i = 0; i < 6; ++i) {
        cv.fill_circle(lobes[i], b.len(radii[i]) + b.len(0.02), palette::outline);
        cv.fill_circle(lobes[i], b.len(radii[i]), Paint::radial(lobes[i] + Vec2{-b.len(0.05), -b.len(0.06)}, b.len(radii[i] * 1.6), shade(shell, 0.35), dark));
    }
    // A second loop is needed so that no later lobe paints over an opening or its glow.
    for (int i = 0; i < 6; ++i) {
        const Vec2 h = lobes[i] + Vec2{0, b.len(radii[i] * 0.25)};
        cv.glow(h, b.len(radii[i] * 0.9), fade(Color::hex(0xff7a2a), 0.4 + 0.4 * pulse), 1.6);
        cv.fill_ellipse(h, b.len(radii[i] * 0.35), b.len(radii[i] * 0.25), mix(Color::hex(0xff5a1a), Color::hex(0xffe07a), pulse));
    }
    for (int s = -1; s <= 1; s += 2)
        cv.tapered_line(b(0.5 + s * 0.1, 0.18), b(0.5 + s * 0.2, 0.04), b.len(0.05), b.len(0.005), dark);
}

// A glass-paned hatch in two leaves: closed at t = 0 (what's behind shows through the
// panes), slid apart by t = 1.
void hatch_door(Canvas& cv, const UnitBox& b, double t) {
    // Each leaf keeps its outer edge and narrows from half the box to nothing, so the gap opens
    // from the middle. Leaves under one pixel wide are skipped, which leaves the last frame empty.
    const double open = smoothstep(0, 1, t) * 0.5;
    const Color metal_top = Color::hex(0x3a4a7a), metal_bottom = Color::hex(0x141c3c);
    for (int s = 0; s < 2; ++s) {
        const auto r = s == 0 ? b.rect(0.0, 0.0, 0.5 - open, 1.0) : b.rect(0.5 + open, 0.0, 0.5 - open, 1.0);
        if (r.w < 1) continue;
        const double frame = b.len(0.07);
        // The leaf's frame around its pane, drawn as four bars.
        const double pane_x = s == 0 ? r.x + frame : r.x + b.len(0.02);
        const double pane_r = s == 0 ? r.x + r.w - b.len(0.02) : r.x + r.w - frame;
        // The pane is lowered by one frame width and shortened by 2.6, leaving 1.6 for the bottom
        // bar. The knob below sits 0.8 up from the edge, the middle of that bar. The clamp keeps
        // the pane from getting a negative width once the leaf is narrower than its borders.
        const engine::Rect pane{pane_x, r.y + frame, std::max(0.0, pane_r - pane_x), r.h - 2.6 * frame};
        // One gradient over the whole leaf is shared by the four bars, so their shades match where
        // they meet.
        const Paint metal = Paint::vertical(r, metal_top, metal_bottom);
        cv.fill_rect({r.x, r.y, r.w, frame}, metal);
        cv.fill_rect({r.x, pane.y + pane.h, r.w, r.y + r.h - pane.y - pane.h}, metal);
        cv.fill_rect({r.x, r.y, pane.x - r.x, r.h}, metal);
        cv.fill_rect({pane.x + pane.w, r.y, r.x + r.w - pane.x - pane.w, r.h}, metal);
        if (pane.w > 1) {
            cv.fill_rect(pane, Color(70, 110, 200, 46));
            cv.stroke_round_rect(pane, 2, 2, Color(143, 180, 255, 120));
            for (int k = 1; k < 4; ++k) cv.fill_rect({pane.x, pane.y + pane.h * k / 4 - 1.5, pane.w, 3}, Color(20, 28, 60, 200));
            // A glint across the glass.
            cv.fill_polygon({{pane.x + pane.w * 0.1, pane.y + pane.h}, {pane.x + pane.w * 0.35, pane.y + pane.h},
                             {pane.x + pane.w * 0.9, pane.y}, {pane.x + pane.w * 0.65, pane.y}},
                            Color(200, 225, 255, 22));
        }
        // The bright line marks the side where the leaves meet: the right edge of the left leaf
        // and the left edge of the right one.
        cv.fill_rect({s == 0 ? r.x + r.w - 2 : r.x, r.y, 2, r.h}, Color(143, 180, 255, 150));
        cv.fill_circle({r.x + r.w / 2, r.y + r.h - frame * 0.8}, b.len(0.015), Color(143, 180, 255, 160));
    }
}

}  // namespace

// `seed` feeds the planet and the spark patterns. Bursts here add a different small number to it,
// so their patterns don't share a stream.
void add_effect_strips(engine::Atlas& atlas, std::uint64_t seed) {
    const Color gold = palette::gold, cyan = palette::accent;
    // Mine build phases.
    // Pictures several strips draw with, painted once by the first that needs them.
    auto parts = std::make_shared<engine::Atlas>();
    parts->add_painted_strip("rig", 1, [](int) { return share(rig_picture(144, 0)); });
    parts->add_painted_strip("planet", 1, [seed](int) { return share(paint_planet(2, 3, 140, seed)); });
    add_anim(atlas, "unlocking1", 6, 144, [=](Canvas& cv, const UnitBox& b, double t, int) {
        cv.glow(b(0.5, 0.8), b.len(0.3), fade(cyan, 0.6 * t), 1.5);
        // Opacity ends at 0.85, where unlocking2 picks it up, and unlocking3 shows the rig solid,
        // so the phases join without a jump.
        rig_frame(cv, b, *parts->frame("rig", 0), smoothstep(0, 1, t), 0.25 + 0.6 * t);
    });
    add_anim(atlas, "unlocking2", 6, 144, [=](Canvas& cv, const UnitBox& b, double, int i) {
        // The rig is painted anew here because its phase differs in each frame. Dividing by 6
        // rather than 5 leaves out the phase of 1.
        rig_frame(cv, b, rig_picture(144, i / 6.0), 1, 0.85);
        SeedStream rnd(seed, 500u + static_cast<std::uint64_t>(i));
        for (int k = 0; k < 5; ++k) {
            const Vec2 p = b(0.5 + rnd.range(-0.15, 0.15), 0.86 - rnd.range(0, 0.15));
            // The spark's offset and width are in pixels, not box fractions, so they suit this 144
            // pixel frame and won't follow a change of size.
            cv.line(p, p + Vec2{rnd.range(-6, 6), rnd.range(-8, -2)}, 2.5, Color::hex(0xffe07a));
        }
        cv.fill_circle(b(0.3 + 0.02 * (i % 2), 0.9), b.len(0.05 + 0.01 * (i % 3)), Color(180, 160, 150, 110));
        cv.fill_circle(b(0.7 - 0.02 * (i % 2), 0.9), b.len(0.04 + 0.01 * ((i + 1) % 3)), Color(180, 160, 150, 110));
    });
    add_anim(atlas, "unlocking3", 5, 144, [=](Canvas& cv, const UnitBox& b, double t, int) {
        rig_frame(cv, b, *parts->frame("rig", 0), 1, 1);
        cv.set_blend(Blend::Add);
        // The sine is 0 at both ends and peaks in the middle frame, so the additive flash starts
        // and ends on the plain rig.
        cv.glow(b(0.5, 0.55), b.len(0.5), fade(Color(255, 250, 220), std::sin(t * pi) * 0.9), 1.2);
        cv.set_blend(Blend::Normal);
    });
    add_anim(atlas, "unlocking4", 6, 144, [=](Canvas& cv, const UnitBox& b, double t, int) {
        for (int k = 0; k < 5; ++k) {
            const double a = k * 1.3 + t * 2;
            sparkle(cv, b(0.5 + std::cos(a) * (0.2 + 0.2 * t), 0.5 + std::sin(a) * (0.2 + 0.2 * t)), b.len(0.07 * (1 - t) + 0.01), fade(gold, 1 - t));
        }
    });
    add_anim(atlas, "explore_planet", 12, 200, [=](Canvas& cv, const UnitBox& b, double t, int) { explore_planet(cv, b, t, *parts->frame("planet", 0)); });
    add_anim(atlas, "explore_thing", 12, 200, [=](Canvas& cv, const UnitBox& b, double t, int) { explore_thing(cv, b, t); });
    const Color box_colours[] = {palette::quality_green, palette::quality_cyan, palette::quality_orange};
    // The array and `k` are both copied into each painter. The colours follow the order of crates
    // 9 to 11 in paint_currency.
    for (int k = 0; k < 3; ++k)
        add_anim(atlas, "box" + std::to_string(k + 1), 10, 160, [=](Canvas& cv, const UnitBox& b, double t, int) { box_open(cv, b, t, box_colours[k]); });
    add_anim(atlas, "go_battle", 4, 72, [=](Canvas& cv, const UnitBox& b, double t, int) {
        cv.fill_circle(b(0.5, 0.5), b.len(0.46), palette::outline);
        cv.fill_circle(b(0.5, 0.5), b.len(0.42), Paint::vertical(b.rect(0, 0, 1, 1), shade(cyan, 0.3), shade(cyan, -0.5)));
        arrow(cv, b(0.5, 0.5 - 0.05 * std::sin(t * pi)), b.len(0.5), Color(255, 255, 255));
    });
    add_anim(atlas, "down_battle", 4, 72, [=](Canvas& cv, const UnitBox& b, double t, int) {
        cv.glow(b(0.5, 0.5), b.len(0.5), fade(gold, 0.3 + 0.3 * std::sin(t * pi)), 1.5);
        cv.fill_circle(b(0.5, 0.5), b.len(0.46), palette::outline);
        cv.fill_circle(b(0.5, 0.5), b.len(0.42), Paint::vertical(b.rect(0, 0, 1, 1), shade(gold, 0.3), palette::gold_dark));
        // The same tick is drawn twice, wide and dark and then narrower in white, which leaves a
        // border of 0.035 on each side.
        cv.stroke_polyline({b(0.3, 0.52), b(0.45, 0.66), b(0.72, 0.36)}, b.len(0.16), palette::outline);
        cv.stroke_polyline({b(0.3, 0.52), b(0.45, 0.66), b(0.72, 0.36)}, b.len(0.09), Color(255, 255, 255));
    });
    add_anim(atlas, "hatch", 8, 128, [=](Canvas& cv, const UnitBox& b, double t, int) { hatch(cv, b, t); });
    add_anim(atlas, "burst", 8, 128, [=](Canvas& cv, const UnitBox& b, double t, int) { burst(cv, b, t, Color::hex(0xffb52e), 12, seed + 1); });
    add_anim(atlas, "hit", 5, 64, [=](Canvas& cv, const UnitBox& b, double t, int) {
        burst(cv, b, t, Color(255, 255, 255), 6, seed + 2);
        cv.fill_polygon(star_points(b(0.5, 0.5), b.len(0.3 * (1 - t) + 0.05), b.len(0.08), 6, t), fade(Color::hex(0xfff07a), 1 - t));
    });
    add_anim(atlas, "ore_burst", 6, 144, [=](Canvas& cv, const UnitBox& b, double t, int) { burst(cv, b, t, cyan, 10, seed + 3); });
    // i / 6.0 stops short of a full turn, which would look the same as frame 0. Frame 3 shows the
    // coin edge-on.
    add_anim(atlas, "coin", 6, 56, [=](Canvas& cv, const UnitBox& b, double t, int i) { paint_coin(cv, b, i / 6.0); });
    add_anim(atlas, "star_dust", 4, 56, [=](Canvas& cv, const UnitBox& b, double t, int i) {
        sparkle(cv, b(0.5, 0.5), b.len(0.3 + 0.1 * std::sin(i * pi / 2)), Color::hex(0xe8c8ff));
        cv.fill_circle(b(0.5, 0.5), b.len(0.1), Color::hex(0xffffff));
    });
    InsectLook worker;
    worker.shell = Color::hex(0x5fb84a);
    worker.belly = Color::hex(0x1e3a20);
    worker.glow = Color::hex(0xd8ff7a);
    worker.mandibles = 0.35;
    // The walk divides by its frame count so that it can loop, while insect_hit divides by 7 so
    // that its last frame reaches 1.
    atlas.add_painted_strip("carrier_walk", 8,
                            [worker](int i) { return share(flipped_vertically(paint_insect(worker, {i / 8.0, 0, 0}, 64))); });
    atlas.add_painted_strip("insect_hit", 8, [worker](int i) { return share(paint_insect(worker, {0.1, i / 7.0, 0}, 64)); });
    add_anim(atlas, "hint", 4, 48, [=](Canvas& cv, const UnitBox& b, double, int i) { arrow(cv, b(0.5, 0.5 - 0.06 * std::sin(i * pi / 2)), b.len(0.7), Color::hex(0x8dff6a)); });
    add_anim(atlas, "bullet_role", 2, 32, [=](Canvas& cv, const UnitBox& b, double, int i) {
        cv.glow(b(0.5, 0.4), b.len(0.5), Color(140, 250, 255, 200), 1.4);
        // The head is near the top and the tail tapers downwards, so the shot flies up.
        // bullet_enemy mirrors these heights and flies down.
        cv.tapered_line(b(0.5, 0.35), b(0.5, 0.95), b.len(0.3), b.len(0.02), fade(cyan, 0.7));
        cv.fill_circle(b(0.5, 0.35), b.len(0.16 + 0.03 * i), Color(230, 255, 255));
    });
    add_anim(atlas, "bullet_enemy", 2, 32, [=](Canvas& cv, const UnitBox& b, double, int i) {
        cv.glow(b(0.5, 0.6), b.len(0.5), Color(255, 120, 60, 200), 1.4);
        cv.tapered_line(b(0.5, 0.65), b(0.5, 0.05), b.len(0.3), b.len(0.02), fade(Color::hex(0xff5a3a), 0.7));
        cv.fill_circle(b(0.5, 0.65), b.len(0.16 + 0.03 * i), Color(255, 230, 150));
    });
    add_anim(atlas, "enemy_base", 4, 176, [=](Canvas& cv, const UnitBox& b, double, int i) { enemy_base(cv, b, i / 4.0); });
    add_anim(atlas, "level_up", 8, 128, [=](Canvas& cv, const UnitBox& b, double t, int) {
        for (int k = 0; k < 4; ++k) {
            // Four arrows in side-by-side columns climb a quarter cycle apart, each fading out
            // before it wraps to the bottom.
            const double p = std::fmod(t + k * 0.25, 1.0);
            arrow(cv, b(0.2 + k * 0.2, 0.8 - 0.6 * p), b.len(0.18), fade(Color::hex(0x8dff6a), 1 - p));
        }
        cv.glow(b(0.5, 0.6), b.len(0.4), fade(Color(140, 255, 120), 0.6 * std::sin(t * pi)), 1.5);
    });
    add_anim(atlas, "unlock", 6, 128, [=](Canvas& cv, const UnitBox& b, double t, int) {
        burst(cv, b, t, gold, 10, seed + 4);
        padlock(cv, b(0.5, 0.55 - 0.1 * t), b.len(0.5), gold, true);
    });
    add_anim(atlas, "door", 6, 128, [=](Canvas& cv, const UnitBox& b, double t, int) { hatch_door(cv, b, t); });
    add_anim(atlas, "select_tip", 4, 64, [=](Canvas& cv, const UnitBox& b, double, int i) {
        // The four frames scale the badge by 1, 1.1, 1 and 0.9, which loops smoothly.
        const double s = 1 + 0.1 * std::sin(i * pi / 2);
        cv.fill_circle(b(0.5, 0.5), b.len(0.32 * s), palette::outline);
        cv.fill_circle(b(0.5, 0.5), b.len(0.28 * s), Color::hex(0xe2434b));
        draw_label(cv, "!", b(0.5, 0.5), b.len(0.34 * s), Color(255, 255, 255), palette::outline);
    });
    add_anim(atlas, "glow_rays", 1, 256, [=](Canvas& cv, const UnitBox& b, double, int) {
        // Rays start every pi / 8 and are pi / 16 wide, so the gaps are as wide as the rays.
        for (int k = 0; k < 16; ++k) cv.fill_sector(b(0.5, 0.5), b.len(0.5), k * pi / 8, k * pi / 8 + pi / 16, Color(255, 230, 140, 60));
        cv.glow(b(0.5, 0.5), b.len(0.45), Color(255, 230, 140, 150), 1.6);
    });
    add_anim(atlas, "harvest", 6, 160, [=](Canvas& cv, const UnitBox& b, double t, int) {
        for (int k = 0; k < 6; ++k) {
            const double a = k * pi / 3 + t;
            // A corner offset of 0.4 centres a coin of size 0.2 at t = 0. The coins then spread by
            // 0.3 while the ring drifts up by 0.2. The turn reaches 2 for the last coin, which
            // paint_coin accepts because its width repeats.
            paint_coin(cv, {b.x + b.len(0.4 + std::cos(a) * 0.3 * t), b.y + b.len(0.4 + std::sin(a) * 0.3 * t - 0.2 * t), b.len(0.2)}, t + k * 0.2);
        }
        cv.glow(b(0.5, 0.5), b.len(0.4), fade(gold, 0.5 * (1 - t)), 1.5);
    });
    add_anim(atlas, "buff_done", 6, 128, [=](Canvas& cv, const UnitBox& b, double t, int) {
        burst(cv, b, t, Color::hex(0xd8a0ff), 12, seed + 5);
        sparkle(cv, b(0.5, 0.5), b.len(0.3 * (1 - t) + 0.05), Color(255, 255, 255));
    });
    add_anim(atlas, "ready", 4, 96, [=](Canvas& cv, const UnitBox& b, double, int i) {
        cv.glow(b(0.5, 0.5), b.len(0.5), fade(gold, 0.4 + 0.15 * i), 1.5);
        sparkle(cv, b(0.3 + 0.13 * i, 0.3), b.len(0.08), Color(255, 255, 255));
    });
}

}  // namespace game
