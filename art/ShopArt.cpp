/*
 * Paints pictures for the shop, the settings and the box screen and registers them in an atlas
 * under fixed names. The icon painters here make a square image and draw on it in unit
 * coordinates, so proportions hold at any size; the two effects draw on a canvas their caller
 * made. The atlas receives lambdas in place of finished pictures. Their argument is the frame
 * number, which only the card animation uses, and they capture nothing, so they can run after the
 * registering function has returned.
 */
#include "art/ShopArt.h"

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

using std::numbers::pi;
constexpr int icon_size = 64;

Image play_button(int size) {
    Image img(size, size);
    Canvas cv(img);
    const UnitBox b = UnitBox::of(img);
    cv.fill_round_rect(b.rect(0.06, 0.16, 0.88, 0.68), b.len(0.14), palette::outline);
    cv.fill_round_rect(b.rect(0.1, 0.2, 0.8, 0.6), b.len(0.11),
                       Paint::vertical(b.rect(0.1, 0.2, 0.8, 0.6), Color::hex(0xff7a6a), Color::hex(0xc8283c)));
    cv.fill_polygon({b(0.41, 0.33), b(0.41, 0.67), b(0.68, 0.5)}, Color(255, 255, 255));
    shine(cv, b(0.3, 0.28), b.len(0.14), b.len(0.05), 0.4);
    return img;
}

Image speaker(int size) {
    Image img(size, size);
    Canvas cv(img);
    const UnitBox b = UnitBox::of(img);
    const Color body = Color::hex(0xeaf4ff);
    cv.fill_polygon({b(0.12, 0.38), b(0.3, 0.38), b(0.52, 0.18), b(0.52, 0.82), b(0.3, 0.62), b(0.12, 0.62)}, palette::outline);
    cv.fill_polygon({b(0.16, 0.42), b(0.32, 0.42), b(0.48, 0.27), b(0.48, 0.73), b(0.32, 0.58), b(0.16, 0.58)}, body);
    for (int k = 0; k < 2; ++k)
        cv.arc(b(0.5, 0.5), b.len(0.18 + 0.16 * k), -0.8, 0.8, b.len(0.07), palette::accent);
    return img;
}

// A save card: a rounded cartridge with its label and metal shutter, for the save panel.
Image save_card(int size) {
    Image img(size, size);
    Canvas cv(img);
    const UnitBox b = UnitBox::of(img);
    cv.fill_round_rect(b.rect(0.12, 0.1, 0.76, 0.8), b.len(0.1), palette::outline);
    cv.fill_round_rect(b.rect(0.16, 0.14, 0.68, 0.72), b.len(0.08),
                       Paint::vertical(b.rect(0.16, 0.14, 0.68, 0.72), Color::hex(0x7fd4ff), Color::hex(0x2a7ac0)));
    cv.fill_round_rect(b.rect(0.3, 0.14, 0.4, 0.24), b.len(0.03), Color::hex(0xd8e4f0));
    cv.fill_rect(b.rect(0.52, 0.17, 0.1, 0.17), Color::hex(0x5a6a80));
    cv.fill_round_rect(b.rect(0.26, 0.5, 0.48, 0.3), b.len(0.04), Color::hex(0xf4f8ff));
    // The ruled lines start at 0.56, 0.635 and 0.71, so the last ends at 0.735, inside the label
    // that ends at 0.8.
    for (int k = 0; k < 3; ++k) cv.fill_rect(b.rect(0.32, 0.56 + 0.075 * k, 0.36, 0.025), Color::hex(0x9ab0c8));
    return img;
}

Image side_arrow(int size, bool right) {
    Image img(size, size);
    Canvas cv(img);
    const UnitBox b = UnitBox::of(img);
    auto pts = [&](double inset) {
        const double s = right ? 1 : -1;
        // Mirrors about the middle for the left arrow: a back corner at 0.3 goes to 0.7. An inset
        // of 0.06 draws the tip back from 0.8 to 0.716, which leaves a dark rim around the lighter
        // face.
        auto at = [&](double u, double v) { return b(0.5 + s * (u - 0.5), v); };
        return std::vector<Vec2>{at(0.3 + inset, 0.14 + inset * 1.6), at(0.8 - inset * 1.4, 0.5), at(0.3 + inset, 0.86 - inset * 1.6)};
    };
    cv.glow(b(0.5, 0.5), b.len(0.42), Color(95, 205, 228, 90), 1.6);
    cv.fill_polygon(pts(0), palette::outline);
    cv.fill_polygon(pts(0.06), Paint::vertical(b.rect(0, 0, 1, 1), Color::hex(0xb8f4ff), Color::hex(0x2a9ac0)));
    return img;
}

