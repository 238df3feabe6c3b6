/*
 * Paints one insect frame, seen from above with the head towards the top, from a look and a pose.
 * body_of first turns both into a Body: the scaled square, the centres of head, thorax and
 * abdomen, and the abdomen's radii. The part painters read that Body and draw on the same canvas,
 * so their call order is the stacking order. Lengths are fractions of the square, which keeps the
 * proportions at any frame size. A dead pose is greyed after everything is drawn.
 */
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

// What every part painter needs: the look, the pose and where the body sits.
struct Body {
    // The look and the pose are held by reference, so both must outlive the Body; paint_insect
    // keeps it only for one call.
    const InsectLook& L;
    const InsectPose& pose;
    UnitBox b;       // the figure's square, shrunk by the grade's scale
    double lunge;    // forward shift of a strike
    Vec2 head, thorax, abdomen;
    double arx, ary;  // abdomen radii
    bool has_trim() const { return L.trim.a > 0; }
};

const Color outline = palette::outline;

void legs(Canvas& cv, const Body& s) {
    const auto& b = s.b;
    const Color leg_c = shade(s.L.belly, 0.1);
    const double curl = s.pose.dead;
    // Tripod gait, three per side from the thorax; scythes replace the front pair.
    for (int side = -1; side <= 1; side += 2)
        for (int k = s.L.scythes ? 1 : 0; k < 3; ++k) {
            // Left front, left rear and right middle share phase 0 while the other three run half
            // a cycle behind, so three legs swing one way as three swing the other.
            const double gait = ((k % 2 == 0) == (side < 0)) ? 0.0 : pi;
            const double swing = std::sin(s.pose.phase * 2 * pi + gait) * 0.07 * (1 - curl);
            const Vec2 hip = s.thorax + Vec2{side * b.len(0.06 * s.L.bulk), b.len(-0.02 + k * 0.06 * s.L.neck)};
            // Angles are measured from straight sideways with y down, so -0.55 points the front
            // leg forward and 0.55 the rear one back; multiplying only x by `side` mirrors them.
            // The swing adds at most 0.28 radians.
            const double base_a = (-0.55 + k * 0.55) + swing * 4;
            const double reach = (0.16 + 0.02 * (k == 1)) * s.L.legs * (1 - 0.55 * curl);
            const Vec2 knee = hip + Vec2{side * std::cos(base_a) * b.len(reach), std::sin(base_a) * b.len(reach) - b.len(0.03)};
            // The lower leg bends on past the knee, and dying folds it back: without swing, the
            // front one goes from -0.55 - 0.7 = -1.25 alive to -0.05 at dead = 1.
            const double foot_a = base_a + (k == 0 ? -0.7 : k == 2 ? 0.7 : 0.0) + curl * 1.2 * (k == 0 ? 1 : -1);
            const Vec2 foot = knee + Vec2{side * std::cos(foot_a) * b.len(reach * 0.9), std::sin(foot_a) * b.len(reach * 0.9) + b.len(0.03)};
            // Both outlines go down before either colour, otherwise the lower leg's outline would
            // cut across the knee.
            cv.line(hip, knee, b.len(0.05), outline);
            cv.line(knee, foot, b.len(0.04), outline);
            cv.line(hip, knee, b.len(0.03), leg_c);
            cv.tapered_line(knee, foot, b.len(0.026), b.len(0.01), leg_c);
            if (s.has_trim()) cv.fill_circle(knee, b.len(0.016), s.L.trim);
        }
}

