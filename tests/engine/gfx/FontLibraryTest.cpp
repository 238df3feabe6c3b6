#include "GfxFixture.h"

#include "engine/gfx/FontFinder.h"

using engine::FontLibrary;
using engine::Vec2;

TEST_F(GfxTest, FontconfigFindsAChineseFace) {
    std::string error;
    auto choice = engine::find_cjk_fonts(error);
    ASSERT_TRUE(choice) << error;
    EXPECT_TRUE(error.empty());
    EXPECT_NE(choice->regular.file, "");
    ASSERT_TRUE(fonts->ready()) << fonts->error();
    TTF_Font* f = fonts->font(32, false);
    ASSERT_NE(f, nullptr);
    for (Uint32 c : {0x661Fu, 0x5DE2u, 0x63A2u, 0x7D22u}) EXPECT_TRUE(TTF_GlyphIsProvided32(f, c)) << c;
}

TEST_F(GfxTest, MeasuringCjkGrowsWithTextAndSize) {
    ASSERT_TRUE(fonts->ready()) << fonts->error();
    // No renderer and nothing drawn yet: layout measures first.
    const char* growing[] = {"星", "星巢", "星巢 探", "星巢 探索点不足"};
    double last_width = 0;
    for (const char* text : growing) {
        Vec2 s = fonts->measure(text, 28);
        EXPECT_GT(s.x, last_width) << text;
        EXPECT_GT(s.y, 28 * 1.1) << text;
        last_width = s.x;
    }
    double last = 0;
    for (int size : {12, 20, 28, 40, 64, 96}) {
        Vec2 s = fonts->measure("探索点不足", size);
        EXPECT_GT(s.x, last) << size;
        // CJK glyphs are about one em wide.
        EXPECT_NEAR(s.x / 5, size, size * 0.15) << size;
        last = s.x;
    }
    EXPECT_GE(fonts->measure("探索点不足", 28, true).x, fonts->measure("探索点不足", 28).x);
    EXPECT_EQ(fonts->measure("", 28).x, 0);
}

TEST_F(GfxTest, RendererMeasuresInDesignUnitsWhateverTheTargetSize) {
    ASSERT_TRUE(fonts->ready()) << fonts->error();
    auto full = offscreen(750, 1334);
    auto half = offscreen(375, 667);
    auto twice = offscreen(1500, 2668);
    Vec2 a = full->renderer()->measure_text("星巢 探索点不足", 36);
    for (auto* other : {half.get(), twice.get()}) {
        Vec2 b = other->renderer()->measure_text("星巢 探索点不足", 36);
        EXPECT_NEAR(b.x, a.x, a.x * 0.05);
        EXPECT_NEAR(b.y, a.y, a.y * 0.08);
    }
    EXPECT_EQ(twice->renderer()->text_pixel_size(36), 72);
}

TEST_F(GfxTest, WithoutAFontTextIsEstimatedAndTheErrorNamesThePackage) {
    FontLibrary none(log, std::nullopt);
    EXPECT_FALSE(none.ready());
    EXPECT_NE(none.error().find("fonts-noto-cjk"), std::string::npos) << none.error();
    EXPECT_TRUE(logged("fonts-noto-cjk"));
    Vec2 one = none.measure("星", 30), five = none.measure("探索点不足", 30);
    EXPECT_GT(one.x, 0);
    EXPECT_GT(five.x, one.x);
    EXPECT_GT(one.y, 0);

    engine::Offscreen target(none, log, 100, 100);
    target.begin_frame();
    target.renderer()->clear(engine::Color(0, 0, 0));
    target.renderer()->text("星巢", {0, 0}, engine::TextStyle{});
    EXPECT_TRUE(near_colour(target.pixel(10, 10), engine::Color(0, 0, 0)));
}

TEST_F(GfxTest, AFontFileThatWillNotOpenIsReported) {
    engine::FontChoice broken{{"/nonexistent/font.ttc", 0}, std::nullopt};
    FontLibrary lib(log, broken);
    EXPECT_FALSE(lib.ready());
    EXPECT_NE(lib.error().find("/nonexistent/font.ttc"), std::string::npos) << lib.error();
    EXPECT_GT(lib.measure("星巢", 20).x, 0);
}

// A face no text asked for in a while closes, the ones in use stay open, and asking for a
// closed size again opens it again.
TEST_F(GfxTest, FacesUnusedForAWhileClose) {
    ASSERT_TRUE(fonts->ready()) << fonts->error();
    const Vec2 before = fonts->measure("星巢", 40);
    fonts->measure("星巢", 20);
    const std::size_t open = fonts->open_count();
    for (std::uint64_t f = 0; f < FontLibrary::unused_frames_kept; ++f) {
        fonts->begin_frame();
        fonts->measure("星巢", 20);  // in use every frame
    }
    EXPECT_EQ(fonts->open_count(), open);  // the age counts from the last use
    fonts->begin_frame();
    EXPECT_EQ(fonts->open_count(), 1u);  // only the size in use is left
    EXPECT_EQ(fonts->measure("星巢", 40).x, before.x);
    EXPECT_EQ(fonts->open_count(), 2u);
}
