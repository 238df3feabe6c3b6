/*
 * Paints one machine frame, seen from above with its front at the top. paint_machine packs the
 * look, the pose, the scaled square and two motions worked out from the pose, lunge and step, into
 * a Rig that the painters only read. The look's frame picks the legs, hull and head, and its
 * weapon picks the arms. Call order is stacking order, from the shadow up, and it differs for a
 * shield. A dead pose greys the finished picture and then adds sparks.
 */
#include "art/MachineArt.h"

#include <numbers>
#include <cmath>
#include <vector>

#include "art/Canvas.h"
#include "art/ImageOps.h"
#include "art/Palette.h"
#include "art/Shade.h"
#include "art/Shapes.h"
#include "art/UnitBox.h"

namespace game {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using Frame = MachineLook::Frame;
using Weapon = MachineLook::Weapon;

namespace {

using std::numbers::pi;
const Color ink = palette::outline;

struct Rig {
    const MachineLook& L;
    const InsectPose& pose;
    UnitBox b;
    double lunge;  // forward shift of a strike
    double step;   // -1..1 walk swing
    bool has_trim() const { return L.trim.a > 0; }
    // The light spot sits 0.64r off centre, so the far rim is 1.64r away; a gradient radius of
    // 1.7r still spans the whole disc.
    Paint metal(Vec2 c, double r) const { return Paint::radial(c + Vec2{-r * 0.4, -r * 0.5}, r * 1.7, shade(L.hull, 0.35), shade(L.hull, -0.5)); }
};

// An outlined plate, lit from the top left.
void plate(Canvas& cv, const Rig& g, const Rect& r, double radius) {
    // The ink shape grows by o on each side and its corner radius by the same o, which keeps the
    // border equally thick round the corners.
    const double o = g.b.len(0.02);
    cv.fill_round_rect({r.x - o, r.y - o, r.w + 2 * o, r.h + 2 * o}, radius + o, ink);
    cv.fill_round_rect(r, radius, Paint::linear({r.x, r.y}, {r.x + r.w, r.y + r.h}, shade(g.L.hull, 0.35), shade(g.L.hull, -0.5)));
    if (g.has_trim()) cv.stroke_round_rect({r.x + o * 0.5, r.y + o * 0.5, r.w - o, r.h - o}, radius, g.b.len(0.014), g.L.trim);
}

void disc(Canvas& cv, const Rig& g, Vec2 c, double r) {
    cv.fill_circle(c, r + g.b.len(0.02), ink);
    cv.fill_circle(c, r, g.metal(c, r));
    if (g.has_trim()) cv.stroke_circle(c, r - g.b.len(0.012), g.b.len(0.014), g.L.trim);
}

void eye(Canvas& cv, const Rig& g, Vec2 c, double w) {
    cv.glow(c, w * 1.6, fade(g.L.eye, 0.6), 1.6);
    cv.fill_round_rect({c.x - w / 2, c.y - w * 0.14, w, w * 0.28}, w * 0.14, ink);
    cv.fill_round_rect({c.x - w * 0.42, c.y - w * 0.08, w * 0.84, w * 0.16}, w * 0.08, g.L.eye);
    // The pupil scans sideways once per cycle. It travels 0.2w to each side and has radius 0.07w,
    // so it stays within the lit slit, whose half-width is 0.42w.
    cv.fill_circle(c + Vec2{w * 0.2 * std::sin(g.pose.phase * 2 * pi), 0}, w * 0.07, Color(255, 255, 230));
}

void rust(Canvas& cv, const Rig& g, Vec2 c, double r) {
    const Color patch = Color::hex(0x9a5a2a);
    for (int k = 0; k < 4; ++k) {
        // The angles come from k alone, so the patches keep their places on the hull from frame to
        // frame instead of flickering.
        const double a = k * 1.9 + 0.4;
        const Vec2 p = c + Vec2{std::cos(a) * r * 0.55, std::sin(a) * r * 0.45};
        cv.fill_ellipse(p, r * (0.16 + 0.05 * (k % 2)), r * 0.11, fade(patch, 0.75), a);
        cv.fill_circle(p + Vec2{r * 0.08, 0}, g.b.len(0.012), shade(g.L.hull, 0.5));
    }
}

void shadow(Canvas& cv, const Rig& g) {
    // The lunge is left out here, so the body moves ahead of its shadow during a strike.
    cv.fill_ellipse(g.b(0.5, 0.58), g.b.len(0.3 * g.L.bulk), g.b.len(0.3), Color(0, 0, 0, 60));
}

void walker_feet(Canvas& cv, const Rig& g) {
    const auto& b = g.b;
    for (int side = -1; side <= 1; side += 2) {
        // The sides get opposite signs: at step 1 the right foot is 0.1 back and the left 0.1
        // forward. The hips stay put, so the legs stretch between them.
        const double swing = g.step * side * 0.1;
        const Vec2 hip = b(0.5 + side * 0.16 * g.L.bulk, 0.55);
        const Rect foot = b.rect(0.5 + side * (0.17 * g.L.bulk + 0.04) - 0.06, 0.46 + swing, 0.12, 0.26);
        cv.line(hip, {foot.x + foot.w / 2, foot.y + foot.h / 2}, b.len(0.09), ink);
        cv.line(hip, {foot.x + foot.w / 2, foot.y + foot.h / 2}, b.len(0.05), shade(g.L.dark, 0.3));
        cv.fill_round_rect({foot.x - b.len(0.015), foot.y - b.len(0.015), foot.w + b.len(0.03), foot.h + b.len(0.03)}, b.len(0.04), ink);
        cv.fill_round_rect(foot, b.len(0.03), Paint::vertical(foot, shade(g.L.dark, 0.45), g.L.dark));
        for (int t = 1; t < 4; ++t) cv.fill_rect({foot.x + b.len(0.015), foot.y + foot.h * t / 4, foot.w - b.len(0.03), b.len(0.012)}, fade(ink, 0.7));
    }
}

void tripod_legs(Canvas& cv, const Rig& g) {
    const auto& b = g.b;
    const Vec2 c = b(0.5, 0.55);
    const double angles[] = {-pi * 0.8, -pi * 0.2, pi / 2};
    for (int k = 0; k < 3; ++k) {
        // The front two get opposite signs because their angles mirror each other, so at step 1
        // both swing forward together; the rear leg holds still.
        const double a = angles[k] + g.step * 0.08 * (k == 2 ? 0 : (k == 0 ? 1 : -1));
        const Vec2 knee = c + Vec2{std::cos(a) * b.len(0.24), std::sin(a) * b.len(0.24)};
        const Vec2 pad = c + Vec2{std::cos(a) * b.len(0.42), std::sin(a) * b.len(0.4)};
        cv.line(c, knee, b.len(0.07), ink);
        cv.line(knee, pad, b.len(0.06), ink);
        cv.line(c, knee, b.len(0.04), shade(g.L.dark, 0.4));
        cv.line(knee, pad, b.len(0.032), shade(g.L.dark, 0.25));
        cv.fill_circle(knee, b.len(0.035), ink);
        cv.fill_circle(knee, b.len(0.022), shade(g.L.hull, 0.2));
        cv.fill_circle(pad, b.len(0.05), ink);
        cv.fill_circle(pad, b.len(0.036), shade(g.L.dark, 0.35));
    }
}

void hound_legs(Canvas& cv, const Rig& g) {
    const auto& b = g.b;
    for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < 2; ++k) {
            // A trot: left front and right rear move together, the other diagonal pair against
            // them. The knee takes the swing once and the paw, placed from the knee, takes it
            // twice, so 0.07 becomes 0.14 at the paw.
            const double swing = g.step * ((k == 0) == (side < 0) ? 1 : -1) * 0.07;
            const Vec2 hip = b(0.5 + side * 0.13, k == 0 ? 0.4 : 0.7);
            const Vec2 knee = hip + Vec2{side * b.len(0.12), b.len(-0.02 + swing)};
            const Vec2 paw = knee + Vec2{side * b.len(0.03), b.len(0.1 + swing)};
            cv.line(hip, knee, b.len(0.07), ink);
            cv.line(knee, paw, b.len(0.06), ink);
            cv.line(hip, knee, b.len(0.045), shade(g.L.dark, 0.35));
            cv.line(knee, paw, b.len(0.035), shade(g.L.dark, 0.2));
            cv.fill_circle(paw, b.len(0.035), shade(g.L.hull, -0.2));
        }
    // Tail, a jointed cable.
    const double wag = std::sin(g.pose.phase * 4 * pi) * 0.05;
    // The two free points swing to opposite sides, which bends the tail into an S. Its root at 0.8
    // lies under the hull, which at rest reaches 0.82.
    cv.stroke_polyline({b(0.5, 0.8), b(0.5 + wag, 0.88), b(0.5 - wag, 0.95)}, b.len(0.04), ink);
    cv.stroke_polyline({b(0.5, 0.8), b(0.5 + wag, 0.88), b(0.5 - wag, 0.95)}, b.len(0.02), shade(g.L.hull, 0.1));
}

void hover_base(Canvas& cv, const Rig& g) {
    const auto& b = g.b;
    const double bob = 0.5 + 0.5 * std::sin(g.pose.phase * 2 * pi);
    cv.glow(b(0.5, 0.55), b.len(0.34), fade(g.L.eye, 0.35 + 0.15 * bob), 1.5);
    for (int k = 0; k < 4; ++k) {
        const double a = pi / 4 + k * pi / 2;
        // At bulk 1 the hull disc has radius 0.2 and is painted later, so only the outer part of
        // each fin, up to 0.25, stays in view.
        const Vec2 fin = b(0.5 + std::cos(a) * 0.25, 0.55 + std::sin(a) * 0.25);
        cv.tapered_line(b(0.5, 0.55), fin, b.len(0.08), b.len(0.02), ink);
        cv.tapered_line(b(0.5, 0.55), fin, b.len(0.05), b.len(0.01), shade(g.L.dark, 0.4));
    }
}

void hull(Canvas& cv, const Rig& g) {
    const auto& b = g.b;
    const double w = g.L.bulk;
    // The hull goes half as far as the head and the legs ignore the lunge, so a strike stretches
    // the machine forward from planted feet.
    const double y = -g.lunge * 0.5;
    switch (g.L.frame) {
        case Frame::Walker: {
            plate(cv, g, b.rect(0.5 - 0.18 * w, 0.4 + y, 0.36 * w, 0.3), b.len(0.07));
            // The square root lets the shoulders grow less than the plate: bulk 1.44 widens the
            // plate by 44 percent and the shoulder discs by 20.
            for (int side = -1; side <= 1; side += 2) disc(cv, g, b(0.5 + side * 0.19 * w, 0.45 + y), b.len(0.07 * std::sqrt(w)));
            cv.fill_rect(b.rect(0.5 - 0.1 * w, 0.6 + y, 0.2 * w, 0.015), fade(ink, 0.6));
            cv.glow(b(0.5, 0.62 + y), b.len(0.05), fade(g.L.eye, 0.7), 1.5);
            break;
        }
        case Frame::Tripod: disc(cv, g, b(0.5, 0.55 + y), b.len(0.2 * w)); break;
        case Frame::Hound: {
            plate(cv, g, b.rect(0.5 - 0.15 * w, 0.32 + y, 0.3 * w, 0.5), b.len(0.1));
            for (int k = 0; k < 4; ++k) cv.fill_rect(b.rect(0.5 - 0.1, 0.42 + k * 0.08 + y, 0.2, 0.018), fade(ink, 0.6));
            break;
        }
        case Frame::Hover: {
            disc(cv, g, b(0.5, 0.55 + y), b.len(0.2 * w));
            cv.stroke_circle(b(0.5, 0.55 + y), b.len(0.13 * w), b.len(0.02), fade(ink, 0.7));
            for (int k = 0; k < 6; ++k) {
                // The lights turn by 60 degrees per cycle, which is the spacing between them, so
                // the animation loops without a jump.
                const double a = k * pi / 3 + g.pose.phase * pi / 3;
                cv.fill_circle(b(0.5 + std::cos(a) * 0.165 * w, 0.55 + y + std::sin(a) * 0.165 * w), b.len(0.014), g.L.eye);
            }
            break;
        }
        case Frame::Robe: {
            const double sway = g.step * 0.02;
            // Point order matters: it runs round the outline from one shoulder, and the hem trim
            // below picks indices 4, 3 and 2. Only the shoulder points take the lunge, so the
            // cloth stretches while the hem stays back.
            const std::vector<Vec2> robe{b(0.5 - 0.13 * w, 0.36 + y), b(0.5 + 0.13 * w, 0.36 + y), b(0.5 + 0.27 * w + sway, 0.84),
                                         b(0.5, 0.9), b(0.5 - 0.27 * w + sway, 0.84)};
            cv.stroke_polyline(robe, b.len(0.05), ink, true);
            cv.fill_polygon(robe, Paint::linear(b(0.3, 0.36), b(0.7, 0.9), shade(g.L.hull, 0.3), shade(g.L.hull, -0.55)));
            for (int k = -1; k <= 1; ++k)
                cv.line(b(0.5 + k * 0.05, 0.45 + y), b(0.5 + k * 0.13 + sway, 0.84), b.len(0.014), fade(ink, 0.6));
            if (g.has_trim()) cv.stroke_polyline({robe[4], robe[3], robe[2]}, b.len(0.025), g.L.trim);
            break;
        }
    }
    // Rust goes on with the hull, before the head and weapon are painted, so those cover it where
    // they overlap.
    if (g.L.rust) rust(cv, g, b(0.5, 0.55 + y), b.len(0.18 * w));
}

void head(Canvas& cv, const Rig& g) {
    const auto& b = g.b;
    const double y = -g.lunge;
    switch (g.L.frame) {
        case Frame::Hound: {
            // A wedge of a head with snapping jaws.
            const double snap = g.pose.strike > 0 ? 0.5 + 0.5 * std::cos(g.pose.strike * 2 * pi) : 1.0;
            for (int side = -1; side <= 1; side += 2) {
                const Vec2 root = b(0.5 + side * 0.05, 0.24 + y);
                // The jaws stand wide at snap 1 and close at 0: each tip's offset falls from 0.07
                // to 0.02 at half strike. Without a strike they rest open.
                const Vec2 tip = b(0.5 + side * (0.02 + 0.05 * snap), 0.1 + y);
                cv.line(root, tip, b.len(0.05), ink);
                cv.line(root, tip, b.len(0.028), Color(220, 226, 235));
            }
            // The skull is painted after the jaws so that it covers their roots.
            const std::vector<Vec2> skull{b(0.5 - 0.09, 0.34 + y), b(0.5 + 0.09, 0.34 + y), b(0.5 + 0.06, 0.2 + y), b(0.5 - 0.06, 0.2 + y)};
            cv.stroke_polyline(skull, b.len(0.04), ink, true);
            cv.fill_polygon(skull, g.metal(b(0.5, 0.27 + y), b.len(0.1)));
            eye(cv, g, b(0.5, 0.26 + y), b.len(0.12));
            for (int side = -1; side <= 1; side += 2)
                cv.fill_polygon({b(0.5 + side * 0.05, 0.3 + y), b(0.5 + side * 0.1, 0.36 + y), b(0.5 + side * 0.11, 0.26 + y)}, shade(g.L.dark, 0.3));
            break;
        }
        case Frame::Robe: {
            const Vec2 c = b(0.5, 0.33 + y);
            if (g.has_trim()) cv.stroke_circle(c, b.len(0.13), b.len(0.02), fade(g.L.trim, 0.8));
            cv.fill_circle(c, b.len(0.1), ink);
            cv.fill_circle(c, b.len(0.08), Paint::radial(c, b.len(0.1), shade(g.L.dark, 0.2), shade(g.L.hull, -0.3)));
            cv.glow(c + Vec2{0, -b.len(0.02)}, b.len(0.06), g.L.eye, 1.4);
            cv.fill_circle(c + Vec2{0, -b.len(0.02)}, b.len(0.022), Color(255, 255, 235));
            break;
        }
        case Frame::Tripod:
        case Frame::Hover: {
            const Vec2 c = b(0.5, 0.5 + y);
            disc(cv, g, c, b.len(0.09));
            eye(cv, g, c + Vec2{0, -b.len(0.04)}, b.len(0.12));
            break;
        }
        case Frame::Walker: {
            const Vec2 c = b(0.5, 0.4 + y);
            disc(cv, g, c, b.len(0.075 * std::sqrt(g.L.bulk)));
            eye(cv, g, c + Vec2{0, -b.len(0.025)}, b.len(0.11));
            break;
        }
    }
}

void claw(Canvas& cv, const Rig& g, int side, double snap) {
    const auto& b = g.b;
    const Vec2 shoulder = b(0.5 + side * 0.2 * g.L.bulk, 0.44);
    // The wrist goes forward by 1.5 lunges, up to 0.075, from a fixed shoulder, so the arm itself
    // stretches.
    const Vec2 wrist = b(0.5 + side * 0.23 * g.L.bulk, 0.24 - g.lunge * 1.5);
    cv.line(shoulder, wrist, b.len(0.07), ink);
    cv.line(shoulder, wrist, b.len(0.04), shade(g.L.dark, 0.4));
    for (int p = -1; p <= 1; p += 2) {
        // Snap 1 spreads the tips 0.07 to each side of the wrist, and 0 brings them in to 0.02.
        const Vec2 tip = wrist + Vec2{p * b.len(0.02 + 0.05 * snap), -b.len(0.12)};
        const Vec2 mid = wrist + Vec2{p * b.len(0.05 + 0.04 * snap), -b.len(0.05)};
        cv.stroke_polyline({wrist, mid, tip}, b.len(0.05), ink);
        cv.stroke_polyline({wrist, mid, tip}, b.len(0.026), Color(200, 205, 215));
    }
}

void barrel(Canvas& cv, const Rig& g, Vec2 from, Vec2 to, double width, bool flash) {
    cv.line(from, to, width + g.b.len(0.03), ink);
    // The shading runs across x only, which suits the upright barrels that both weapons using this
    // pass in.
    cv.line(from, to, width, Paint::linear(from + Vec2{-width, 0}, from + Vec2{width, 0}, shade(g.L.dark, 0.6), g.L.dark));
    cv.fill_circle(to, width * 0.75, ink);
    if (flash) {
        cv.glow(to, g.b.len(0.12), Color(255, 220, 120, 230), 1.5);
        cv.fill_polygon(star_points(to + Vec2{0, -g.b.len(0.03)}, g.b.len(0.07), g.b.len(0.025), 5), Color(255, 240, 180));
    }
}

void weapon(Canvas& cv, const Rig& g) {
    const auto& b = g.b;
    const double y = -g.lunge;
    // Shots show during the middle half of the strike, around the lunge's peak at 0.5.
    const bool flash = g.pose.strike > 0.25 && g.pose.strike < 0.75;
    const double snap = g.pose.strike > 0 ? 0.5 + 0.5 * std::cos(g.pose.strike * 2 * pi) : 1.0;
    switch (g.L.weapon) {
        case Weapon::Claw: {
            claw(cv, g, 1, snap);
            // A scrap hook on the other arm.
            const Vec2 s = b(0.5 - 0.2 * g.L.bulk, 0.44), w = b(0.5 - 0.25 * g.L.bulk, 0.3 + y);
            cv.line(s, w, b.len(0.06), ink);
            cv.line(s, w, b.len(0.035), shade(g.L.dark, 0.35));
            cv.arc(w + Vec2{b.len(0.03), -b.len(0.02)}, b.len(0.04), pi * 0.9, pi * 2.1, b.len(0.03), Color(190, 180, 160));
            break;
        }
        case Weapon::TwinCannon:
            // The two lunge terms add up to +0.3 lunges, so the muzzles recoil by up to 0.015
            // while the body leans forward.
            for (int side = -1; side <= 1; side += 2)
                barrel(cv, g, b(0.5 + side * 0.055, 0.48), b(0.5 + side * 0.055, 0.14 + y * 0.3 + g.lunge * 0.6), b.len(0.05), flash);
            break;
        case Weapon::LongRifle: {
            // The flash is turned off here because the rifle paints its own beam further down.
            barrel(cv, g, b(0.5, 0.46), b(0.5, 0.04 + g.lunge * 0.5), b.len(0.04), false);
            cv.fill_round_rect(b.rect(0.5 - 0.04, 0.3 + y * 0.3, 0.08, 0.1), b.len(0.02), ink);
            cv.fill_round_rect(b.rect(0.5 - 0.028, 0.31 + y * 0.3, 0.056, 0.08), b.len(0.015), shade(g.L.hull, 0.2));
            cv.fill_circle(b(0.5, 0.33 + y * 0.3), b.len(0.018), g.L.eye);
            if (flash) {
                // The beam ends at -0.2, ahead of the figure's square: with size 100 and scale 0.6
                // that is y = 20 - 12 = 8, still on the picture, while at scale 1 it falls
                // outside.
                cv.line(b(0.5, 0.04), b(0.5, -0.2), b.len(0.03), fade(g.L.eye, 0.8));
                cv.glow(b(0.5, 0.05), b.len(0.1), g.L.eye, 1.4);
            }
            break;
        }
        case Weapon::Shield: {
            const Vec2 c = b(0.5, 0.56 + y);
            // Each layer is thinner and covers a slightly shorter arc than the one under it, which
            // leaves a border of the lower layer all round.
            cv.arc(c, b.len(0.3), -pi * 0.82, -pi * 0.18, b.len(0.11), ink);
            cv.arc(c, b.len(0.3), -pi * 0.8, -pi * 0.2, b.len(0.075), Paint::linear(b(0.2, 0.3), b(0.8, 0.3), shade(g.L.hull, 0.4), shade(g.L.hull, -0.4)));
            cv.arc(c, b.len(0.3), -pi * 0.78, -pi * 0.22, b.len(0.015), g.has_trim() ? g.L.trim : shade(g.L.hull, 0.6));
            for (int k = 0; k < 3; ++k) {
                const double a = -pi * (0.35 + 0.15 * k);
                cv.fill_circle(c + Vec2{std::cos(a) * b.len(0.3), std::sin(a) * b.len(0.3)}, b.len(0.016), shade(g.L.dark, 0.6));
            }
            break;
        }
        case Weapon::PlasmaOrbs:
            for (int side = -1; side <= 1; side += 2) {
                const double bob = std::sin(g.pose.phase * 2 * pi + side) * 0.02;
                // The orbs shoot ahead by two lunges, up to 0.1, while the inner ends of their
                // tethers stay fixed at the body.
                const Vec2 orb = b(0.5 + side * 0.27, 0.42 + bob - g.lunge * 2);
                cv.line(b(0.5 + side * 0.15, 0.52), orb, b.len(0.015), fade(g.L.eye, 0.6));
                cv.glow(orb, b.len(0.12 + (flash ? 0.05 : 0)), fade(g.L.eye, 0.8), 1.5);
                cv.fill_circle(orb, b.len(0.06), ink);
                cv.fill_circle(orb, b.len(0.05), Paint::radial(orb, b.len(0.05), Color(255, 255, 255), g.L.eye));
            }
            break;
        case Weapon::Staff: {
            const Vec2 hand = b(0.68, 0.52), top = b(0.72, 0.12 + y);
            cv.line(hand, top, b.len(0.05), ink);
            cv.line(hand, top, b.len(0.028), g.has_trim() ? g.L.trim : Color(210, 200, 170));
            cv.glow(top, b.len(0.14 + (flash ? 0.06 : 0)), fade(g.L.eye, 0.8), 1.5);
            // A quarter turn maps a four-pointed star onto itself, so the spin loops without a
            // jump; this larger ink star gives the outline of the bright one.
            cv.fill_polygon(star_points(top, b.len(0.07), b.len(0.03), 4, g.pose.phase * pi / 2), ink);
            cv.fill_polygon(star_points(top, b.len(0.055), b.len(0.022), 4, g.pose.phase * pi / 2), Color(255, 250, 220));
            break;
        }
        case Weapon::Fists:
            for (int side = -1; side <= 1; side += 2) {
                // The right fist does the punching with 2.2 lunges, up to 0.11; the left shifts by
                // no more than 0.02.
                const double punch = side > 0 ? g.lunge * 2.2 : g.lunge * 0.4;
                const Vec2 shoulder = b(0.5 + side * 0.22 * g.L.bulk, 0.46);
                const Rect fist = b.rect(0.5 + side * 0.25 * g.L.bulk - 0.08, 0.2 - punch, 0.16, 0.14);
                cv.line(shoulder, {fist.x + fist.w / 2, fist.y + fist.h}, b.len(0.09), ink);
                cv.line(shoulder, {fist.x + fist.w / 2, fist.y + fist.h}, b.len(0.055), shade(g.L.dark, 0.4));
                plate(cv, g, fist, b.len(0.04));
                for (int k = 1; k < 4; ++k) cv.fill_rect({fist.x + fist.w * k / 4 - b.len(0.005), fist.y, b.len(0.01), fist.h * 0.4}, fade(ink, 0.6));
            }
            break;
    }
}

}  // namespace

