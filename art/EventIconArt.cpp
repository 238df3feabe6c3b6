/*
 * Paints round event icons: a badge with a coloured ring, then one picture inset on top of it.
 * paint_event_icon splits the index into a picture number and a round; the number picks a painter
 * in motif, and the round changes the ring so that repeated pictures differ. Painters take a
 * UnitBox and give positions and sizes as fractions of it, so they work at other sizes and inside
 * smaller boxes. They keep no state between calls and layer shapes on one canvas, so the order of
 * draw calls decides what covers what. Some pictures are built from others, such as the gate, the
 * egg and the hive.
 */
#include "art/EventIconArt.h"

#include <numbers>
#include <cmath>
#include <tuple>
#include <vector>

#include "art/Canvas.h"
#include "art/CurrencyArt.h"
#include "art/Glyphs.h"
#include "art/InsectArt.h"
#include "art/MachineArt.h"
#include "art/ImageOps.h"
#include "art/OreArt.h"
#include "art/Palette.h"
#include "art/Pictograms.h"
#include "art/Shade.h"
#include "art/Shapes.h"
#include "art/UnitBox.h"

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

using std::numbers::pi;
// Must match the numbered cases in motif. Too low, and the last pictures are never reached; too
// high, and the extra numbers fall to the default wreck. It also sets where paint_event_icon
// starts a new round.
constexpr int motif_count = 34;

void badge(Canvas& cv, const UnitBox& b, Color ring) {
    cv.fill_circle(b(0.5, 0.5), b.len(0.48), palette::outline);
    cv.fill_circle(b(0.5, 0.5), b.len(0.45), Paint::vertical(b.rect(0, 0.05, 1, 0.9), shade(ring, 0.35), shade(ring, -0.45)));
    cv.fill_circle(b(0.5, 0.5), b.len(0.39), Paint::radial(b(0.5, 0.4), b.len(0.5), Color::hex(0x263a7a), Color::hex(0x0b1233)));
    // Stars are placed by formula, not at random, so the backdrop is the same in each icon. Angles
    // step by 2.39 radians, close to the golden angle, which avoids visible spokes; distances stay
    // between 0.12 and 0.37, inside the 0.39 centre disc.
    for (int i = 0; i < 9; ++i) {
        const double a = i * 2.39, r = 0.12 + 0.25 * std::fmod(i * 0.61, 1.0);
        cv.fill_circle(b(0.5 + std::cos(a) * r, 0.5 + std::sin(a) * r), b.len(0.007 + 0.004 * (i % 3)), Color(255, 255, 255, 170));
    }
}

// --- the old set's pictures, each now one event's ----------------------------------------

void wreck(Canvas& cv, const UnitBox& b) { rocket(cv, b, 0.6, true); }

// The streaks share one starting point under the big rock and fan out to the upper left. They are
// drawn first so that the rock hides their wide ends.
void meteors(Canvas& cv, const UnitBox& b) {
    for (int i = 0; i < 3; ++i)
        cv.tapered_line(b(0.58, 0.42), b(0.2 - i * 0.03, 0.2 + i * 0.12), b.len(0.22 - i * 0.05), b.len(0.02),
                        fade(i == 0 ? Color::hex(0xffb52e) : Color::hex(0xff6a3a), 0.85));
    cv.fill_circle(b(0.6, 0.58), b.len(0.18), Paint::radial(b(0.55, 0.5), b.len(0.26), Color::hex(0xb59a88), Color::hex(0x4a3a3a)));
    cv.fill_circle(b(0.64, 0.62), b.len(0.04), Color::hex(0x3a2c2c));
    cv.fill_circle(b(0.55, 0.52), b.len(0.03), Color::hex(0x3a2c2c));
    // Two small meteors, at (0.28, 0.7) and (0.78, 0.24), with trails that run up and to the left
    // like the big one's.
    for (int i = 0; i < 2; ++i) {
        const Vec2 c = b(0.28 + i * 0.5, 0.7 - i * 0.46);
        cv.tapered_line(c, c + Vec2{-b.len(0.14), -b.len(0.12)}, b.len(0.07), b.len(0.01), fade(Color::hex(0xffb52e), 0.7));
        cv.fill_circle(c, b.len(0.05), Color::hex(0x9a8070));
    }
}

void beacon(Canvas& cv, const UnitBox& b) {
    cv.line(b(0.5, 0.45), b(0.5, 0.78), b.len(0.05), Color::hex(0xcfd8ea));
    cv.line(b(0.5, 0.6), b(0.38, 0.8), b.len(0.04), Color::hex(0x8a97b8));
    cv.line(b(0.5, 0.6), b(0.62, 0.8), b.len(0.04), Color::hex(0x8a97b8));
    cv.fill_circle(b(0.5, 0.42), b.len(0.06), Color::hex(0x6bff9a));
    // Signal waves at radii 0.12, 0.20 and 0.28, fading to 0.8, 0.6 and 0.4. The two arcs mirror
    // each other about -pi/2 and leave a gap straight above the lamp.
    for (int i = 1; i <= 3; ++i) {
        cv.arc(b(0.5, 0.42), b.len(0.08 * i + 0.04), -pi * 0.85, -pi * 0.55, b.len(0.035), fade(Color::hex(0x6bff9a), 1.0 - i * 0.2));
        cv.arc(b(0.5, 0.42), b.len(0.08 * i + 0.04), -pi * 0.45, -pi * 0.15, b.len(0.035), fade(Color::hex(0x6bff9a), 1.0 - i * 0.2));
    }
}

