#include "art/InsectArt.h"

#include <numbers>
#include <cmath>

#include "art/Canvas.h"
#include "art/ImageOps.h"
#include "art/Palette.h"
#include "art/Shade.h"
#include "art/Shapes.h"
#include "art/UnitBox.h"

namespace game {

using engine::Color;
using engine::Vec2;

namespace {
using std::numbers::pi;
}

engine::Image paint_insect(const InsectLook& L, const InsectPose& pose, int size) {
    engine::Image img(size, size);
    Canvas cv(img);
    const UnitBox b{0, 0, double(size)};
    const double lunge = std::sin(pose.strike * pi) * 0.06;
    const double w = L.bulk;
    const Color outline = palette::outline;
    const Color leg_c = shade(L.belly, 0.1);
    const double curl = pose.dead;
    // Legs: tripod gait, three per side from the thorax.
    for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < 3; ++k) {
            const double gait = ((k % 2 == 0) == (side < 0)) ? 0.0 : pi;
            const double swing = std::sin(pose.phase * 2 * pi + gait) * 0.07 * (1 - curl);
            const Vec2 hip = b(0.5 + side * 0.06 * w, 0.44 + k * 0.06 - lunge);
            const double base_a = (-0.55 + k * 0.55) + swing * 4;
            const double reach = (0.16 + 0.02 * (k == 1)) * L.legs * (1 - 0.55 * curl);
            const Vec2 knee = hip + Vec2{side * std::cos(base_a) * b.len(reach), std::sin(base_a) * b.len(reach) - b.len(0.03)};
            const double foot_a = base_a + (k == 0 ? -0.7 : k == 2 ? 0.7 : 0.0) + curl * 1.2 * (k == 0 ? 1 : -1);
            const Vec2 foot = knee + Vec2{side * std::cos(foot_a) * b.len(reach * 0.9), std::sin(foot_a) * b.len(reach * 0.9) + b.len(0.03)};
            cv.line(hip, knee, b.len(0.05), outline);
            cv.line(knee, foot, b.len(0.04), outline);
            cv.line(hip, knee, b.len(0.03), leg_c);
            cv.tapered_line(knee, foot, b.len(0.026), b.len(0.01), leg_c);
        }
    // Wings, faint and veined.
    if (L.wings > 0) {
        for (int side = -1; side <= 1; side += 2) {
            const double flap = std::sin(pose.phase * 4 * pi) * 0.15;
            cv.fill_ellipse(b(0.5 + side * 0.13, 0.58 - lunge), b.len(0.09), b.len(0.22), Color(200, 240, 255, 90), side * (0.35 + flap));
            cv.stroke_ellipse(b(0.5 + side * 0.13, 0.58 - lunge), b.len(0.09), b.len(0.22), b.len(0.01), Color(220, 250, 255, 140), side * (0.35 + flap));
        }
    }
    // Abdomen with segment bands.
    const Vec2 ab = b(0.5, 0.68 - lunge * 0.5);
    const double arx = b.len(0.15 * w), ary = b.len(0.2);
    cv.fill_ellipse(ab, arx + b.len(0.02), ary + b.len(0.02), outline);
    cv.fill_ellipse(ab, arx, ary, Paint::radial(ab + Vec2{-arx * 0.4, -ary * 0.5}, ary * 1.6, shade(L.shell, 0.35), shade(L.shell, -0.55)));
    for (int i = 1; i <= 3; ++i) {
        const double t = i / 4.0;
        const double yy = ab.y - ary + 2 * ary * t;
        const double half = arx * std::sqrt(std::max(0.0, 1 - (2 * t - 1) * (2 * t - 1)));
        cv.arc({ab.x, yy - half * 0.5}, half, pi * 0.15, pi * 0.85, b.len(0.018), fade(shade(L.belly, -0.2), 0.8));
    }
    if (L.sac > 0) {
        const double pulse = 0.75 + 0.25 * std::sin(pose.phase * 2 * pi) + pose.strike * 0.5;
        cv.glow(ab + Vec2{0, ary * 0.2}, arx * 1.5 * L.sac, fade(L.glow, 0.6 * std::min(1.0, pulse)), 1.6);
        cv.fill_ellipse(ab + Vec2{0, ary * 0.25}, arx * 0.5 * L.sac, ary * 0.45 * L.sac, fade(shade(L.glow, 0.3), 0.9));
    }
    if (L.spikes > 0) {
        for (int i = 0; i < 3; ++i)
            for (int side = -1; side <= 1; side += 2) {
                const Vec2 root = ab + Vec2{side * arx * 0.7, -ary * 0.5 + i * ary * 0.45};
                cv.tapered_line(root, root + Vec2{side * b.len(0.07 * L.spikes), b.len(0.03)}, b.len(0.04), b.len(0.004), shade(L.belly, -0.3));
            }
    }
    shine(cv, ab + Vec2{-arx * 0.35, -ary * 0.45}, arx * 0.35, ary * 0.22, 0.35, -0.4);
    // Thorax.
    const Vec2 th = b(0.5, 0.46 - lunge);
    cv.fill_ellipse(th, b.len(0.1 * w) + b.len(0.02), b.len(0.085) + b.len(0.02), outline);
    cv.fill_ellipse(th, b.len(0.1 * w), b.len(0.085), Paint::radial(th + Vec2{-b.len(0.04), -b.len(0.04)}, b.len(0.15), shade(L.shell, 0.3), shade(L.shell, -0.5)));
    // Head, mandibles, antennae.
    const Vec2 hd = b(0.5, 0.32 - lunge * 1.6);
    const double snap = pose.strike > 0 ? std::cos(pose.strike * 2 * pi) : 1.0;  // 1 open .. -1 shut
    if (L.mandibles > 0) {
        for (int side = -1; side <= 1; side += 2) {
            const double open = 0.2 + 0.25 * (snap * 0.5 + 0.5);
            const double len = b.len(0.07 + 0.07 * L.mandibles);
            const Vec2 root = hd + Vec2{side * b.len(0.045), -b.len(0.05)};
            const Vec2 mid = root + Vec2{side * std::sin(open) * len * 0.6, -std::cos(open) * len * 0.7};
            const Vec2 tip = mid + Vec2{-side * len * 0.35, -len * 0.35};
            cv.line(root, mid, b.len(0.045 + 0.02 * L.mandibles), outline);
            cv.line(mid, tip, b.len(0.04), outline);
            cv.tapered_line(root, mid, b.len(0.03 + 0.015 * L.mandibles), b.len(0.025), shade(L.belly, 0.35));
            cv.tapered_line(mid, tip, b.len(0.025), b.len(0.006), shade(L.belly, 0.45));
        }
    }
    for (int side = -1; side <= 1; side += 2) {
        const double wave = std::sin(pose.phase * 2 * pi + side) * 0.02 * (1 - curl);
        std::vector<Vec2> ant{hd + Vec2{side * b.len(0.03), -b.len(0.05)}, hd + Vec2{side * b.len(0.08), -b.len(0.12)},
                              hd + Vec2{side * b.len(0.13 + wave), -b.len(0.15 + wave)}};
        cv.stroke_polyline(ant, b.len(0.022), outline);
        cv.stroke_polyline(ant, b.len(0.012), shade(L.belly, 0.3));
        cv.fill_circle(ant.back(), b.len(0.018), L.glow);
    }
    cv.fill_circle(hd, b.len(0.085 * std::sqrt(w)) + b.len(0.02), outline);
    cv.fill_circle(hd, b.len(0.085 * std::sqrt(w)), Paint::radial(hd + Vec2{-b.len(0.03), -b.len(0.03)}, b.len(0.13), shade(L.shell, 0.35), shade(L.shell, -0.45)));
    for (int side = -1; side <= 1; side += 2) {
        const Vec2 eye = hd + Vec2{side * b.len(0.045), -b.len(0.02)};
        cv.fill_ellipse(eye, b.len(0.028), b.len(0.035), L.glow, side * 0.5);
        cv.fill_circle(eye + Vec2{-b.len(0.008), -b.len(0.012)}, b.len(0.01), Color(255, 255, 255, 230));
    }
    if (pose.dead > 0) {
        engine::Image out = greyed(img, pose.dead * 0.8, 1.0 - 0.45 * pose.dead);
        Canvas oc(out);
        (void)oc;
        return out;
    }
    return img;
}

}  // namespace game
