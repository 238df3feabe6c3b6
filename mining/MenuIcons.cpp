/*
 * Draws the nine menu pictures from simple shapes, each into a square image of its own. A painter
 * gets a canvas and a unit box, and gives its positions and lengths as fractions of that box, so
 * the drawings don't depend on the pixel size. `icon` sets up canvas and box, runs the painter and
 * hands out the finished image; `make_menu_icons` does this for each field. Within a painter the
 * order of calls matters, because later shapes cover earlier ones.
 */
#include "mining/MenuIcons.h"

#include <numbers>
#include <cmath>

#include "art/Canvas.h"
#include "art/CurrencyArt.h"
#include "art/Palette.h"
#include "art/Pictograms.h"
#include "art/Shade.h"
#include "art/Shapes.h"
#include "art/UnitBox.h"

namespace game {

using engine::Color;
using engine::Image;
using engine::Vec2;

namespace {

constexpr int icon_size = 128;
using std::numbers::pi;

// Takes plain functions and lambdas alike, as long as they accept a canvas and a box. The canvas
// draws into `img`, so the image may be moved out only after `paint` has returned.
template <class Paint>
engine::ImagePtr icon(Paint&& paint) {
    Image img(icon_size, icon_size);
    Canvas cv(img);
    paint(cv, UnitBox{0, 0, double(icon_size)});
    return share(std::move(img));
}

void explore(Canvas& cv, const UnitBox& b) {
    mini_planet(cv, b(0.42, 0.44), b.len(0.24), Color::hex(0x7f6bff), true);
    magnifier(cv, b(0.6, 0.62), b.len(0.2));
    sparkle(cv, b(0.8, 0.2), b.len(0.09), Color::hex(0xfff3b0));
}

void book(Canvas& cv, const UnitBox& b) {
    const Color cover = Color::hex(0x3d8bd8);
    cv.fill_round_rect(b.rect(0.1, 0.22, 0.8, 0.6), b.len(0.06), shade(cover, -0.45));
    // Both pages take their gradient from the same vertical band, 0.18 to 0.78, so their shading
    // matches on either side of the spine.
    cv.fill_round_rect(b.rect(0.12, 0.18, 0.37, 0.6), b.len(0.05), Paint::vertical(b.rect(0, 0.18, 1, 0.6), Color::hex(0xfdf8ea), Color::hex(0xd8cfb6)));
    cv.fill_round_rect(b.rect(0.51, 0.18, 0.37, 0.6), b.len(0.05), Paint::vertical(b.rect(0, 0.18, 1, 0.6), Color::hex(0xfdf8ea), Color::hex(0xd8cfb6)));
    // Four text lines per page, at heights 0.3, 0.4, 0.5 and 0.6.
    for (int i = 0; i < 4; ++i) {
        const double y = 0.3 + i * 0.1;
        cv.line(b(0.18, y), b(0.42, y), b.len(0.025), Color::hex(0xa89f88));
        cv.line(b(0.57, y), b(0.81, y), b.len(0.025), Color::hex(0xa89f88));
    }
    cv.line(b(0.5, 0.18), b(0.5, 0.8), b.len(0.03), shade(cover, -0.6));
    sparkle(cv, b(0.78, 0.16), b.len(0.1), palette::gold);
}

void buff(Canvas& cv, const UnitBox& b) {
    paint_helix(cv, UnitBox{b.x + b.len(0.06), b.y + b.len(0.12), b.len(0.62)}, Color::hex(0x6abe30));
    arrow(cv, b(0.7, 0.5), b.len(0.62), Color::hex(0xffc93c));
}

void bag(Canvas& cv, const UnitBox& b) {
    // The handle comes first: its ends lie at 0.34, just below the body's top edge at 0.32, so the
    // body hides them.
    cv.arc(b(0.5, 0.34), b.len(0.16), pi, 2 * pi, b.len(0.05), Color::hex(0x8a4a12));
    const engine::Rect body = b.rect(0.16, 0.32, 0.68, 0.56);
    cv.fill_round_rect({body.x, body.y + b.len(0.03), body.w, body.h}, b.len(0.12), Color::hex(0x5a2a08));
    cv.fill_round_rect(body, b.len(0.12), Paint::vertical(body, Color::hex(0xff9a55), Color::hex(0xd0541c)));
    shine(cv, b(0.32, 0.44), b.len(0.1), b.len(0.05), 0.45);
    paint_coin(cv, UnitBox{b.x + b.len(0.3), b.y + b.len(0.46), b.len(0.4)}, 0);
}

void gear(Canvas& cv, const UnitBox& b) {
    const Vec2 c = b(0.5, 0.5);
    std::vector<Vec2> pts;
    const int teeth = 8;
    // Four points per tooth make 32 points, 11.25 degrees apart. Points 0 and 1 of each four lie
    // on the outer radius 0.42, points 2 and 3 on the inner 0.32, which gives a flat tip, a
    // sloping flank and a flat gap.
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = i * 2 * pi / (teeth * 4);
        const double r = (i % 4 == 0 || i % 4 == 1) ? 0.42 : 0.32;
        pts.push_back(c + Vec2{std::cos(a), std::sin(a)} * b.len(r));
    }
    cv.fill_polygon(pts, Paint::radial(b(0.38, 0.36), b.len(0.6), Color::hex(0xeaf4ff), Color::hex(0x7f93b8)));
    cv.fill_circle(c, b.len(0.14), Color::hex(0x1a2650));
    cv.stroke_circle(c, b.len(0.2), b.len(0.03), fade(Color::hex(0xffffff), 0.5));
}

void collect(Canvas& cv, const UnitBox& b) {
    magnet(cv, UnitBox{b.x + b.len(0.04), b.y + b.len(0.04), b.len(0.6)});
    paint_coin(cv, UnitBox{b.x + b.len(0.5), b.y + b.len(0.5), b.len(0.42)}, 0);
    paint_coin(cv, UnitBox{b.x + b.len(0.6), b.y + b.len(0.22), b.len(0.3)}, 0.3);
}

}  // namespace

MenuIcons make_menu_icons() {
    MenuIcons icons;
    icons.explore = icon(explore);
    // The lambdas adapt drawing helpers that need more arguments than the canvas and box `icon`
    // passes.
    icons.star_map = icon([](Canvas& cv, const UnitBox& b) {
        rocket(cv, b, -pi / 4, false);
    });
    icons.gift = icon([](Canvas& cv, const UnitBox& b) {
        paint_crate(cv, UnitBox{b.x + b.len(0.08), b.y + b.len(0.1), b.len(0.84)}, Color::hex(0xffac47), 0.25);
        sparkle(cv, b(0.76, 0.2), b.len(0.1), Color::hex(0xfff3b0));
    });
    icons.achieve = icon(book);
    icons.buff = icon(buff);
    icons.shop = icon(bag);
    icons.settings = icon(gear);
    icons.collect = icon(collect);
    icons.lock = icon([](Canvas& cv, const UnitBox& b) {
        padlock(cv, b(0.5, 0.52), b.len(0.7), Color::hex(0xb8c4d8));
    });
    return icons;
}

}  // namespace game