void broad_wings(Canvas& cv, const Body& s) {
    const auto& b = s.b;
    // Two wing beats fit one walk cycle, so phase 1 joins phase 0 without a jump; at dead = 1 the
    // wings are still.
    const double flap = std::sin(s.pose.phase * 4 * pi) * 0.12 * (1 - s.pose.dead);
    for (int side = -1; side <= 1; side += 2) {
        for (int pair = 0; pair < 2; ++pair) {
            const Vec2 c = s.thorax + Vec2{side * b.len(pair == 0 ? 0.22 : 0.16), b.len(pair == 0 ? -0.02 : 0.17)};
            const double rx = b.len(pair == 0 ? 0.21 : 0.14), ry = b.len(pair == 0 ? 0.15 : 0.11);
            const double a = side * (pair == 0 ? -0.35 : 0.45) + side * flap;
            cv.fill_ellipse(c, rx + b.len(0.015), ry + b.len(0.015), outline, a);
            cv.fill_ellipse(c, rx, ry, Paint::radial(c, rx * 1.1, shade(s.L.shell, 0.35), shade(s.L.shell, -0.45)), a);
            cv.stroke_ellipse(c, rx * 0.75, ry * 0.7, b.len(0.012), fade(shade(s.L.belly, 0.1), 0.7), a);
            if (pair == 0) {
                // Eye spot: rings of the glow colour.
                const Vec2 eye = c + Vec2{side * rx * 0.25, -ry * 0.05};
                cv.fill_circle(eye, b.len(0.055), outline);
                cv.fill_circle(eye, b.len(0.045), s.L.glow);
                cv.fill_circle(eye, b.len(0.022), shade(s.L.belly, -0.3));
                // Here `spikes` is only a switch and its size is not used. abdomen leaves its own
                // spines out for these wings, so a figure has them in one place. With no flap, the
                // right wing's claws point at about -1.02, -0.57 and -0.12 radians, from steeply
                // forward to nearly sideways.
                if (s.L.spikes > 0)
                    for (int t = 0; t < 3; ++t) {
                        const double ang = -pi / 2 + side * (0.9 + t * 0.45) + a;
                        const Vec2 root = c + Vec2{std::cos(ang) * rx * 0.95, std::sin(ang) * ry * 0.95};
                        cv.tapered_line(root, root + Vec2{std::cos(ang) * b.len(0.06), std::sin(ang) * b.len(0.06)}, b.len(0.03),
                                        b.len(0.003), shade(s.L.belly, -0.2));
                    }
            }
        }
    }
}

void clear_wings(Canvas& cv, const Body& s) {
    const auto& b = s.b;
    const double flap = std::sin(s.pose.phase * 4 * pi) * 0.15;
    for (int side = -1; side <= 1; side += 2) {
        const Vec2 c = s.thorax + Vec2{side * b.len(0.13), b.len(0.12)};
        cv.fill_ellipse(c, b.len(0.09), b.len(0.22), Color(200, 240, 255, 90), side * (0.35 + flap));
        cv.stroke_ellipse(c, b.len(0.09), b.len(0.22), b.len(0.012), Color(220, 250, 255, 150), side * (0.35 + flap));
        cv.line(c + Vec2{0, -b.len(0.14)}, c + Vec2{side * b.len(0.05), b.len(0.14)}, b.len(0.008), Color(220, 250, 255, 110));
    }
}

