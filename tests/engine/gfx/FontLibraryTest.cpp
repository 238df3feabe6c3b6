/*
 * Checks how text gets its font, its size and its pixels: a Chinese face is looked up, text is
 * measured in font pixels and in design units, and font faces are shared and closed as sizes come
 * and go. The fixture supplies the usual library, log and offscreen targets, and tests that need
 * real glyphs first assert that the library is ready. Two tests build their own library without a
 * usable font and expect estimated sizes and a clear error instead.
 */
#include "GfxFixture.h"

#include <cstring>
#include <string>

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
    // The code points spell 星巢探索, characters that the measuring tests below use too.
    for (Uint32 c : {0x661Fu, 0x5DE2u, 0x63A2u, 0x7D22u}) EXPECT_TRUE(TTF_GlyphIsProvided32(f, c)) << c;
}

TEST_F(GfxTest, MeasuringCjkGrowsWithTextAndSize) {
    ASSERT_TRUE(fonts->ready()) << fonts->error();
    // No renderer and nothing drawn yet: layout measures first.
    const char* growing[] = {"星", "星巢", "星巢 探", "星巢 探索点不足"};
    // Starting from 0 also makes the first, single character prove a positive width.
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
        // Sizes rise through the list, so each width must beat the one before. At size 20 the
        // average character may be 17 to 23 wide.
        last = s.x;
    }
    // Equality is allowed, since a bold face may keep the same advance widths.
    EXPECT_GE(fonts->measure("探索点不足", 28, true).x, fonts->measure("探索点不足", 28).x);
    EXPECT_EQ(fonts->measure("", 28).x, 0);
}

TEST_F(GfxTest, RendererMeasuresInDesignUnitsWhateverTheTargetSize) {
    ASSERT_TRUE(fonts->ready()) << fonts->error();
    // The design is 750 wide, so these targets have scales 1, 0.5 and 2. Glyphs are measured at
    // different pixel sizes and scaled back, and rounding on the way is why the widths agree only
    // within 5%.
    auto full = offscreen(750, 1334);
    auto half = offscreen(375, 667);
    auto twice = offscreen(1500, 2668);
    Vec2 a = full->renderer()->measure_text("星巢 探索点不足", 36);
    for (auto* other : {half.get(), twice.get()}) {
        Vec2 b = other->renderer()->measure_text("星巢 探索点不足", 36);
        EXPECT_NEAR(b.x, a.x, a.x * 0.05);
        EXPECT_NEAR(b.y, a.y, a.y * 0.08);
    }
    // 36 design units at scale 1500 / 750 are 72 pixels.
    EXPECT_EQ(twice->renderer()->text_pixel_size(36), 72);
}

TEST_F(GfxTest, WithoutAFontTextIsEstimatedAndTheErrorNamesThePackage) {
    // No font choice at all, as when the lookup finds nothing.
    FontLibrary none(log, std::nullopt);
    EXPECT_FALSE(none.ready());
    EXPECT_NE(none.error().find("fonts-noto-cjk"), std::string::npos) << none.error();
    EXPECT_TRUE(logged("fonts-noto-cjk"));
    // Layout still needs sizes it can work with, so the estimate must be positive and grow with
    // the text.
    Vec2 one = none.measure("星", 30), five = none.measure("探索点不足", 30);
    EXPECT_GT(one.x, 0);
    EXPECT_GT(five.x, one.x);
    EXPECT_GT(one.y, 0);

    engine::Offscreen target(none, log, 100, 100);
    target.begin_frame();
    target.renderer()->clear(engine::Color(0, 0, 0));
    // Drawing must cope without a face too: the pixel checked keeps the clear colour.
    target.renderer()->text("星巢", {0, 0}, engine::TextStyle{});
    EXPECT_TRUE(near_colour(target.pixel(10, 10), engine::Color(0, 0, 0)));
}

TEST_F(GfxTest, AFontFileThatWillNotOpenIsReported) {
    // Here a choice exists but its file does not, so the failure comes on opening, and the error
    // must carry the path.
    engine::FontChoice broken{{"/nonexistent/font.ttc", 0}, std::nullopt};
    FontLibrary lib(log, broken);
    EXPECT_FALSE(lib.ready());
    EXPECT_NE(lib.error().find("/nonexistent/font.ttc"), std::string::npos) << lib.error();
    EXPECT_GT(lib.measure("星巢", 20).x, 0);
}

