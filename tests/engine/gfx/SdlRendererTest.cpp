/*
 * Exercises the SDL renderer through small offscreen drawings, reading single pixels back to see
 * where shapes, pictures and text landed. The tests cover the letterbox, the clip stack, picture
 * options, rounded shapes, text alignment, the texture caches and bad input. Opacity and clips are
 * state that lasts across draw calls, so tests put them back before drawing on. Cache clean-up is
 * driven by begin_frame, which is why those tests loop over frames.
 */
#include <cmath>

#include "GfxFixture.h"

using engine::Color;
using engine::Image;
using engine::Rect;
using engine::TextAlign;
using engine::TextStyle;
using engine::Vec2;

namespace {

constexpr Color black(0, 0, 0);
constexpr Color red(255, 0, 0);
constexpr Color green(0, 255, 0);
constexpr Color blue(0, 0, 255);

// Left half red, right half green.
Image halves(int w = 40, int h = 20) {
    Image img(w, h);
    // The split is at w / 2 in whole pixels: with the default width of 40, columns 0 to 19 are red
    // and 20 to 39 green.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.set(x, y, x < w / 2 ? red : green);
    return img;
}

}  // namespace

TEST_F(GfxTest, DesignSpaceIsLetterboxedIntoAWideTarget) {
    // 1334 design units tall onto 667 pixels: half scale, 187.5 px wide, centred.
    auto target = offscreen(600, 667);
    auto& r = *target->renderer();
    EXPECT_DOUBLE_EQ(r.viewport().scale(), 0.5);
    r.clear(blue);
    r.fill_rect({-100, -100, 2000, 2000}, red);  // spills over the design area on purpose
    // At half scale the design is 375 pixels wide in 600, so each bar takes 112.5. Pixels 10 and
    // 590 lie in the bars and 300 in the middle.
    EXPECT_TRUE(near_colour(target->pixel(10, 300), blue)) << "bars stay clear";
    EXPECT_TRUE(near_colour(target->pixel(590, 300), blue));
    EXPECT_TRUE(near_colour(target->pixel(300, 300), red));

    r.fill_rect({0, 0, 100, 100}, green);  // design top-left corner
    // The corner falls at x = 112.5, inside pixel 112. Stepping two pixels either way, to 114 and
    // 110, avoids the partly covered one.
    Vec2 corner = r.viewport().to_pixels(Vec2(0, 0));
    EXPECT_TRUE(near_colour(target->pixel(int(corner.x) + 2, 2), green));
    EXPECT_TRUE(near_colour(target->pixel(int(corner.x) - 2, 2), blue));
}

TEST_F(GfxTest, ClipStackIntersectsAndRestores) {
    auto target = offscreen(200, 200);
    auto& r = *target->renderer();  // 200 px tall: scale 200/1334
    r.clear(black);
    // Lets the clips be written in pixel rows: 60 * k design units cover 60 pixels, as there are
    // 6.67 units to a pixel.
    const double k = 1334.0 / 200;  // design units per pixel
    r.push_clip({0, 0, 1000, 60 * k});
    r.push_clip({0, 30 * k, 1000, 1000});  // together: pixel rows 30..59
    r.fill_rect({0, 0, 750, 1334}, red);
    EXPECT_TRUE(near_colour(target->pixel(100, 45), red));
    EXPECT_TRUE(near_colour(target->pixel(100, 25), black));
    EXPECT_TRUE(near_colour(target->pixel(100, 65), black));
    r.pop_clip();
    // With the inner clip gone the outer one applies again: row 10 can be painted, while row 65
    // stays outside.
    r.fill_rect({0, 0, 750, 1334}, green);
    EXPECT_TRUE(near_colour(target->pixel(100, 10), green));
    EXPECT_TRUE(near_colour(target->pixel(100, 65), black));
    r.pop_clip();
    r.pop_clip();  // one too many: logged, ignored
    EXPECT_TRUE(logged("pop_clip"));
    // The extra pop must leave the renderer without a clip, so this fill has to reach row 150,
    // which both earlier clips excluded.
    r.fill_rect({0, 0, 750, 1334}, blue);
    EXPECT_TRUE(near_colour(target->pixel(100, 150), blue));
}