void abdomen(Canvas& cv, const Body& s) {
    const auto& b = s.b;
    const InsectLook& L = s.L;
    const Vec2 ab = s.abdomen;
    const double arx = s.arx, ary = s.ary;
    if (L.stripes) {  // the sting
        // The sting starts inside the abdomen, at 0.8 of its radius, so the ellipse painted next
        // hides the root.
        cv.tapered_line(ab + Vec2{0, ary * 0.8}, ab + Vec2{0, ary + b.len(0.1)}, b.len(0.05), b.len(0.004), outline);
        cv.tapered_line(ab + Vec2{0, ary * 0.8}, ab + Vec2{0, ary + b.len(0.09)}, b.len(0.03), b.len(0.002), shade(L.belly, 0.5));
    }
    cv.fill_ellipse(ab, arx + b.len(0.02), ary + b.len(0.02), outline);
    cv.fill_ellipse(ab, arx, ary, Paint::radial(ab + Vec2{-arx * 0.4, -ary * 0.5}, ary * 1.6, shade(L.shell, 0.35), shade(L.shell, -0.55)));
    for (int i = 1; i <= 3; ++i) {
        // The three marks cross at a quarter, half and three quarters of the length. `half` is the
        // ellipse's half-width there: at t = 0.25 it is sqrt(1 - 0.25), about 0.87 of arx.
        const double t = i / 4.0;
        const double yy = ab.y - ary + 2 * ary * t;
        const double half = arx * std::sqrt(std::max(0.0, 1 - (2 * t - 1) * (2 * t - 1)));
        if (L.stripes) {
            cv.fill_sdf({ab.x - arx, yy - b.len(0.03), 2 * arx, b.len(0.06)}, [&](double x, double y) {
                const double dx = (x - ab.x) / arx, dy = (y - ab.y) / ary;
                const double inside = std::sqrt(dx * dx + dy * dy) - 1;
                // The larger of two distances gives the overlap of two shapes, here a flat band
                // and the abdomen's ellipse, so the stripe is cut off at the body's edge.
                // Multiplying by arx turns the ellipse term from radius units into roughly pixels,
                // to match the band term.
                return std::max(std::fabs(y - yy) - b.len(0.028), inside * arx);
            }, Paint::solid(L.glow));
        } else {
            cv.arc({ab.x, yy - half * 0.5}, half, pi * 0.15, pi * 0.85, b.len(0.018), fade(shade(L.belly, -0.2), 0.8));
        }
    }
    if (L.elytra) {
        // Two hard cases meeting at a seam, wider than the soft abdomen under them.
        const double ex = arx * 1.12, ey = ary * 1.02;
        // Shifted forward by 0.08 ary, the cases reach 1.10 of the abdomen's radius in front but
        // only 0.94 behind.
        const Vec2 ec = ab + Vec2{0, -ary * 0.08};
        cv.fill_ellipse(ec, ex + b.len(0.02), ey + b.len(0.02), outline);
        cv.fill_ellipse(ec, ex, ey, Paint::linear(ec + Vec2{-ex, -ey}, ec + Vec2{ex, ey}, shade(L.shell, 0.4), shade(L.shell, -0.6)));
        cv.line(ec + Vec2{0, -ey}, ec + Vec2{0, ey * 0.95}, b.len(0.022), outline);
        for (int side = -1; side <= 1; side += 2)
            cv.stroke_ellipse(ec + Vec2{side * ex * 0.45, 0}, ex * 0.38, ey * 0.75, b.len(0.012), fade(shade(L.shell, 0.5), 0.6));
        if (s.has_trim()) cv.stroke_ellipse(ec, ex - b.len(0.01), ey - b.len(0.01), b.len(0.018), L.trim);
    }
    if (L.sac > 0) {
        // Breathes between 0.5 and 1.0 by itself; a strike adds up to 0.5, so at strike = 1 the
        // capped value is full at every phase.
        const double pulse = 0.75 + 0.25 * std::sin(s.pose.phase * 2 * pi) + s.pose.strike * 0.5;
        cv.glow(ab + Vec2{0, ary * 0.2}, arx * 1.5 * L.sac, fade(L.glow, 0.6 * std::min(1.0, pulse)), 1.6);
        cv.fill_ellipse(ab + Vec2{0, ary * 0.25}, arx * 0.5 * L.sac, ary * 0.45 * L.sac, fade(shade(L.glow, 0.3), 0.9));
    }
    // Spore pods stand out round the abdomen's rim, from one side over the tail to the other.
    for (int i = 0; i < L.pods; ++i) {
        // One pod is a special case because the spacing divides by pods - 1; it sits at the tail.
        // Three pods get -0.2, pi / 2 and pi + 0.2, the outer two slightly forward of the
        // abdomen's middle.
        const double a = L.pods == 1 ? pi / 2 : -0.2 + i * (pi + 0.4) / (L.pods - 1);
        const Vec2 p = ab + Vec2{std::cos(a) * (arx + b.len(0.02)), std::sin(a) * (ary + b.len(0.02))};
        cv.fill_circle(p, b.len(0.058), outline);
        cv.fill_circle(p, b.len(0.045), Paint::radial(p + Vec2{-b.len(0.012), -b.len(0.012)}, b.len(0.05), shade(L.glow, 0.5), L.glow));
        cv.glow(p, b.len(0.07), fade(L.glow, 0.5), 1.6);
    }
    if (L.spikes > 0 && L.wings != 2) {
        for (int i = 0; i < 3; ++i)
            for (int side = -1; side <= 1; side += 2) {
                const Vec2 root = ab + Vec2{side * arx * 0.85, -ary * 0.5 + i * ary * 0.45};
                const Color tip = s.has_trim() ? L.trim : shade(L.belly, -0.3);
                cv.tapered_line(root, root + Vec2{side * b.len(0.08 * L.spikes), b.len(0.03)}, b.len(0.045), b.len(0.004), outline);
                cv.tapered_line(root, root + Vec2{side * b.len(0.07 * L.spikes), b.len(0.03)}, b.len(0.03), b.len(0.003), tip);
            }
    }
    if (L.markings > 0) {
        const Color m = fade(L.glow, 0.5 + 0.4 * L.markings);
        cv.stroke_polyline({ab + Vec2{-arx * 0.45, -ary * 0.5}, ab + Vec2{0, -ary * 0.1}, ab + Vec2{arx * 0.45, -ary * 0.5}}, b.len(0.02), m);
        cv.stroke_polyline({ab + Vec2{-arx * 0.35, ary * 0.1}, ab + Vec2{0, ary * 0.45}, ab + Vec2{arx * 0.35, ary * 0.1}}, b.len(0.018), m);
    }
    shine(cv, ab + Vec2{-arx * 0.35, -ary * 0.45}, arx * 0.35, ary * 0.22, 0.35, -0.4);
}

