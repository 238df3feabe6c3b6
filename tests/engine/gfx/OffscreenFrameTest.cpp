/*
 * Draws one busy scene offscreen and checks chosen pixels against colours worked out beforehand.
 * draw_showcase paints from back to front, gem() makes the picture it places, and over() predicts
 * how a translucent panel looks on the background. The same scene is then drawn on a smaller
 * target, where design points are first turned into pixels. Saving is tried with a usable path and
 * an impossible one.
 */
#include <unistd.h>

#include <SDL2/SDL_image.h>

#include <cmath>

#include "GfxFixture.h"

using engine::Color;
using engine::Image;
using engine::Rect;
using engine::TextAlign;
using engine::TextStyle;
using engine::Vec2;

namespace {

constexpr Color navy = Color::hex(0x0b1230);
constexpr Color panel = Color::hex(0x1a2a5a, 210);
constexpr Color edge = Color::hex(0x8fb8ff, 140);
constexpr Color gold = Color::hex(0xffc93c);
constexpr Color cyan = Color::hex(0x5fcde4);
constexpr Color orange = Color::hex(0xffac47);

// Source-over of `top` on an opaque `bottom`.
Color over(Color top, Color bottom) {
    // Weights the two channels by alpha out of 255 and rounds. The panel on navy gives red (26 *
    // 210 + 11 * 45) / 255 = 23.35, so 23, and the whole colour is (23, 38, 83).
    auto mix = [&](int t, int b) { return std::uint8_t(std::lround((t * top.a + b * (255 - top.a)) / 255.0)); };
    return Color(mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b));
}

// A faceted gem: a diamond with a light upper-left face, opaque at the centre.
Image gem(int size, Color base) {
    Image img(size, size);
    double c = size / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Adding 0.5 samples the pixel's centre, and dividing by c scales the picture to
            // -1..1. In a 128 pixel gem, pixel 64 gives 0.5 / 64, just right of and below the
            // middle.
            double dx = (x + 0.5 - c) / c, dy = (y + 0.5 - c) / c;
            double d = std::abs(dx) + std::abs(dy);
            // |dx| + |dy| is constant along a diamond's sides. Pixels beyond 0.95 keep what the
            // Image constructor gave them.
            if (d > 0.95) continue;
            double light = (dx < 0 && dy < 0) ? 1.25 : (dx > 0 && dy > 0) ? 0.7 : 1.0;
            // The cap matters for the light face: 228 * 1.25 is 285, which does not fit a byte.
            // The cast drops fractions, so 95 * 0.7 = 66.5 becomes 66.
            auto ch = [&](int v) { return std::uint8_t(std::min(255.0, v * light)); };
            img.set(x, y, Color(ch(base.r), ch(base.g), ch(base.b), 255));
        }
    return img;
}

void draw_showcase(engine::SdlRenderer& r, const Image& gem_image) {
    r.clear(navy);
    for (int i = 0; i < 70; ++i) {
        // The scatter depends on the index alone, so each run draws the same dots. Their centres
        // stay at y 620 or lower down, clear of the panel, which ends at 580.
        double x = std::fmod(i * 233.7, 750), y = 620 + std::fmod(i * 97.3, 430);
        r.fill_circle({x, y}, 1 + (i % 3) * 0.8, Color(255, 255, 255, std::uint8_t(90 + (i * 37) % 150)));
    }
    TextStyle title;
    title.size = 72;
    title.bold = true;
    title.align = TextAlign::Center;
    title.outline = Color::hex(0x1b3f8f);
    r.text("星巢", {375, 40}, title);

    r.fill_rect({60, 160, 630, 420}, panel, 28);
    r.stroke_rect({60, 160, 630, 420}, edge, 2, 28);
    TextStyle body;
    body.size = 36;
    r.text("星巢 探索点不足", {100, 200}, body);
    TextStyle small;
    small.size = 22;
    small.color = Color::hex(0x9fb3d9);
    r.text("金币 12.34k  探索点 3/10", {100, 260}, small);

    r.fill_circle({140, 380}, 40, gold);
    r.stroke_circle({140, 380}, 40, Color::hex(0xb07d10), 4);
    r.image(gem_image, {260, 316, 128, 128});
    r.image(gem_image, {420, 316, 128, 128}, 30, Color::hex(0xf14af6));
    // Half size, half transparent and mirrored, so one call covers these options together.
    r.image(gem_image, {560, 346, 64, 64}, 0, Color(255, 255, 255, 128), true);

    const Color qualities[] = {Color::hex(0xffffff), Color::hex(0x6abe30), Color::hex(0x5fcde4),
                               Color::hex(0xf14af6), Color::hex(0xffac47)};
    const char* names[] = {"铁矿", "铜矿", "晶矿", "紫晶", "星核"};
    for (int i = 0; i < 5; ++i) {
        TextStyle q;
        q.size = 28;
        q.bold = i == 4;
        q.color = qualities[i];
        r.text(names[i], {100 + i * 110.0, 500}, q);
    }

    r.line({80, 700}, {670, 900}, orange, 6);
    r.line({80, 960}, {670, 960}, edge, 1);

    const char* labels[] = {"探索", "出征"};
    for (int i = 0; i < 2; ++i) {
        Rect b{100 + i * 300.0, 1100, 250, 96};
        r.fill_rect(b, i == 0 ? cyan : orange, 48);
        TextStyle t;
        t.size = 40;
        t.bold = true;
        t.align = TextAlign::Center;
        t.color = Color::hex(0x0b1230);
        // Measured with the same size and weight as the style below; otherwise the height used for
        // centring could belong to a different line.
        Vec2 size = r.measure_text(labels[i], t.size, true);
        r.text(labels[i], {b.x + b.w / 2, b.y + (b.h - size.y) / 2}, t);
    }
}

}  // namespace