// Each arc covers 4.2 of the 6.28 radians in a circle and starts 2 radians after the one inside
// it, so the gaps turn and read as a spiral. The colour goes from `from` at the inner arc to `to`
// at the outer. gravity_knot uses it without the bolt.
void swirl(Canvas& cv, const UnitBox& b, Color from, Color to, bool lightning) {
    const Vec2 c = b(0.5, 0.5);
    for (int i = 0; i < 3; ++i)
        cv.arc(c, b.len(0.1 + i * 0.08), i * 2.0, i * 2.0 + 4.2, b.len(0.05), fade(mix(from, to, i / 2.0), 0.9));
    if (lightning) {
        // The same bolt is drawn twice: a wide faint stroke for the halo, then a narrow bright one
        // over it. Both point lists must stay alike.
        cv.stroke_polyline({b(0.52, 0.16), b(0.4, 0.46), b(0.56, 0.5), b(0.44, 0.84)}, b.len(0.09), fade(Color::hex(0xfff07a), 0.35));
        cv.stroke_polyline({b(0.52, 0.16), b(0.4, 0.46), b(0.56, 0.5), b(0.44, 0.84)}, b.len(0.05), Color::hex(0xfff07a));
        cv.stroke_polyline({b(0.7, 0.2), b(0.64, 0.34), b(0.74, 0.36)}, b.len(0.03), Color::hex(0xfff07a));
    }
}

// Space pulled into a knot: a bent grid round a bright point, stars drawn along.
void gravity_knot(Canvas& cv, const UnitBox& b) {
    const Vec2 c = b(0.5, 0.5);
    for (int k = -3; k <= 3; ++k) {
        std::vector<Vec2> across, down;
        for (int j = 0; j <= 16; ++j) {
            const double t = -0.36 + j * 0.045;
            // Moves a grid point towards the centre by `pull`, which is strongest in the middle.
            // At distance 0.3 the pull is about 0.041, leaving 0.259; at 0.1 it is about 0.106, so
            // the point lands just past the centre and the lines cross into a knot. The 1e-6
            // avoids dividing by zero at the centre itself.
            auto bend = [&](double u, double v) {
                const double r = std::hypot(u, v), pull = 0.12 * std::exp(-r * r * 12);
                return c + Vec2{b.len(u - u / (r + 1e-6) * pull), b.len(v - v / (r + 1e-6) * pull)};
            };
            // One loop builds both families of lines by swapping the arguments: k fixes the line
            // and t runs along it.
            across.push_back(bend(t, k * 0.1));
            down.push_back(bend(k * 0.1, t));
        }
        cv.stroke_polyline(across, b.len(0.014), fade(Color::hex(0xb890ff), 0.75));
        cv.stroke_polyline(down, b.len(0.014), fade(Color::hex(0x8fd8ff), 0.75));
    }
    swirl(cv, b, Color::hex(0xe0c8ff), Color::hex(0x9a6aff), false);
    cv.glow(c, b.len(0.12), Color(240, 220, 255, 255), 1.5);
}

// Smaller boxes are built by hand: b.len gives only a length, so b.x and b.y must be added or the
// crate would ignore the inset of the picture's box. The coin comes second and overlaps the
// crate's lower right.
void trader(Canvas& cv, const UnitBox& b) {
    paint_crate(cv, {b.x + b.len(0.18), b.y + b.len(0.22), b.len(0.56)}, Color::hex(0xb07a4a));
    paint_coin(cv, {b.x + b.len(0.5), b.y + b.len(0.46), b.len(0.3)});
}

// The black disc covers the middle of the tilted ring, whose short half-axis of 0.1 is less than
// the disc's 0.14, so the ring shows only at the two sides. dark_well builds on this picture.
void black_hole(Canvas& cv, const UnitBox& b) {
    const Vec2 c = b(0.5, 0.5);
    cv.glow(c, b.len(0.36), Color(190, 120, 255, 200), 1.5);
    cv.stroke_ellipse(c, b.len(0.32), b.len(0.1), b.len(0.06), Paint::linear(b(0.2, 0), b(0.8, 0), Color::hex(0xffb52e), Color::hex(0xff5ad0)), -0.3);
    cv.fill_circle(c, b.len(0.14), Color(0, 0, 0));
    cv.stroke_circle(c, b.len(0.15), b.len(0.02), Color::hex(0xffd87a));
}

void distress_ship(Canvas& cv, const UnitBox& b) {
    rocket(cv, {b.x + b.len(0.1), b.y + b.len(0.16), b.len(0.7)}, 0.3, false);
    // Eight rays, 45 degrees apart, run from 0.06 to 0.16 around the warning light. They start
    // just outside its 0.05 disc, which is drawn last to stay crisp above the glow.
    for (int i = 0; i < 8; ++i) {
        const double a = i * pi / 4;
        cv.tapered_line(b(0.74 + std::cos(a) * 0.06, 0.26 + std::sin(a) * 0.06), b(0.74 + std::cos(a) * 0.16, 0.26 + std::sin(a) * 0.16),
                        b.len(0.035), b.len(0.004), fade(Color::hex(0xff6a5a), 0.9));
    }
    cv.glow(b(0.74, 0.26), b.len(0.12), Color(255, 90, 80, 220), 1.5);
    cv.fill_circle(b(0.74, 0.26), b.len(0.05), Color::hex(0xff4a4a));
}