void thorax(Canvas& cv, const Body& s) {
    const auto& b = s.b;
    const double rx = b.len(0.1 * s.L.bulk), ry = b.len(0.085 * s.L.neck);
    cv.fill_ellipse(s.thorax, rx + b.len(0.02), ry + b.len(0.02), outline);
    cv.fill_ellipse(s.thorax, rx, ry, Paint::radial(s.thorax + Vec2{-b.len(0.04), -b.len(0.04)}, b.len(0.15), shade(s.L.shell, 0.3), shade(s.L.shell, -0.5)));
    if (s.has_trim()) cv.stroke_ellipse(s.thorax, rx - b.len(0.012), ry - b.len(0.012), b.len(0.014), fade(s.L.trim, 0.9));
    if (s.L.markings > 0) cv.fill_circle(s.thorax, b.len(0.025), fade(s.L.glow, 0.6 + 0.3 * s.L.markings));
}

void scythes(Canvas& cv, const Body& s) {
    const auto& b = s.b;
    // Rises to 1 at half strike and falls back. The tip is 0.26 ahead of the root at rest and 0.36
    // at the peak, and folds inward less, so the blades open as they reach out.
    const double raise = s.pose.strike > 0 ? std::sin(s.pose.strike * pi) : 0.0;
    for (int side = -1; side <= 1; side += 2) {
        const Vec2 root = s.thorax + Vec2{side * b.len(0.07 * s.L.bulk), -b.len(0.05 * s.L.neck)};
        const Vec2 elbow = root + Vec2{side * b.len(0.13), -b.len(0.1 + 0.06 * raise)};
        const Vec2 tip = elbow + Vec2{-side * b.len(0.1 - 0.06 * raise), -b.len(0.16 + 0.04 * raise)};
        cv.line(root, elbow, b.len(0.06), outline);
        cv.line(root, elbow, b.len(0.035), shade(s.L.shell, 0.1));
        const Vec2 back = elbow + Vec2{side * b.len(0.035), -b.len(0.02)};
        cv.fill_polygon({elbow, back, tip}, outline);
        const Vec2 in_elbow = elbow + Vec2{side * b.len(0.008), -b.len(0.008)};
        cv.fill_polygon({in_elbow, back - Vec2{side * b.len(0.006), -b.len(0.004)}, tip + Vec2{0, b.len(0.02)}},
                        Paint::linear(elbow, tip, shade(s.L.shell, 0.5), s.has_trim() ? s.L.trim : Color(235, 245, 255)));
    }
}