engine::Image paint_machine(const MachineLook& L, const InsectPose& pose, int size) {
    engine::Image img(size, size);
    Canvas cv(img);
    const double scale = std::clamp(L.scale, 0.3, 1.0);
    const double inset = size * (1 - scale) / 2;
    // The lunge peaks at 0.05 at half strike and is back to 0 at the end; step fades out as dead
    // rises, so the legs stop walking.
    const Rig g{L, pose, UnitBox{inset, inset, size * scale}, std::sin(pose.strike * pi) * 0.05,
                std::sin(pose.phase * 2 * pi) * (1 - pose.dead)};
    shadow(cv, g);
    switch (L.frame) {
        case Frame::Walker: walker_feet(cv, g); break;
        case Frame::Tripod: tripod_legs(cv, g); break;
        case Frame::Hound: hound_legs(cv, g); break;
        case Frame::Hover: hover_base(cv, g); break;
        // This frame has no legs: the robe is drawn with the hull and its hem reaches down to 0.9.
        case Frame::Robe: break;
    }
    // Arms and guns sit under the shield but over the hull.
    if (L.weapon == Weapon::Shield) {
        // Here the weapon goes on last, so the shield covers hull and head. This branch comes
        // before the hound test, so a hound with a shield does carry it.
        hull(cv, g);
        head(cv, g);
        weapon(cv, g);
    } else {
        hull(cv, g);
        if (L.frame != Frame::Hound) weapon(cv, g);  // a hound fights with its jaws
        head(cv, g);
    }
    if (pose.dead > 0) {
        // greyed returns a new image, so the sparks need a canvas of their own, and drawing them
        // afterwards keeps their colour. At dead = 1 the brightness is 0.5.
        engine::Image out = greyed(img, pose.dead * 0.85, 1.0 - 0.5 * pose.dead);
        Canvas oc(out);
        for (int k = 0; k < 3; ++k) {
            // As dead rises to 1 the sparks drift 3 radians round the hull and shrink from 0.05 to
            // 0.015.
            const double a = k * 2.1 + pose.dead * 3;
            sparkle(oc, g.b(0.5 + std::cos(a) * 0.2, 0.5 + std::sin(a) * 0.2), g.b.len(0.05 * (1 - pose.dead * 0.7)), Color(255, 200, 120));
        }
        return out;
    }
    return img;
}

}  // namespace game