// The point c lies near the top of the stem, not on the head: the head's centre is 1.4 s below it,
// so the note hangs down from where the caller puts it.
void note(Canvas& cv, Vec2 c, double s, Color colour) {
    cv.fill_ellipse(c + Vec2{0, s * 1.4}, s * 0.6, s * 0.45, colour, -0.4);
    cv.line(c + Vec2{s * 0.5, s * 1.3}, c + Vec2{s * 0.5, -s * 0.2}, s * 0.25, colour);
    cv.line(c + Vec2{s * 0.5, -s * 0.2}, c + Vec2{s * 1.2, s * 0.2}, s * 0.25, colour);
}

void crystals_singing(Canvas& cv, const UnitBox& b) {
    paint_gem(cv, {b.x + b.len(0.14), b.y + b.len(0.2), b.len(0.56)}, Color::hex(0x7af0ff), 1);
    // Sound waves open to the right, 0.3 pi either side of level, at radii 0.18, 0.26 and 0.34,
    // each fainter than the one before.
    for (int i = 1; i <= 3; ++i) cv.arc(b(0.62, 0.5), b.len(0.1 + i * 0.08), -pi * 0.3, pi * 0.3, b.len(0.03), fade(Color::hex(0xd8f8ff), 1.0 - i * 0.22));
    note(cv, b(0.78, 0.24), b.len(0.08), Color::hex(0xffe27a));
}

// The wide blue tail goes under the narrow white one, and both start near the head so that the
// glow and the disc cover their wide ends.
void comet(Canvas& cv, const UnitBox& b) {
    cv.tapered_line(b(0.62, 0.38), b(0.18, 0.8), b.len(0.26), b.len(0.02), fade(Color::hex(0x8fe8ff), 0.7));
    cv.tapered_line(b(0.62, 0.38), b(0.28, 0.82), b.len(0.12), b.len(0.01), fade(Color::hex(0xffffff), 0.6));
    cv.glow(b(0.64, 0.36), b.len(0.18), Color(170, 240, 255, 230), 1.5);
    cv.fill_circle(b(0.64, 0.36), b.len(0.09), Color::hex(0xeafcff));
}

void gate(Canvas& cv, const UnitBox& b, Color inside) {
    const Vec2 c = b(0.5, 0.5);
    // Counts down so that the largest ellipse is painted first and the smaller ones stay visible
    // on top. The blue share falls from 0.9 at the rim to 0 at the centre, which is therefore pure
    // `inside`; the growing tilt gives the swirl.
    for (int i = 5; i >= 0; --i)
        cv.fill_ellipse(c, b.len(0.06 + i * 0.045), b.len(0.05 + i * 0.042), mix(inside, Color::hex(0x6fd0ff), i / 5.0 * 0.9), i * 0.3);
    // The dark stroke is 0.07 wide and the metal one 0.045 on the same radius, which leaves a dark
    // border of about 0.0125 on each side.
    cv.stroke_circle(c, b.len(0.33), b.len(0.07), palette::outline);
    cv.stroke_circle(c, b.len(0.33), b.len(0.045), Paint::linear(b(0.2, 0.2), b(0.8, 0.8), Color::hex(0xc8cfe0), Color::hex(0x5a6480)));
    for (int k = 0; k < 6; ++k) {
        const double a = k * pi / 3;
        cv.fill_circle(b(0.5 + std::cos(a) * 0.33, 0.5 + std::sin(a) * 0.33), b.len(0.03), Color::hex(0x8ff0ff));
    }
}

// Shared by frozen_egg and hatching_hive, which lay ice and a crack over it at fixed positions, so
// moving or resizing the egg means adjusting both.
void egg(Canvas& cv, const UnitBox& b, Color shell, Color spots) {
    cv.fill_ellipse(b(0.5, 0.54), b.len(0.2), b.len(0.26), Paint::radial(b(0.42, 0.42), b.len(0.4), shade(shell, 0.5), shell));
    // Five spots in two rows: i % 3 picks the column, i / 3 the row, and odd ones drop by 0.04.
    // For i = 3 that gives (0.42, 0.66).
    for (int i = 0; i < 5; ++i) cv.fill_circle(b(0.42 + (i % 3) * 0.08, 0.46 + (i / 3) * 0.16 + (i % 2) * 0.04), b.len(0.03), spots);
    shine(cv, b(0.43, 0.4), b.len(0.06), b.len(0.03), 0.6);
}

// --- pictures of their own --------------------------------------------------------------

void spore_cloud(Canvas& cv, const UnitBox& b) {
    const Color cloud = Color::hex(0xb8f070);
    cv.glow(b(0.5, 0.5), b.len(0.4), fade(cloud, 0.6), 1.4);
    // Overlapping puffs as centre and radius. The first entry has to name std::tuple, because the
    // bare braces after it give the compiler no type to deduce.
    for (const auto& [u, v, r] : {std::tuple{0.36, 0.52, 0.16}, {0.56, 0.44, 0.2}, {0.66, 0.58, 0.14}, {0.46, 0.62, 0.15}})
        cv.fill_circle(b(u, v), b.len(r), fade(mix(cloud, Color(255, 255, 255), 0.3), 0.75));
    for (int i = 0; i < 12; ++i) {
        const double a = i * 2.4, r = 0.1 + 0.26 * std::fmod(i * 0.37, 1.0);
        cv.fill_circle(b(0.5 + std::cos(a) * r, 0.52 + std::sin(a) * r * 0.8), b.len(0.022), Color::hex(0xfff36a));
    }
}