void head(Canvas& cv, const Body& s) {
    const auto& b = s.b;
    const InsectLook& L = s.L;
    const Vec2 hd = s.head;
    // The square root makes the head grow more slowly than the body: bulk 1.44 widens the thorax
    // by 44 percent and the head by 20.
    const double hr = b.len(0.085 * std::sqrt(L.bulk));
    const double snap = s.pose.strike > 0 ? std::cos(s.pose.strike * 2 * pi) : 1.0;  // 1 open .. -1 shut
    if (L.mandibles > 0) {
        for (int side = -1; side <= 1; side += 2) {
            // Half strike gives snap = -1 and an angle of 0.2, against 0.45 when open; the jaws
            // are open again at strike = 1.
            const double open = 0.2 + 0.25 * (snap * 0.5 + 0.5);
            const double len = b.len(0.07 + 0.07 * L.mandibles);
            const Vec2 root = hd + Vec2{side * hr * 0.53, -hr * 0.59};
            const Vec2 mid = root + Vec2{side * std::sin(open) * len * 0.6, -std::cos(open) * len * 0.7};
            const Vec2 tip = mid + Vec2{-side * len * 0.35, -len * 0.35};
            // Big jaws read as pale chitin; small ones stay in the body's colour.
            const Color bone = mix(L.shell, Color(240, 230, 205), std::min(0.6, 0.4 * L.mandibles));
            const Color jaw = s.has_trim() ? mix(bone, L.trim, 0.5) : bone;
            cv.line(root, mid, b.len(0.045 + 0.025 * L.mandibles), outline);
            cv.line(mid, tip, b.len(0.04 + 0.01 * L.mandibles), outline);
            cv.tapered_line(root, mid, b.len(0.03 + 0.018 * L.mandibles), b.len(0.025), shade(bone, -0.2));
            cv.tapered_line(mid, tip, b.len(0.025 + 0.005 * L.mandibles), b.len(0.006), jaw);
        }
    }
    const double curl = s.pose.dead;
    if (L.tendrils) {
        for (int k = 0; k < 4; ++k) {
            const double base = -pi / 2 + (k - 1.5) * 0.45;
            std::vector<Vec2> t;
            for (int j = 0; j <= 5; ++j) {
                const double f = j / 5.0;
                // The factor f keeps each root fixed and lets the sway grow to 0.35 radians at the
                // tip; the 1.7 per tendril puts them out of step.
                const double wob = std::sin(s.pose.phase * 2 * pi + k * 1.7 + f * 4) * 0.35 * f * (1 - curl);
                const double r = hr * 0.8 + b.len(0.2) * f * (1 - 0.5 * curl);
                t.push_back(hd + Vec2{std::cos(base + wob) * r, std::sin(base + wob) * r});
            }
            cv.stroke_polyline(t, b.len(0.034), outline);
            cv.stroke_polyline(t, b.len(0.018), shade(L.shell, 0.25));
            cv.fill_circle(t.back(), b.len(0.022), L.glow);
        }
    } else {
        for (int side = -1; side <= 1; side += 2) {
            const double wave = std::sin(s.pose.phase * 2 * pi + side) * 0.02 * (1 - curl);
            std::vector<Vec2> ant{hd + Vec2{side * b.len(0.03), -hr * 0.59}, hd + Vec2{side * b.len(0.08), -b.len(0.12)},
                                  hd + Vec2{side * b.len(0.13 + wave), -b.len(0.15 + wave)}};
            cv.stroke_polyline(ant, b.len(0.022), outline);
            cv.stroke_polyline(ant, b.len(0.012), shade(L.belly, 0.3));
            if (L.wings == 2) {  // feathered, as a moth's
                for (int j = 1; j <= 3; ++j) {
                    const Vec2 p = ant[1] + (ant[2] - ant[1]) * (j / 3.5);
                    cv.line(p, p + Vec2{side * b.len(0.03), b.len(0.02)}, b.len(0.01), shade(L.belly, 0.4));
                }
            }
            cv.fill_circle(ant.back(), b.len(0.018), L.glow);
        }
    }
    if (L.horn > 0) {
        // The horn starts within the head and is drawn before the head disc, which hides its broad
        // base.
        const Vec2 root = hd + Vec2{0, -hr * 0.3};
        const Vec2 tip = hd + Vec2{0, -hr - b.len(0.12 * L.horn)};
        cv.tapered_line(root, tip, hr * 0.9, b.len(0.012), outline);
        cv.tapered_line(root, tip + Vec2{0, b.len(0.012)}, hr * 0.7, b.len(0.006),
                        Paint::linear(root, tip, shade(L.shell, 0.2), s.has_trim() ? L.trim : shade(L.shell, 0.6)));
    }
    cv.fill_circle(hd, hr + b.len(0.02), outline);
    if (L.tendrils) {
        // A round maw ringed with teeth.
        cv.fill_circle(hd, hr, Paint::radial(hd, hr, shade(L.glow, -0.7), shade(L.shell, -0.2)));
        for (int k = 0; k < 8; ++k) {
            const double a = k * pi / 4;
            cv.tapered_line(hd + Vec2{std::cos(a) * hr * 0.95, std::sin(a) * hr * 0.95}, hd + Vec2{std::cos(a) * hr * 0.45, std::sin(a) * hr * 0.45},
                            b.len(0.025), b.len(0.004), Color(240, 235, 220));
        }
        cv.glow(hd, hr * 0.6, fade(L.glow, 0.8), 1.5);
    } else {
        cv.fill_circle(hd, hr, Paint::radial(hd + Vec2{-b.len(0.03), -b.len(0.03)}, b.len(0.13), shade(L.shell, 0.35), shade(L.shell, -0.45)));
        for (int side = -1; side <= 1; side += 2) {
            const Vec2 eye = hd + Vec2{side * hr * 0.53, -hr * 0.235};
            cv.fill_ellipse(eye, b.len(0.028), b.len(0.035), L.glow, side * 0.5);
            cv.fill_circle(eye + Vec2{-b.len(0.008), -b.len(0.012)}, b.len(0.01), Color(255, 255, 255, 230));
        }
    }
    if (L.crown) {
        // Five-spiked crest behind the head.
        std::vector<Vec2> crest;
        for (int k = 0; k <= 8; ++k) {
            const double a = pi + k * pi / 8;
            // Even k reach out and odd k fall in, so the nine points make five spikes with four
            // notches between them.
            const double r = hr * (k % 2 == 0 ? 1.55 : 1.05);
            crest.push_back(hd + Vec2{std::cos(a) * r, std::sin(a) * r * 0.9 + hr * 0.35});
        }
        cv.stroke_polyline(crest, b.len(0.045), outline);
        cv.stroke_polyline(crest, b.len(0.025), L.trim.a > 0 ? L.trim : palette::gold);
        cv.fill_circle(hd + Vec2{0, -hr * 1.2}, b.len(0.03), L.glow);
    }
}