TEST_F(GfxTest, DisjointClipsDrawNothing) {
    auto target = offscreen(100, 100);
    auto& r = *target->renderer();
    r.clear(black);
    r.push_clip({0, 0, 100, 100});
    // The two areas share nothing. Their empty intersection must block drawing and not be mistaken
    // for having no clip, which would let the red through.
    r.push_clip({500, 500, 100, 100});
    r.fill_rect({0, 0, 750, 1334}, red);
    r.fill_circle({375, 667}, 600, red);
    r.text("星巢", {0, 0}, TextStyle{});
    r.pop_clip();
    r.pop_clip();
    for (int p : {5, 50, 95}) EXPECT_TRUE(near_colour(target->pixel(p, p), black));
}

TEST_F(GfxTest, ImagesTakeTintOpacityFlipAndRotation) {
    auto target = offscreen();
    auto& r = *target->renderer();
    r.clear(black);
    Image img = halves();
    r.image(img, {0, 0, 40, 20});
    EXPECT_TRUE(near_colour(target->pixel(5, 10), red));
    EXPECT_TRUE(near_colour(target->pixel(35, 10), green));

    r.image(img, {100, 0, 40, 20}, 0, Color(255, 255, 255), true);
    EXPECT_TRUE(near_colour(target->pixel(105, 10), green));
    EXPECT_TRUE(near_colour(target->pixel(135, 10), red));

    // The picture has no variation from top to bottom, so half a turn looks the same as the
    // mirroring above.
    r.image(img, {200, 0, 40, 20}, 180);
    EXPECT_TRUE(near_colour(target->pixel(205, 10), green));
    EXPECT_TRUE(near_colour(target->pixel(235, 10), red));

    // Quarter turn clockwise about the centre (220, 60): the left half ends up on top.
    r.image(img, {200, 50, 40, 20}, 90);
    // The turned picture spans x 210 to 230 and y 40 to 80. Rows 45 and 75 lie outside the
    // unturned rectangle, 50 to 70, so they show colour only if the rotation happened.
    EXPECT_TRUE(near_colour(target->pixel(220, 45), red, 10));
    EXPECT_TRUE(near_colour(target->pixel(220, 75), green, 10));

    // White multiplied by a tint gives the tint itself, which makes the expected colours easy to
    // state.
    Image white(10, 10, Color(255, 255, 255));
    r.image(white, {300, 0, 10, 10}, 0, Color(255, 0, 0));
    EXPECT_TRUE(near_colour(target->pixel(305, 5), red));
    r.set_opacity(0.5);
    r.image(white, {320, 0, 10, 10}, 0, Color(0, 255, 0, 255));
    r.fill_rect({340, 0, 10, 10}, blue);
    r.set_opacity(1);
    // Half opacity over black halves the channel: 255 * 0.5 = 127.5, about 128. Pictures and plain
    // shapes must both follow the setting.
    EXPECT_TRUE(near_colour(target->pixel(325, 5), Color(0, 128, 0), 2));
    EXPECT_TRUE(near_colour(target->pixel(345, 5), Color(0, 0, 128), 2));
}

TEST_F(GfxTest, RoundedCornersAndStrokesLeaveTheirShape) {
    auto target = offscreen();
    auto& r = *target->renderer();
    r.clear(black);
    r.fill_rect({100, 100, 200, 100}, red, 40);
    EXPECT_TRUE(near_colour(target->pixel(200, 150), red));
    // The arc is centred at (140, 140) with radius 40, and this pixel is about 53 away.
    EXPECT_TRUE(near_colour(target->pixel(102, 102), black)) << "the corner is cut";
    EXPECT_TRUE(near_colour(target->pixel(140, 101), red)) << "the straight top edge is not";
    // A huge radius is clamped to a pill, never inverted.
    r.fill_rect({400, 100, 200, 60}, green, 500);
    EXPECT_TRUE(near_colour(target->pixel(500, 130), green));
    // In a box 60 tall the radius can be at most 30, which puts the left arc's centre at (430,
    // 130). This pixel is about 36 from it and stays black, while (430, 102) is within 28 and is
    // filled.
    EXPECT_TRUE(near_colour(target->pixel(404, 104), black));
    EXPECT_TRUE(near_colour(target->pixel(430, 102), green));

    r.stroke_rect({100, 300, 200, 100}, blue, 4, 0);
    EXPECT_TRUE(near_colour(target->pixel(200, 300), blue));  // on the edge
    EXPECT_TRUE(near_colour(target->pixel(200, 350), black));  // hollow
    EXPECT_TRUE(near_colour(target->pixel(100, 350), blue));
}