// The mast lamp has the same green as the one in beacon, tying the two events together, and a
// short faint line leads from it towards the star.
void answering_star(Canvas& cv, const UnitBox& b) {
    for (int i = 1; i <= 3; ++i) cv.stroke_circle(b(0.66, 0.34), b.len(0.08 * i), b.len(0.02), fade(Color::hex(0xffe27a), 1.0 - i * 0.25));
    sparkle(cv, b(0.66, 0.34), b.len(0.16), Color(255, 246, 200));
    cv.line(b(0.5, 0.6), b(0.5, 0.82), b.len(0.04), Color::hex(0xcfd8ea));
    cv.fill_circle(b(0.5, 0.58), b.len(0.05), Color::hex(0x6bff9a));
    cv.stroke_polyline({b(0.54, 0.55), b(0.58, 0.47), b(0.62, 0.42)}, b.len(0.02), fade(Color::hex(0x6bff9a), 0.7));
}

void lost_coordinates(Canvas& cv, const UnitBox& b) {
    // A five by five star-map grid. The steps 0.16 and 0.155 differ because the columns start at
    // 0.18 and the rows at 0.2, while both end at 0.82.
    const Color line = fade(Color::hex(0x8fd8ff), 0.5);
    for (int i = 0; i < 5; ++i) {
        cv.line(b(0.18 + i * 0.16, 0.2), b(0.18 + i * 0.16, 0.82), b.len(0.012), line);
        cv.line(b(0.18, 0.2 + i * 0.155), b(0.82, 0.2 + i * 0.155), b.len(0.012), line);
    }
    const Vec2 pin = b(0.56, 0.44);
    // The pin is drawn twice, first dark and slightly larger, then red, so the difference of 0.03
    // around the head becomes its outline. A change to one shape needs the same change in the
    // other.
    cv.fill_circle(pin, b.len(0.13), palette::outline);
    cv.fill_polygon({pin + Vec2{-b.len(0.11), b.len(0.04)}, pin + Vec2{b.len(0.11), b.len(0.04)}, pin + Vec2{0, b.len(0.3)}}, palette::outline);
    cv.fill_circle(pin, b.len(0.1), Color::hex(0xff5a4e));
    cv.fill_polygon({pin + Vec2{-b.len(0.085), b.len(0.05)}, pin + Vec2{b.len(0.085), b.len(0.05)}, pin + Vec2{0, b.len(0.26)}}, Color::hex(0xff5a4e));
    cv.fill_circle(pin, b.len(0.04), Color(255, 255, 255));
    draw_label(cv, "?", b(0.28, 0.32), b.len(0.22), Color::hex(0xffe27a), palette::outline);
}

void queen_whisper(Canvas& cv, const UnitBox& b) {
    InsectLook queen;
    queen.shell = Color::hex(0xc86ae0);
    queen.belly = shade(queen.shell, -0.55);
    queen.glow = Color::hex(0xffe27a);
    queen.crown = true;
    queen.trim = palette::gold;
    queen.mandibles = 0.2;
    // The insect is painted on its own at the full box width and then drawn into 0.92 of it, so it
    // is scaled down, not up. The target starts at -0.08, a little outside the picture's box,
    // leaving room for the whisper arcs on the right.
    const engine::Image q = paint_insect(queen, InsectPose{0.2, 0, 0}, static_cast<int>(b.len(1.0)));
    cv.draw_image(q, b.rect(-0.08, 0.02, 0.92, 0.92));
    for (int i = 1; i <= 3; ++i) cv.arc(b(0.58, 0.36), b.len(0.06 + i * 0.07), -pi * 0.3, pi * 0.1, b.len(0.035), fade(Color::hex(0xe8c8ff), 1.0 - i * 0.22));
}

void golden_star(Canvas& cv, const UnitBox& b) {
    const Vec2 c = b(0.5, 0.52);
    // The glow reaches 0.42 against the planet's radius of 0.24 and comes first, so it shows as a
    // halo behind it.
    cv.glow(c, b.len(0.42), Color(255, 210, 90, 220), 1.4);
    mini_planet(cv, c, b.len(0.24), Color::hex(0xffc93c), true);
    sparkle(cv, b(0.74, 0.26), b.len(0.1), Color(255, 255, 230));
    sparkle(cv, b(0.24, 0.72), b.len(0.07), Color(255, 255, 230));
}

void fungus(Canvas& cv, const UnitBox& b) {
    cv.fill_ellipse(b(0.5, 0.74), b.len(0.32), b.len(0.1), Color::hex(0x5a4a3a));
    // Each entry is the cap's centre and radius. Stems run from there down to 0.74, the middle of
    // the soil, so the mushrooms stand on it whatever their height.
    const std::tuple<double, double, double> caps[] = {{0.34, 0.56, 0.13}, {0.56, 0.42, 0.17}, {0.7, 0.62, 0.1}};
    for (const auto& [u, v, r] : caps) {
        cv.line(b(u, v), b(u, 0.74), b.len(0.06), Color::hex(0xe8dcc8));
        // The angles pi to 2 pi give the upper half of a disc, since v grows downwards. Its flat
        // edge sits 0.02 below the stem's top to hide the join.
        cv.fill_sector(b(u, v + 0.02), b.len(r), pi, 2 * pi, Paint::vertical(b.rect(u - r, v - r, 2 * r, r), Color::hex(0xc8f05a), Color::hex(0x6a9a2a)));
        for (int k = 0; k < 3; ++k) cv.fill_circle(b(u - r * 0.5 + k * r * 0.5, v - r * 0.45 + (k % 2) * r * 0.15), b.len(r * 0.14), Color::hex(0xf0ffc0));
    }
    cv.glow(b(0.5, 0.5), b.len(0.3), Color(200, 255, 120, 80), 1.4);
}