Body body_of(const InsectLook& L, const InsectPose& pose, int size) {
    const double scale = std::clamp(L.scale, 0.3, 1.0);
    const double inset = size * (1 - scale) / 2;
    // The square is centred across and set slightly low: size 100 at scale 0.6 gives x = 20, y =
    // 24 and side 60. The other members start empty because they are measured through this box.
    Body s{L, pose, UnitBox{inset, inset + size * (1 - scale) * 0.1, size * scale}, 0, {}, {}, {}, 0, 0};
    const auto& b = s.b;
    // The strike leans forward and returns, peaking at 0.5. The head moves 1.6 times the lunge,
    // the thorax once and the abdomen half, so the body stretches into the bite.
    s.lunge = std::sin(pose.strike * pi) * 0.06;
    // Neck 1.5 gives 0.025: the head moves 0.04 forward and the thorax 0.0125, while the abdomen
    // moves 0.0075 back, making room for the longer thorax.
    const double neck_shift = (L.neck - 1) * 0.05;
    s.thorax = b(0.5, 0.46 - s.lunge - neck_shift * 0.5);
    s.head = b(0.5, 0.32 - s.lunge * 1.6 - neck_shift * 1.6);
    s.abdomen = b(0.5, 0.68 - s.lunge * 0.5 + neck_shift * 0.3);
    s.arx = b.len(0.15 * L.bulk * L.swell);
    s.ary = b.len(0.2 * std::sqrt(L.swell));
    // Moves the centre back by the growth in ary, so swelling extends the tail while the front
    // edge stays at the thorax: swell 1.44 gives ary 0.24 and a shift of 0.04.
    s.abdomen.y += s.ary - b.len(0.2);
    return s;
}

}  // namespace

engine::Image paint_insect(const InsectLook& L, const InsectPose& pose, int size) {
    engine::Image img(size, size);
    Canvas cv(img);
    const Body s = body_of(L, pose, size);
    if (L.aura > 0) {
        cv.glow(s.thorax, s.b.len(0.5), fade(L.trim.a > 0 ? L.trim : L.glow, 0.35 * L.aura), 1.4);
        for (int k = 0; k < 6; ++k) {
            // One cycle turns the ring by a sixth, which is the spacing of its six sparkles, so
            // phase 1 looks the same as phase 0.
            const double a = k * pi / 3 + pose.phase * pi / 3;
            sparkle(cv, s.thorax + Vec2{std::cos(a) * s.b.len(0.4), std::sin(a) * s.b.len(0.4)}, s.b.len(0.035), fade(L.glow, L.aura));
        }
    }
    // Painted back to front: broad wings under the legs, clear wings over them, then abdomen,
    // thorax and head, with the body covering the hips. Scythes go on last so that a strike passes
    // over the head.
    if (L.wings == 2) broad_wings(cv, s);
    legs(cv, s);
    if (L.wings == 1) clear_wings(cv, s);
    abdomen(cv, s);
    thorax(cv, s);
    head(cv, s);
    if (L.scythes) scythes(cv, s);
    // Greying the finished picture treats all parts alike, glows included; dead = 1 takes out 80
    // percent of the colour and leaves brightness at 0.55.
    if (pose.dead > 0) return greyed(img, pose.dead * 0.8, 1.0 - 0.45 * pose.dead);
    return img;
}

}  // namespace game