TEST_F(GfxTest, TextAlignsOnTheGivenX) {
    ASSERT_TRUE(fonts->ready()) << fonts->error();
    auto target = offscreen();
    auto& r = *target->renderer();
    const std::string word = "探索点";
    Vec2 size = r.measure_text(word, 40);
    // Ink extent of the line drawn at x = 375 with each alignment.
    auto ink = [&](TextAlign align) {
        r.clear(black);
        TextStyle s;
        s.size = 40;
        s.align = align;
        r.text(word, {375, 100}, s);
        int lo = 750, hi = -1;
        for (int x = 0; x < 750; ++x)
            for (int y = 100; y < 100 + int(size.y); ++y)
                if (target->pixel(x, y).r > 100) {
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                }
        return std::pair(lo, hi);
    };
    auto [l0, l1] = ink(TextAlign::Left);
    auto [c0, c1] = ink(TextAlign::Center);
    auto [r0, r1] = ink(TextAlign::Right);
    // The five pixels of slack allow for the blank margin a glyph may have at its side; the ink
    // must still not cross x = 375.
    EXPECT_GE(l0, 375);
    EXPECT_LE(l0, 380);
    EXPECT_NEAR((c0 + c1) / 2.0, 375, 3);
    EXPECT_LE(r1, 375);
    EXPECT_GE(r1, 370);
}

TEST_F(GfxTest, TextureCachesStayBounded) {
    ASSERT_TRUE(fonts->ready()) << fonts->error();
    auto target = offscreen(200, 356);
    auto& r = *target->renderer();
    TextStyle s;
    // Each string is new, and no frame begins in between, so the limit has to hold within a single
    // frame.
    for (int i = 0; i < 2000; ++i) r.text("第" + std::to_string(i) + "关", {0, 0}, s);
    EXPECT_LE(r.cache_stats().text_textures, engine::TextTextures::max_count);
    // A lower bound as well, since a cache that stored nothing would pass the first check.
    EXPECT_GT(r.cache_stats().text_textures, 100u);

    // Pictures made fresh every frame (an animation that regenerates, say) are let go.
    std::size_t most = 0;
    for (int frame = 0; frame < 1500; ++frame) {
        target->begin_frame();
        Image img(8, 8, red);
        r.image(img, {0, 0, 8, 8});
        // Each frame adds one texture, so the count grows until old ones expire. The peak may hold
        // those still within the waiting period plus the one just drawn.
        most = std::max(most, r.cache_stats().image_textures);
    }
    EXPECT_LE(most, engine::SdlRenderer::unused_frames_kept + 1);

    // A picture still drawn every frame keeps its texture.
    Image kept(8, 8, green);
    for (int frame = 0; frame < 1000; ++frame) {
        target->begin_frame();
        r.image(kept, {0, 0, 8, 8});
    }
    // These frames also outlast the pictures of the loop above, which leaves the one still in use.
    EXPECT_EQ(r.cache_stats().image_textures, 1u);
    // Frames that draw nothing let the waiting period run out. The text textures from the start of
    // the test have to go by the same route.
    for (int frame = 0; frame < int(engine::SdlRenderer::unused_frames_kept) + 2; ++frame) target->begin_frame();
    EXPECT_EQ(r.cache_stats().image_textures, 0u);
    EXPECT_EQ(r.cache_stats().text_textures, 0u);
}

TEST_F(GfxTest, BadInputDrawsNothingAndDoesNotCrash) {
    auto target = offscreen(100, 100);
    auto& r = *target->renderer();
    r.clear(black);
    Image empty;
    r.image(empty, {0, 0, 100, 100});
    r.image(halves(), {0, 0, -5, 10});
    r.fill_rect({10, 10, -20, 30}, red, 5);
    r.fill_circle({375, 667}, -3, red);
    // The design's centre maps to pixel (50, 50), so a dot left here cannot reach the pixel
    // checked at the end.
    r.line({375, 667}, {375, 667}, red, 4);  // zero length: a small dot at most
    r.stroke_rect({0, 0, 750, 1334}, red, 0, 10);
    r.text("", {0, 0}, TextStyle{});
    // The bytes ff and fe never occur in valid UTF-8, and the line break adds a control character.
    r.text("\xff\xfe bad utf8 \n next", {0, 0}, TextStyle{});
    r.text("星", {0, 0}, TextStyle{.size = 1e9});
    EXPECT_EQ(r.measure_text("星巢", -4).x, 0);
    EXPECT_TRUE(near_colour(target->pixel(90, 90), black));
}