void robot_remnant(Canvas& cv, const UnitBox& b) {
    MachineLook m;
    m.hull = Color::hex(0x8a8f9a);
    m.dark = Color::hex(0x2a2e38);
    m.eye = Color::hex(0xff4a3a);
    m.rust = true;
    m.scale = 0.95;
    // Painted and drawn at the same 1.1 of the box, so apart from rounding to whole pixels it is
    // not rescaled. The overhang stays inside the icon because paint_event_icon insets the box by
    // 0.12.
    const engine::Image r = paint_machine(m, InsectPose{0.25, 0, 0}, static_cast<int>(b.len(1.1)));
    cv.draw_image(r, b.rect(-0.05, -0.02, 1.1, 1.1));
}

void frozen_egg(Canvas& cv, const UnitBox& b) {
    egg(cv, b, Color::hex(0x9ad86a), Color::hex(0x4a7a2a));
    // One list of corners serves the fill and the closed edge. The fill's alpha of 110 lets the
    // egg show through, so the egg must be drawn first.
    const std::vector<Vec2> ice{b(0.24, 0.24), b(0.72, 0.18), b(0.8, 0.66), b(0.6, 0.86), b(0.2, 0.78)};
    cv.fill_polygon(ice, Color(170, 225, 255, 110));
    cv.stroke_polyline(ice, b.len(0.025), Color(220, 245, 255, 220), true);
    cv.line(b(0.3, 0.3), b(0.42, 0.26), b.len(0.02), Color(255, 255, 255, 200));
    cv.glow(b(0.5, 0.54), b.len(0.12), Color(255, 120, 120, 160), 1.5);  // the heartbeat
}

// All parts scale with s, the radius of the cranium. The jaw reaches 1.05 s below c, so the skull
// is slightly taller below its centre than above.
void skull(Canvas& cv, Vec2 c, double s) {
    cv.fill_circle(c, s, Color::hex(0xf2efe6));
    cv.fill_round_rect({c.x - s * 0.55, c.y + s * 0.5, s * 1.1, s * 0.55}, s * 0.15, Color::hex(0xf2efe6));
    for (int side = -1; side <= 1; side += 2) cv.fill_circle(c + Vec2{side * s * 0.38, s * 0.05}, s * 0.26, palette::outline);
    cv.fill_polygon({c + Vec2{0, s * 0.3}, c + Vec2{-s * 0.1, s * 0.5}, c + Vec2{s * 0.1, s * 0.5}}, palette::outline);
    for (int k = -1; k <= 1; ++k) cv.line(c + Vec2{k * s * 0.25, s * 0.62}, c + Vec2{k * s * 0.25, s * 0.98}, s * 0.06, palette::outline);
}

void pirates(Canvas& cv, const UnitBox& b, bool revenge) {
    // The burst is painted before the bones and the skull so that it stays behind them.
    if (revenge) {
        cv.glow(b(0.5, 0.5), b.len(0.42), Color(255, 110, 50, 220), 1.3);
        cv.fill_polygon(star_points(b(0.5, 0.5), b.len(0.4), b.len(0.2), 9, 0.2), fade(Color::hex(0xff7a2a), 0.9));
    }
    // side = 1 draws the bone from upper left to lower right, and -1 its mirror image. They cross
    // at (0.5, 0.52), which the skull painted afterwards covers.
    for (int side = -1; side <= 1; side += 2) {
        cv.line(b(0.5 - side * 0.28, 0.26), b(0.5 + side * 0.28, 0.78), b.len(0.1), palette::outline);
        cv.line(b(0.5 - side * 0.28, 0.26), b(0.5 + side * 0.28, 0.78), b.len(0.06), Color::hex(0xe8e2d0));
        cv.fill_circle(b(0.5 - side * 0.28, 0.26), b.len(0.05), Color::hex(0xe8e2d0));
        cv.fill_circle(b(0.5 + side * 0.28, 0.78), b.len(0.05), Color::hex(0xe8e2d0));
    }
    skull(cv, b(0.5, 0.44), b.len(0.17));
}