// A size no text asked for in a while is let go, the ones in use stay, and asking for a
// size let go takes it again.
TEST_F(GfxTest, FacesUnusedForAWhileClose) {
    ASSERT_TRUE(fonts->ready()) << fonts->error();
    // Measuring counts as a use: it opens size 40 and sets the frame its age runs from.
    const Vec2 before = fonts->measure("星巢", 40);
    fonts->measure("星巢", 20);
    const std::size_t open = fonts->size_count();
    for (std::uint64_t f = 0; f < FontLibrary::unused_frames_kept; ++f) {
        fonts->begin_frame();
        fonts->measure("星巢", 20);  // in use every frame
    }
    EXPECT_EQ(fonts->size_count(), open);  // the age counts from the last use
    // Size 40 has now gone one frame beyond unused_frames_kept without use, while 20 was measured
    // in the frame before.
    fonts->begin_frame();
    EXPECT_EQ(fonts->size_count(), 1u);  // only the size in use is left
    // Measuring reopens the size with the same width as before, which brings the count back to
    // two.
    EXPECT_EQ(fonts->measure("星巢", 40).x, before.x);
    EXPECT_EQ(fonts->size_count(), 2u);
}

// Many sizes and outlines take turns on a few faces, and each draws exactly what a face
// opened at it would, also when it comes back after others took its face.
TEST_F(GfxTest, SizesTakeTurnsOnAFewFacesAndDrawAsTheirOwnFace) {
    ASSERT_TRUE(fonts->ready()) << fonts->error();
    struct Case {
        int size;
        bool bold;
        int outline;
    };
    // Size 24 appears both bold and with an outline, so a face found by size alone would draw one
    // of them wrong.
    const Case cases[] = {{20, false, 0}, {24, true, 0}, {28, false, 0}, {36, true, 2},
                          {24, false, 2}, {40, true, 0}, {22, false, 0}};
    const char* text = "星巢 采矿 12345";
    const SDL_Color white{255, 255, 255, 255};
    // Rows are compared one at a time because the pitch may include padding; blended surfaces have
    // 4 bytes per pixel. A failed render gives null and counts as a difference.
    auto same_pixels = [](SDL_Surface* a, SDL_Surface* b) {
        if (!a || !b || a->w != b->w || a->h != b->h) return false;
        for (int y = 0; y < a->h; ++y)
            if (std::memcmp(static_cast<char*>(a->pixels) + y * a->pitch, static_cast<char*>(b->pixels) + y * b->pitch,
                            static_cast<std::size_t>(a->w) * 4) != 0)
                return false;
        return true;
    };
    const engine::FontChoice& choice = *fonts->choice();
    // The second round asks again for sizes whose faces may have gone to others in the meantime.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.size) + (c.bold ? " bold" : "") + " outline " + std::to_string(c.outline));
            // Rendered straight after font(), because a later request may set the same face to
            // another size.
            SDL_Surface* shared = TTF_RenderUTF8_Blended(fonts->font(c.size, c.bold, c.outline), text, white);
            const engine::FontFace& file = c.bold && choice.bold ? *choice.bold : choice.regular;
            TTF_Font* own = TTF_OpenFontIndex(file.file.c_str(), c.size, file.index);
            ASSERT_NE(own, nullptr);
            // Without a bold file, bold is made from the regular face, and the reference has to do
            // likewise.
            if (c.bold && !choice.bold) TTF_SetFontStyle(own, TTF_STYLE_BOLD);
            TTF_SetFontOutline(own, c.outline);
            // Hinting alters the pixels, so the reference needs the same setting as the shared
            // face for an exact match.
            TTF_SetFontHinting(own, TTF_HINTING_LIGHT);
            SDL_Surface* expected = TTF_RenderUTF8_Blended(own, text, white);
            EXPECT_TRUE(same_pixels(shared, expected));
            SDL_FreeSurface(shared);
            SDL_FreeSurface(expected);
            TTF_CloseFont(own);
            // Regular and bold are the two styles, each with its own limit on open faces.
            EXPECT_LE(fonts->face_count(), 2 * FontLibrary::faces_per_style);
        }
    }
}
