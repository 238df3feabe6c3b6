/*
 * Paints square buff icons, each a coloured tile with a small motif on top, and registers them as
 * one atlas strip. paint_buff_icon splits the index into a motif number and a round: the number
 * picks both the tile colour and the drawing, and the round shifts the tile's hue. Positions are
 * fractions of a UnitBox, so the layout follows the icon size.
 */
#include "art/BuffIconArt.h"

#include "art/Canvas.h"
#include "art/CurrencyArt.h"
#include "art/Glyphs.h"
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

// Must match the number of entries in families and the cases in motif, since the same number
// selects from both.
constexpr int motif_count = 16;

// Gives the square at (u, v) with side s, all as fractions of b, as a box of its own. Boxes can
// therefore be nested: a motif part is placed relative to the inset box, not the whole icon.
UnitBox sub(const UnitBox& b, double u, double v, double s) { return {b.x + b.len(u), b.y + b.len(v), b.len(s)}; }

// Stacks outline, face and gloss. The face starts 0.04 further in than the outline, which leaves a
// border of about 3.8 pixels on a 96 pixel icon.
void tile(Canvas& cv, const UnitBox& b, Color c) {
    cv.fill_round_rect(b.rect(0.03, 0.03, 0.94, 0.94), b.len(0.2), palette::outline);
    cv.fill_round_rect(b.rect(0.07, 0.07, 0.86, 0.86), b.len(0.17), Paint::vertical(b.rect(0, 0.07, 1, 0.86), shade(c, 0.25), shade(c, -0.55)));
    cv.fill_round_rect(b.rect(0.11, 0.11, 0.78, 0.36), b.len(0.14), Color(255, 255, 255, 40));
}

void plus(Canvas& cv, Vec2 c, double s) { draw_label(cv, "+", c, s, Color::hex(0x8dff6a), palette::outline); }

// The main subject is painted first, mostly towards the upper left, and the smaller badge after it
// so that it overlaps. The case order must stay in step with the families table. The default
// branch draws number 15.
void motif(Canvas& cv, const UnitBox& b, int m) {
    const Color up = Color::hex(0x8dff6a), down = Color::hex(0x6fd0ff);
    switch (m) {
        case 0: paint_gem(cv, sub(b, 0.12, 0.16, 0.62), gem_colour(3, 0), 0); arrow(cv, b(0.74, 0.66), b.len(0.34), up); break;
        case 1: paint_compass(cv, sub(b, 0.1, 0.1, 0.66)); plus(cv, b(0.74, 0.72), b.len(0.3)); break;
        case 2: paint_compass(cv, sub(b, 0.08, 0.08, 0.6)); clock_face(cv, b(0.7, 0.7), b.len(0.18)); break;
        case 3: mini_planet(cv, b(0.42, 0.44), b.len(0.24), Color::hex(0x4fa3e0)); magnifier(cv, b(0.6, 0.6), b.len(0.14)); break;
        case 4: moon(cv, b(0.44, 0.46), b.len(0.26)); clock_face(cv, b(0.7, 0.7), b.len(0.17)); break;
        case 5: magnet(cv, sub(b, 0.12, 0.12, 0.76)); paint_coin(cv, sub(b, 0.36, 0.6, 0.28)); break;
        case 6: mini_planet(cv, b(0.36, 0.4), b.len(0.16), Color::hex(0xe0a050)); mini_planet(cv, b(0.58, 0.6), b.len(0.2), Color::hex(0x5fcde4), true); plus(cv, b(0.76, 0.28), b.len(0.26)); break;
        case 7: paint_crate(cv, sub(b, 0.14, 0.2, 0.66), palette::quality_purple, 0.5); sparkle(cv, b(0.72, 0.26), b.len(0.12), Color::hex(0xfff6c0)); break;
        case 8: paint_coin(cv, sub(b, 0.12, 0.12, 0.6)); arrow(cv, b(0.72, 0.66), b.len(0.34), down, true); break;
        case 9: wrench(cv, b(0.3, 0.3), b(0.62, 0.62), b.len(0.1)); clock_face(cv, b(0.68, 0.7), b.len(0.17)); break;
        case 10: paint_gem(cv, sub(b, 0.1, 0.14, 0.64), gem_colour(5, 1), 5); sparkle(cv, b(0.7, 0.3), b.len(0.1), Color(255, 255, 255)); arrow(cv, b(0.74, 0.68), b.len(0.3), up); break;
        case 11: mini_planet(cv, b(0.42, 0.44), b.len(0.26), Color::hex(0xd25af0), true); arrow(cv, b(0.74, 0.68), b.len(0.32), up); break;
        case 12: paint_gem(cv, sub(b, 0.08, 0.1, 0.56), gem_colour(2, 2), 2); draw_label(cv, "x2", b(0.66, 0.72), b.len(0.3), Color::hex(0xffe27a), palette::outline); break;
        case 13: paint_gem(cv, sub(b, 0.08, 0.1, 0.56), gem_colour(4, 3), 4); draw_label(cv, "x3", b(0.66, 0.72), b.len(0.3), Color::hex(0xffac47), palette::outline); break;
        case 14: paint_gem(cv, sub(b, 0.1, 0.1, 0.6), gem_colour(3, 4), 3); clock_face(cv, b(0.7, 0.7), b.len(0.17)); break;
        default: mini_planet(cv, b(0.42, 0.42), b.len(0.24), Color::hex(0x6abe30)); clock_face(cv, b(0.7, 0.7), b.len(0.17)); break;
    }
}

}  // namespace

engine::Image paint_buff_icon(int index, int size) {
    engine::Image img(size, size);
    Canvas cv(img);
    const UnitBox b{0, 0, double(size)};
    // Index 18 gives motif 2 in round 1, so it repeats icon 2 with a hue shift of 50. The index
    // must not be negative, as the remainder would then read before the start of families.
    const int m = index % motif_count, round = index / motif_count;
    // Colour by family: economy gold, exploration cyan, planets purple, speed green.
    const Color families[] = {Color::hex(0x3b63c4), Color::hex(0x2a8fb0), Color::hex(0x2a8fb0), Color::hex(0x7a3cc0),
                              Color::hex(0x3b63c4), Color::hex(0xb0782a), Color::hex(0x7a3cc0), Color::hex(0xb0782a),
                              Color::hex(0xb0782a), Color::hex(0x3c9a4a), Color::hex(0x3b63c4), Color::hex(0x7a3cc0),
                              Color::hex(0xc0463c), Color::hex(0xc0463c), Color::hex(0x3c9a4a), Color::hex(0x3c9a4a)};
    tile(cv, b, hue_shift(families[m], round * 50.0));
    // The inset of 0.08 keeps the motif box inside the tile's face, which begins at 0.07, so the
    // border stays visible around it.
    motif(cv, sub(b, 0.08, 0.08, 0.84), m);
    return img;
}

void add_buff_strip(engine::Atlas& atlas, int count) {
    // count may exceed motif_count, because later frames wrap round to the same motifs with
    // shifted tiles.
    atlas.add_painted_strip("intensify_icon", count, [](int i) { return share(paint_buff_icon(i, 96)); });
}

}  // namespace game