void card_open(Canvas& cv, const UnitBox& b, double t) {
    // A white flash that bursts into turning rays and fades to let the card show.
    const Vec2 c = b(0.5, 0.5);
    // Stays 1 until t = 0.55 and ends at 0.3: of ten frames, frame 4 at t = 0.44 is still full and
    // frame 9 is the dimmest.
    const double fade_out = 1 - 0.7 * smoothstep(0.55, 1.0, t);  // the last frame still glints
    cv.set_blend(Blend::Add);
    for (int i = 0; i < 12; ++i) {
        const double a = i * pi / 6 + t * 1.4;
        // Twelve rays 30 degrees apart, each about 9 wide, turn by 1.4 radians over the whole run
        // while they lengthen from 0.2 to 0.52 of the box.
        cv.fill_sector(c, b.len(0.2 + 0.32 * t), a, a + 0.16, fade(Color(255, 240, 200), 0.55 * fade_out));
    }
    cv.glow(c, b.len(0.18 + 0.3 * t), fade(Color(255, 255, 255), 0.9 * fade_out), 1.3);
    cv.set_blend(Blend::Normal);
    for (int k = 0; k < 6; ++k) {
        const double a = k * pi / 3 + t * 2;
        // At t = 0 the sparkles all sit on the centre; they then spiral out to 0.38 and shrink
        // from radius 0.075 to 0.026 as they fade.
        sparkle(cv, {c.x + std::cos(a) * b.len(0.38 * t), c.y + std::sin(a) * b.len(0.38 * t)},
                b.len(0.07 * fade_out + 0.005), fade(palette::gold, fade_out));
    }
}

void score_light(Canvas& cv, const UnitBox& b) {
    const Vec2 c = b(0.5, 0.5);
    cv.set_blend(Blend::Add);
    for (int i = 0; i < 16; ++i) {
        const double a = i * pi / 8;
        // Sixteen rays 22.5 degrees apart run from the centre to the edge of the box; with the
        // additive blend, the glow painted next brightens them where it overlaps.
        cv.fill_sector(c, b.len(0.5), a, a + 0.12, fade(Color::hex(0xffe08a), 0.35));
    }
    cv.glow(c, b.len(0.34), Color(255, 230, 150, 200), 1.6);
    cv.set_blend(Blend::Normal);
}

}  // namespace

void add_shop_icons(engine::Atlas& ui) {
    // Painted when first shown: the shop and the settings are seldom the first screens.
    ui.add_painted_strip("item_time", 1, [](int) {
        Image clock(icon_size, icon_size);
        Canvas cc(clock);
        clock_face(cc, {icon_size / 2.0, icon_size / 2.0}, icon_size * 0.4);
        return share(std::move(clock));
    });
    ui.add_painted_strip("item_gg", 1, [](int) { return share(play_button(icon_size)); });
    ui.add_painted_strip("item_coin_2", 1, [](int) { return share(currency_picture(1, icon_size)); });
    ui.add_painted_strip("speaker", 1, [](int) { return share(speaker(icon_size)); });
    ui.add_painted_strip("save_card", 1, [](int) { return share(save_card(icon_size)); });
    ui.add_painted_strip("arrow_left", 1, [](int) { return share(side_arrow(96, false)); });
    ui.add_painted_strip("arrow_right", 1, [](int) { return share(side_arrow(96, true)); });
}

void add_box_effects(engine::Atlas& effects) {
    // Both are constexpr so that the lambda can use them without a capture.
    constexpr int frames = 10, size = 200;
    effects.add_painted_strip("card_open", frames, [](int i) {
        Image img(size, size);
        Canvas cv(img);
        // Dividing by frames - 1 makes the last frame land on t = 1: frame 9 gives 9 / 9.
        card_open(cv, {0, 0, double(size)}, double(i) / (frames - 1));
        return share(std::move(img));
    });
    effects.add_painted_strip("score_light", 1, [](int) {
        Image light(256, 256);
        Canvas lc(light);
        score_light(lc, {0, 0, 256});
        return share(std::move(light));
    });
}

}  // namespace game