void flask(Canvas& cv, const UnitBox& b, bool broken) {
    const std::vector<Vec2> glass{b(0.42, 0.16), b(0.58, 0.16), b(0.58, 0.4), b(0.76, 0.8), b(0.24, 0.8), b(0.42, 0.4)};
    // The liquid shares the flask's bottom corners, and its top follows the sloping glass: at 0.6
    // the wall is at 0.58 + 0.2 * 0.45 = 0.67, near the 0.68 used. Changing the level means
    // changing the width too. It goes in before the glass, whose faint fill tints it.
    cv.fill_polygon({b(0.32, 0.6), b(0.68, 0.6), b(0.76, 0.8), b(0.24, 0.8)}, Color::hex(0x6aff9a));
    cv.fill_polygon(glass, Color(200, 235, 255, 60));
    cv.stroke_polyline(glass, b.len(0.035), Color(220, 240, 255, 230), true);
    for (int i = 0; i < 3; ++i) cv.fill_circle(b(0.42 + i * 0.08, 0.66 - i * 0.06), b.len(0.025), Color(230, 255, 240));
    if (broken) {
        cv.stroke_polyline({b(0.58, 0.3), b(0.52, 0.4), b(0.6, 0.46), b(0.54, 0.56)}, b.len(0.025), palette::outline);
        // Claw marks of what got out.
        for (int k = 0; k < 3; ++k) cv.tapered_line(b(0.66 + k * 0.06, 0.2), b(0.6 + k * 0.06, 0.42), b.len(0.035), b.len(0.006), Color::hex(0xff5a4e));
        cv.fill_ellipse(b(0.22, 0.34), b.len(0.07), b.len(0.05), Color::hex(0xffe27a));
        cv.fill_circle(b(0.22, 0.34), b.len(0.025), palette::outline);
    }
}

void ghost_fleet(Canvas& cv, const UnitBox& b) {
    // Ships climb to the right and grow from 0.10 to 0.14 while their alpha rises from 90 to 150,
    // so the last one looks nearest. Hull corners are multiples of s around c, which keeps the
    // shape the same at each size.
    for (int i = 0; i < 3; ++i) {
        const Vec2 c = b(0.3 + i * 0.2, 0.66 - i * 0.16);
        const double s = b.len(0.1 + 0.02 * i);
        const std::vector<Vec2> hull{c + Vec2{-s * 1.6, 0}, c + Vec2{s * 1.2, -s * 0.4}, c + Vec2{s * 1.8, 0}, c + Vec2{s * 1.2, s * 0.4}};
        cv.fill_polygon(hull, Color(170, 220, 255, 90 + 30 * i));
        cv.stroke_polyline(hull, b.len(0.015), Color(210, 240, 255, 170), true);
        cv.fill_circle(c + Vec2{s * 0.9, 0}, s * 0.15, Color(200, 255, 255, 200));
    }
}

void dust_tide(Canvas& cv, const UnitBox& b) {
    for (int row = 0; row < 3; ++row) {
        std::vector<Vec2> wave;
        // Adding the row to the sine's angle shifts each wave by one radian, so the crests do not
        // line up. The 11 points span 0.16 to 0.84.
        for (int k = 0; k <= 10; ++k) wave.push_back(b(0.16 + k * 0.068, 0.44 + row * 0.14 + std::sin(k * 0.9 + row) * 0.05));
        cv.stroke_polyline(wave, b.len(0.04), fade(mix(Color::hex(0xe8c8ff), Color::hex(0x8fd8ff), row / 2.0), 0.85));
    }
    for (int i = 0; i < 6; ++i) sparkle(cv, b(0.22 + i * 0.12, 0.3 + 0.06 * (i % 2)), b.len(0.045), Color(255, 255, 255));
}

void bones(Canvas& cv, const UnitBox& b) {
    const Color bone = Color::hex(0xeee6d2);
    cv.line(b(0.2, 0.5), b(0.8, 0.5), b.len(0.06), bone);  // the spine
    // Ribs shrink from 0.2 to 0.12 with distance from the skull at the left end, which gives the
    // carcass its taper towards the tail.
    for (int k = 0; k < 5; ++k) {
        const double u = 0.3 + k * 0.1;
        cv.arc(b(u, 0.5), b.len(0.2 - k * 0.02), -pi * 0.95, -pi * 0.05, b.len(0.035), bone);
    }
    cv.fill_ellipse(b(0.2, 0.48), b.len(0.09), b.len(0.07), bone);
    cv.fill_circle(b(0.18, 0.46), b.len(0.022), palette::outline);
}

void sleeping_beast(Canvas& cv, const UnitBox& b) {
    cv.fill_ellipse(b(0.46, 0.6), b.len(0.32), b.len(0.2), Paint::radial(b(0.4, 0.5), b.len(0.4), Color::hex(0x8a7ab0), Color::hex(0x3a2e5a)));
    // The arc covers the lower part of a circle, so it sags like a shut eyelid.
    cv.arc(b(0.36, 0.58), b.len(0.06), pi * 0.1, pi * 0.9, b.len(0.025), palette::outline);  // a closed eye
    draw_label(cv, "Z", b(0.7, 0.36), b.len(0.16), Color(255, 255, 255), palette::outline);
    draw_label(cv, "z", b(0.82, 0.22), b.len(0.11), Color(230, 230, 255), palette::outline);
}

// Three cells, the middle one raised. Neighbouring centres are about 1.08 r apart and the dark
// hexagons have radius 0.55 r, so their borders just meet. The whole cluster is wider than r: each
// side reaches well past it, which matters when fitting it into a picture.
void hive(Canvas& cv, Vec2 c, double r, Color colour) {
    for (int k = -1; k <= 1; ++k) {
        const Vec2 cell = c + Vec2{k * r * 0.9, (k == 0 ? -r * 0.5 : r * 0.1)};
        cv.fill_polygon(regular_polygon(cell, r * 0.55, 6, pi / 6), palette::outline);
        cv.fill_polygon(regular_polygon(cell, r * 0.46, 6, pi / 6), Paint::vertical({cell.x - r, cell.y - r, 2 * r, 2 * r}, shade(colour, 0.4), shade(colour, -0.3)));
    }
}