TEST_F(GfxTest, ShowcaseFrameHasShapesImageAndTextWherePlaced) {
    ASSERT_TRUE(fonts->ready()) << fonts->error();
    // The default 750 x 1334 target matches the design size, so the design coordinates above can
    // be read as pixels below.
    auto target = offscreen();
    Image g = gem(128, Color::hex(0x5fcde4));
    draw_showcase(*target->renderer(), g);

    const Color panel_on_navy = over(panel, navy);
    EXPECT_TRUE(near_colour(target->pixel(5, 5), navy));
    EXPECT_TRUE(near_colour(target->pixel(375, 560), panel_on_navy));
    // Inside the bounding box but outside the rounded corner.
    EXPECT_TRUE(near_colour(target->pixel(63, 163), navy));
    // The light edge lies along the inside of the border.
    EXPECT_FALSE(near_colour(target->pixel(375, 160), panel_on_navy, 10));

    EXPECT_TRUE(near_colour(target->pixel(140, 380), gold));
    // The gem starts at (260, 316) at its own size, so its pixel (64, 64) lands on (324, 380).
    EXPECT_TRUE(near_colour(target->pixel(324, 380), g.get(64, 64)));
    // Midpoint of the line from (80, 700) to (670, 900).
    EXPECT_TRUE(near_colour(target->pixel(375, 800), orange, 8));  // on the line

    // Anti-aliased rim: a pixel straddling the coin's edge is a mix, not either colour.
    {
        Color rim = target->pixel(100 + 0, 380);  // x = 100 is exactly the radius away
        Color pure = target->pixel(104, 380);
        EXPECT_FALSE(near_colour(rim, pure, 6));
        EXPECT_FALSE(near_colour(rim, panel_on_navy, 6));
    }

    // The Chinese line left visible glyphs inside its measured box, and none far right of it.
    Vec2 size = target->renderer()->measure_text("星巢 探索点不足", 36);
    // The panel's red is about 23, so a red above 180 can only come from the text. At least a
    // twentieth of the box has to be that bright, which empty or barely drawn glyphs would miss.
    int bright = 0, box = 0;
    for (int y = 200; y < 200 + int(size.y); ++y)
        for (int x = 100; x < 100 + int(size.x); ++x, ++box)
            if (target->pixel(x, y).r > 180) ++bright;
    EXPECT_GT(bright, box / 20);
    EXPECT_TRUE(near_colour(target->pixel(int(100 + size.x + 12), 220), panel_on_navy));

    std::string error;
    const std::string path = ::testing::TempDir() + "gfx_showcase-" + std::to_string(::getpid()) + ".png";
    ASSERT_TRUE(target->save_png(path, error)) << error;
    // Reading the file back through SDL_image shows that it is a real picture of the right size.
    // The size checks are non-fatal, so the surface is freed even when they fail.
    SDL_Surface* back = IMG_Load(path.c_str());
    ASSERT_NE(back, nullptr) << IMG_GetError();
    EXPECT_EQ(back->w, 750);
    EXPECT_EQ(back->h, 1334);
    SDL_FreeSurface(back);
}

TEST_F(GfxTest, SavingIntoAMissingFolderFailsWithAReason) {
    auto target = offscreen(64, 64);
    std::string error;
    EXPECT_FALSE(target->save_png("/nonexistent-folder/x/shot.png", error));
    // The reason has to name the path, so that whoever reads it knows which file failed.
    EXPECT_NE(error.find("/nonexistent-folder/x/shot.png"), std::string::npos) << error;
}

TEST_F(GfxTest, ShowcaseAtAFractionalScaleKeepsItsPlaces) {
    ASSERT_TRUE(fonts->ready()) << fonts->error();
    // Width limits the scale: 450 / 750 = 0.6 against 860 / 1334 = 0.64. The design is then 800.4
    // pixels tall, leaving bars of 29.8 above and below.
    auto target = offscreen(450, 860);  // scale 0.6, bars above and below
    auto& r = *target->renderer();
    Image g = gem(128, Color::hex(0x5fcde4));
    draw_showcase(r, g);
    auto at = [&](Vec2 design) {
        Vec2 p = r.viewport().to_pixels(design);
        return target->pixel(int(p.x), int(p.y));
    };
    EXPECT_TRUE(near_colour(at({140, 380}), gold));
    EXPECT_TRUE(near_colour(at({375, 560}), over(panel, navy)));
    // Centre of the first button, 100 + 125 across and 1100 + 48 down. Its two-character label is
    // centred there too, so the sample is expected in the gap between the characters.
    EXPECT_TRUE(near_colour(at({225, 1148}), cyan));
    // The clear covers the bars as well as the design area.
    EXPECT_TRUE(near_colour(target->pixel(5, 2), navy)) << "the bar above";
    std::string error;
    ASSERT_TRUE(target->save_png(::testing::TempDir() + "gfx_showcase_small.png", error)) << error;
}
