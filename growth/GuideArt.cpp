/*
 * Paints the guide's three pictures in code and hands them out as shared images. Positions and
 * nearly all lengths are fractions of the square's side, passed through UnitBox, so a picture
 * scales with the size it is given. Painting runs from back to front, and most shapes get their
 * rim from a larger dark shape laid under a smaller coloured one, so the order of the calls
 * matters.
 */
#include "growth/GuideArt.h"

#include <numbers>
#include <cmath>

#include "art/Canvas.h"
#include "art/Shade.h"
#include "art/Shapes.h"
#include "art/UnitBox.h"

namespace game {

using engine::Color;
using engine::Image;
using engine::Vec2;

namespace {

using std::numbers::pi;
constexpr Color outline = Color::hex(0x0a0d22);
constexpr Color shell = Color::hex(0x5fb84a);
constexpr Color shell_dark = Color::hex(0x2c6a2a);
constexpr Color glow_green = Color::hex(0xd8ff7a);
constexpr Color cyan = Color::hex(0x5fcde4);

void eye(Canvas& cv, Vec2 c, double r) {
    // The rim is a fixed 3 pixels, not a share of the radius. In the 220 pixel seer the eye's
    // radius is 0.075 * 220 = 16.5, so the dark disc has 19.5.
    cv.fill_circle(c, r + 3, outline);
    cv.fill_circle(c, r, Paint::radial(c + Vec2{-r * 0.2, -r * 0.3}, r * 1.2, Color(255, 255, 255), Color::hex(0xc9e8ff)));
    const Vec2 pupil = c + Vec2{r * 0.12, r * 0.12};
    cv.fill_circle(pupil, r * 0.58, Color::hex(0x15204a));
    cv.fill_circle(pupil, r * 0.36, Paint::radial(pupil, r * 0.4, cyan, Color::hex(0x1a6a8a)));
    cv.fill_circle(pupil + Vec2{-r * 0.22, -r * 0.26}, r * 0.2, Color(255, 255, 255));
    cv.fill_circle(pupil + Vec2{r * 0.2, r * 0.2}, r * 0.08, Color(255, 255, 255, 200));
}

// A friendly beetle-like seer of the swarm: round head, big eyes, glowing antennae, a
// little crown of horns, wings folded behind.
Image paint_seer(int size) {
    Image img(size, size);
    Canvas cv(img);
    const UnitBox b{0, 0, double(size)};
    cv.glow(b(0.5, 0.55), b.len(0.5), Color(140, 255, 160, 90), 1.6);
    // Wings behind the body.
    for (int s = -1; s <= 1; s += 2) {
        // s takes only -1 and 1, which puts the wings at 0.23 and 0.77 of the width. The same sign
        // turns their tilt, so they mirror each other.
        const Vec2 wc = b(0.5 + s * 0.27, 0.66);
        cv.fill_ellipse(wc, b.len(0.17), b.len(0.26), Color(190, 240, 255, 90), s * 0.5);
        cv.stroke_ellipse(wc, b.len(0.17), b.len(0.26), b.len(0.012), Color(200, 250, 255, 170), s * 0.5);
    }
    // Body.
    const Vec2 body = b(0.5, 0.76);
    cv.fill_ellipse(body, b.len(0.25), b.len(0.21), outline);
    // The gradient's rectangle is the ellipse's own bounds: 0.5 - 0.23 = 0.27 across and 0.76 -
    // 0.19 = 0.57 down. Change both together, or the shading no longer spans the body.
    cv.fill_ellipse(body, b.len(0.23), b.len(0.19), Paint::vertical(b.rect(0.27, 0.57, 0.46, 0.38), shade(shell, 0.25), shell_dark));
    cv.line(b(0.5, 0.6), b(0.5, 0.94), b.len(0.012), fade(outline, 0.6));
    cv.fill_ellipse(b(0.5, 0.82), b.len(0.1), b.len(0.08), Paint::radial(b(0.5, 0.82), b.len(0.1), glow_green, fade(glow_green, 0.1)));
    // Antennae with glowing tips.
    for (int s = -1; s <= 1; s += 2) {
        // The roots lie inside the head's circle, which is painted later and hides where the
        // antennae begin.
        const Vec2 root = b(0.5 + s * 0.09, 0.2);
        const Vec2 tip = b(0.5 + s * 0.3, 0.05);
        cv.tapered_line(root, tip, b.len(0.03), b.len(0.015), outline);
        cv.tapered_line(root, tip, b.len(0.018), b.len(0.008), shell_dark);
        cv.glow(tip, b.len(0.08), Color(220, 255, 140, 220), 1.5);
        cv.fill_circle(tip, b.len(0.035), glow_green);
    }
    // Head.
    const Vec2 head = b(0.5, 0.4);
    cv.fill_circle(head, b.len(0.25), outline);
    cv.fill_circle(head, b.len(0.235), Paint::radial(b(0.44, 0.3), b.len(0.3), shade(shell, 0.35), shell_dark));
    shine(cv, b(0.41, 0.26), b.len(0.08), b.len(0.04), 0.5);
    // Crown of three small horns.
    for (int k = -1; k <= 1; ++k) {
        const Vec2 base = b(0.5 + k * 0.07, 0.18);
        // The middle horn is 0.08 high and the outer two 0.06, each of those leaning outwards by
        // 0.02. Height is subtracted because y grows downwards.
        cv.tapered_line(base, base + Vec2{k * b.len(0.02), -b.len(0.08 - std::abs(k) * 0.02)}, b.len(0.035), b.len(0.006),
                        Color::hex(0xffc93c));
    }
    // The eyes sit 0.095 either side of the centre line; move both to keep the face even.
    eye(cv, b(0.405, 0.42), b.len(0.075));
    eye(cv, b(0.595, 0.42), b.len(0.075));
    // Cheeks and a smile between two small mandibles.
    cv.fill_circle(b(0.33, 0.52), b.len(0.03), Color(255, 140, 170, 120));
    cv.fill_circle(b(0.67, 0.52), b.len(0.03), Color(255, 140, 170, 120));
    cv.arc(b(0.5, 0.5), b.len(0.07), 0.2 * pi, 0.8 * pi, b.len(0.016), outline);
    for (int s = -1; s <= 1; s += 2)
        cv.tapered_line(b(0.5 + s * 0.1, 0.58), b(0.5 + s * 0.04, 0.64), b.len(0.03), b.len(0.008), Color::hex(0xe8d9a0));
    return img;
}

Image paint_ring(int size) {
    Image img(size, size);
    Canvas cv(img);
    const UnitBox b{0, 0, double(size)};
    const Vec2 c = b(0.5, 0.5);
    cv.glow(c, b.len(0.5), Color(95, 205, 228, 120), 2.2);
    // The dark band is 0.07 wide and the bright one over it 0.045, which leaves 0.0125 of rim on
    // each side, or 2 pixels at a side of 160.
    cv.stroke_circle(c, b.len(0.4), b.len(0.07), outline.with_alpha(160));
    cv.stroke_circle(c, b.len(0.4), b.len(0.045), Color(150, 240, 255));
    cv.stroke_circle(c, b.len(0.28), b.len(0.02), Color(200, 250, 255, 170));
    return img;
}

// A claw-like hand: one long pointing finger from the bottom right towards the top left.
Image paint_finger(int size) {
    Image img(size, size);
    Canvas cv(img);
    const UnitBox b{0, 0, double(size)};
    const Color skin = Color::hex(0xfff4e0);
    const Color skin_dark = Color::hex(0xe8c9a0);
    // GuidePointer turns the picture on the understanding that the tip is at the top left, so
    // moving the tip here would shift where the hand seems to point.
    const Vec2 tip = b(0.1, 0.1), knuckle = b(0.52, 0.52);
    // Finger and palm both get their dark shape before either gets its skin; otherwise a dark seam
    // would cross the hand where they join.
    cv.line(tip, knuckle, b.len(0.2), outline);
    cv.fill_ellipse(b(0.68, 0.7), b.len(0.25), b.len(0.21), outline, 0.75);
    cv.line(tip, knuckle, b.len(0.15), skin);
    cv.fill_ellipse(b(0.68, 0.7), b.len(0.225), b.len(0.185), Paint::vertical(b.rect(0.45, 0.5, 0.45, 0.42), skin, skin_dark), 0.75);
    // Folded fingers and the thumb.
    for (int k = 0; k < 3; ++k)
        cv.arc(b(0.62 + k * 0.08, 0.62 + k * 0.08), b.len(0.1), 0.9 * pi, 1.6 * pi, b.len(0.018), fade(outline, 0.7));
    // The thumb comes after the palm with a rim of its own, so it stands out against the skin
    // beneath it.
    cv.line(b(0.5, 0.74), b(0.38, 0.64), b.len(0.12), outline);
    cv.line(b(0.5, 0.74), b(0.38, 0.64), b.len(0.08), skin);
    cv.fill_ellipse(b(0.16, 0.16), b.len(0.045), b.len(0.03), Color::hex(0xffd0d8), 0.785);
    return img;
}

}  // namespace

// Nothing is cached: each call paints all three pictures again, so keep the result.
GuideArt paint_guide_art() {
    GuideArt art;
    art.seer = share(paint_seer(220));
    art.ring = share(paint_ring(160));
    art.finger = share(paint_finger(120));
    return art;
}

}  // namespace game