// The old hive is larger and low on the left, the new one smaller and high on the right, with the
// arrow in the space between.
void hive_split(Canvas& cv, const UnitBox& b) {
    hive(cv, b(0.3, 0.6), b.len(0.17), Color::hex(0xe8a030));
    hive(cv, b(0.74, 0.36), b.len(0.12), Color::hex(0xe8a030));
    arrow(cv, b(0.52, 0.46), b.len(0.2), Color::hex(0x8dff6a));
}

void letter(Canvas& cv, const UnitBox& b) {
    const engine::Rect env = b.rect(0.18, 0.3, 0.64, 0.44);
    cv.fill_round_rect(env, b.len(0.03), Color::hex(0xf2ead6));
    // The flap's tip is at 0.3 + 0.44 * 0.55 = 0.542, so the little hive centred at 0.56 covers it
    // like a seal. It has to be drawn after the flap.
    cv.stroke_polyline({{env.x, env.y}, {env.x + env.w / 2, env.y + env.h * 0.55}, {env.x + env.w, env.y}}, b.len(0.03), Color::hex(0xb8a880));
    hive(cv, b(0.5, 0.56), b.len(0.08), Color::hex(0xe8a030));
}

// Reuses the gate with a dark green centre and sets three stones in its opening, the middle one
// 0.04 higher. The stones must follow the gate or its ellipses would paint over them.
void graveyard_gate(Canvas& cv, const UnitBox& b) {
    gate(cv, b, Color::hex(0x0a1a14));
    for (int k = 0; k < 3; ++k) {
        const engine::Rect stone = b.rect(0.36 + k * 0.1, 0.48 + (k == 1 ? -0.04 : 0), 0.07, 0.12);
        cv.fill_round_rect(stone, b.len(0.03), Color::hex(0xb8c0c8));
    }
}

void decree(Canvas& cv, const UnitBox& b) {
    const engine::Rect paper = b.rect(0.26, 0.22, 0.48, 0.56);
    cv.fill_rect(paper, Color::hex(0xf0e2b8));
    // The rollers are centred on 0.22 and 0.78, the paper's top and bottom edges, and hide them.
    // Moving the paper means moving these values.
    for (double v : {0.22, 0.78}) cv.fill_round_rect(b.rect(0.2, v - 0.04, 0.6, 0.08), b.len(0.04), Color::hex(0xb07a3a));
    for (int k = 0; k < 4; ++k) cv.line(b(0.32, 0.34 + k * 0.08), b(0.68 - (k % 2) * 0.1, 0.34 + k * 0.08), b.len(0.02), Color::hex(0x8a6a3a));
    cv.fill_circle(b(0.6, 0.66), b.len(0.07), Color::hex(0xd03a3a));
    cv.fill_polygon(star_points(b(0.6, 0.66), b.len(0.05), b.len(0.02), 5), Color::hex(0xffe27a));
}

// The same crate and coin as in trader, but darker, with the coin moved to the upper right so that
// the question mark on the crate stays readable.
void black_market(Canvas& cv, const UnitBox& b) {
    paint_crate(cv, {b.x + b.len(0.16), b.y + b.len(0.26), b.len(0.6)}, Color::hex(0x3a3448));
    draw_label(cv, "?", b(0.46, 0.56), b.len(0.28), Color::hex(0xffac47), palette::outline);
    paint_coin(cv, {b.x + b.len(0.56), b.y + b.len(0.18), b.len(0.26)});
}

void hatching_hive(Canvas& cv, const UnitBox& b) {
    // Light rays start at the centre and are painted before the egg, which hides their inner ends
    // so that they seem to burst from behind it.
    for (int k = 0; k < 8; ++k) {
        const double a = k * pi / 4 + 0.2;
        cv.tapered_line(b(0.5, 0.5), b(0.5 + std::cos(a) * 0.42, 0.5 + std::sin(a) * 0.42), b.len(0.06), b.len(0.01), Color(255, 230, 140, 150));
    }
    egg(cv, b, Color::hex(0xe8a030), Color::hex(0x8a5a10));
    // The zigzag crack keeps between 0.36 and 0.64, inside the egg's width at that height.
    cv.stroke_polyline({b(0.36, 0.44), b(0.44, 0.5), b(0.5, 0.42), b(0.58, 0.5), b(0.64, 0.44)}, b.len(0.03), palette::outline);
}

void lost_larva(Canvas& cv, const UnitBox& b) {
    // Counts down so that the head, k = 0, is painted last and overlaps the body. Segments follow
    // an arc of radius 0.18, 0.32 radians apart, and shrink from 0.1 to 0.068; outlining each one
    // before its fill keeps them distinct.
    for (int k = 4; k >= 0; --k) {
        const double a = pi * 0.15 + k * 0.32;
        const Vec2 c = b(0.5 + std::cos(a) * 0.18, 0.46 + std::sin(a) * 0.18);
        cv.fill_circle(c, b.len(0.1 - k * 0.008) + b.len(0.015), palette::outline);
        cv.fill_circle(c, b.len(0.1 - k * 0.008), Paint::radial(c + Vec2{-b.len(0.03), -b.len(0.03)}, b.len(0.12), Color::hex(0xf8f0d0), Color::hex(0xc8b890)));
    }
    // Repeats the loop's position for k = 0 to place the eye and the tear. If the start angle or
    // the arc's radius changes above, it must change here too.
    const Vec2 head = b(0.5 + std::cos(pi * 0.15) * 0.18, 0.46 + std::sin(pi * 0.15) * 0.18);
    cv.fill_circle(head + Vec2{b.len(0.03), -b.len(0.02)}, b.len(0.018), palette::outline);
    cv.fill_ellipse(head + Vec2{b.len(0.05), b.len(0.03)}, b.len(0.015), b.len(0.025), Color::hex(0x8fd8ff));  // a tear
    draw_label(cv, "?", b(0.3, 0.26), b.len(0.2), Color::hex(0xffe27a), palette::outline);
}

// Adds a ring to the black hole, centred 0.16 lower and drawn over it, as the rim of the well.
void dark_well(Canvas& cv, const UnitBox& b) {
    black_hole(cv, b);
    cv.stroke_ellipse(b(0.5, 0.66), b.len(0.3), b.len(0.08), b.len(0.04), Color::hex(0x8a7ab0));
}

// One picture per event of the default table, in its order.
void motif(Canvas& cv, const UnitBox& b, int m) {
    // The case number is the picture number that paint_event_icon derives from the index, so
    // inserting or reordering cases changes which event gets which picture.
    switch (m) {
        case 0: wreck(cv, b); break;                    // 漂流残骸
        case 1: meteors(cv, b); break;                  // 陨石雨
        case 2: spore_cloud(cv, b); break;              // 孢子云
        case 3: trader(cv, b); break;                   // 流浪商队
        case 4: beacon(cv, b); break;                   // 远古信标
        case 5: answering_star(cv, b); break;           // 信标的回应
        case 6: lost_coordinates(cv, b); break;         // 失落的坐标
        case 7: queen_whisper(cv, b); break;            // 虫后的低语
        case 8: golden_star(cv, b); break;              // 金色之星
        case 9: fungus(cv, b); break;                   // 寄生菌落
        case 10: robot_remnant(cv, b); break;           // 机械残兵
        case 11: frozen_egg(cv, b); break;              // 冰封虫卵
        case 12: pirates(cv, b, false); break;          // 星际海盗
        case 13: pirates(cv, b, true); break;           // 海盗的复仇
        case 14: gravity_knot(cv, b); break;            // 引力乱流
        case 15: crystals_singing(cv, b); break;        // 晶体之歌
        case 16: flask(cv, b, false); break;            // 废弃实验室
        case 17: flask(cv, b, true); break;             // 实验体逃逸
        case 18: ghost_fleet(cv, b); break;             // 幽灵舰队
        case 19: dust_tide(cv, b); break;               // 星尘潮汐
        case 20: bones(cv, b); break;                   // 巨兽骸骨
        case 21: sleeping_beast(cv, b); break;          // 沉睡的巨兽
        case 22: hive_split(cv, b); break;              // 虫群分巢
        case 23: letter(cv, b); break;                  // 新巢来信
        case 24: gate(cv, b, Color::hex(0x0a0520)); break;  // 星门遗迹
        case 25: graveyard_gate(cv, b); break;          // 门后的世界
        case 26: swirl(cv, b, Color::hex(0xd8a0ff), Color::hex(0x6fd0ff), true); break;  // 能量风暴
        case 27: decree(cv, b); break;                  // 虫皇的遗诏
        case 28: distress_ship(cv, b); break;           // 星际难民
        case 29: black_market(cv, b); break;            // 黑市交易
        case 30: hatching_hive(cv, b); break;           // 母巢进化
        case 31: comet(cv, b); break;                   // 彗星掠过
        case 32: lost_larva(cv, b); break;              // 迷途幼虫
        case 33: dark_well(cv, b); break;               // 暗物质井
        // Not reached while motif_count matches the cases and the index is not negative; it keeps
        // an unmatched number from leaving an empty badge.
        default: wreck(cv, b); break;
    }
}

}  // namespace

// The index must not be negative, because it would lead to a negative subscript into the rings.
engine::Image paint_event_icon(int index, int size) {
    engine::Image img(size, size);
    Canvas cv(img);
    const UnitBox b{0, 0, double(size)};
    const Color rings[] = {Color::hex(0x5fcde4), Color::hex(0xffac47), Color::hex(0xf14af6), Color::hex(0x6abe30)};
    // Index 6 gives picture 6 in round 0, with ring 6 % 4 = 2. Index 40 gives picture 6 again in
    // round 1, with ring 7 % 4 = 3 and a hue shift of 40, so the two can be told apart.
    const int m = index % motif_count, round = index / motif_count;
    badge(cv, b, hue_shift(rings[(m + round) % 4], round * 40.0));
    // The inset of 0.12 on each side leaves 0.76 and keeps the picture centred: its 0.5 maps to
    // 0.12 + 0.38 = 0.5. The middle of each side lies 0.38 from the centre, just within the
    // badge's 0.39 disc, but the corners lie beyond it.
    motif(cv, {b.len(0.12), b.len(0.12), b.len(0.76)}, m);
    return img;
}

// Frames are 180 pixels square, and the frame number serves as the event index. A count above 34
// is fine: later frames repeat the pictures on other rings.
void add_event_strip(engine::Atlas& atlas, int count) {
    atlas.add_painted_strip("thing_icon", count, [](int i) { return share(paint_event_icon(i, 180)); });
}

}  // namespace game
