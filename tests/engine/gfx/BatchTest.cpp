#include <SDL2/SDL.h>

#include <cmath>

#include "GfxFixture.h"
#include "engine/gfx/TextureLru.h"
#include "engine/gfx/TexturePages.h"

using engine::Color;
using engine::Image;
using engine::Rect;
using engine::SdlRenderer;
using engine::TextStyle;
using engine::TexturePages;

namespace {

Image square(int size, Color c) { return Image(size, size, c); }

// A picture of four quarters, to see flips and cuts.
Image quarters(int size) {
    Image img(size, size);
    const Color q[4] = {Color(255, 0, 0), Color(0, 255, 0), Color(0, 0, 255), Color(255, 255, 0)};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) img.set(x, y, q[(y >= size / 2) * 2 + (x >= size / 2)]);
    return img;
}

// A screen's worth of mixed draws: fills, rounded boxes, strokes, circles, lines, text,
// pictures plain, tinted, faded, flipped, rotated and cut by clips.
void busy_frame(SdlRenderer& r, const std::vector<Image>& icons, const Image& q) {
    r.clear(Color::hex(0x0b1230));
    for (int i = 0; i < 30; ++i) {
        const Rect box{20 + (i % 5) * 145.0, 20 + (i / 5) * 120.0, 130, 100};
        r.fill_rect(box, Color::hex(0x1a2a5a, 210), i % 2 ? 18 : 0);
        r.stroke_rect(box, Color::hex(0x8fb8ff, 140), 2, i % 2 ? 18 : 0);
        r.image(icons[i % icons.size()], {box.x + 8, box.y + 8, 48, 48}, 0, Color(255, 255, 255, 200));
        TextStyle t;
        t.size = 22;
        t.color = Color::hex(0xffc93c);
        r.text("矿井 Lv." + std::to_string(i + 1), {box.x + 60, box.y + 20}, t);
        r.fill_circle({box.x + 110, box.y + 80}, 8, Color::hex(0x6abe30));
    }
    r.push_clip({100, 760, 500, 150});
    for (int i = 0; i < 8; ++i) r.image(q, {60 + i * 80.0, 740, 70, 70}, 0, Color(), i % 2 == 1);
    r.line({90, 770}, {650, 900}, Color::hex(0xffac47), 5);
    r.pop_clip();
    r.image(q, {300, 960, 120, 120}, 30);
    r.image(q, {450, 960, 120, 120}, -75, Color(255, 255, 255, 150), true);
    r.set_opacity(0.5);
    r.fill_rect({40, 1100, 670, 80}, Color(240, 240, 255), 30);
    r.set_opacity(1);
    TextStyle big;
    big.size = 48;
    big.outline = Color::hex(0x1b3f8f);
    r.text("星巢", {300, 1200}, big);
}

std::vector<Image> icons(int n) {
    std::vector<Image> out;
    for (int i = 0; i < n; ++i) out.push_back(square(48, Color(std::uint8_t(40 * i), 200, std::uint8_t(255 - 30 * i))));
    return out;
}

}  // namespace

TEST_F(GfxTest, AScreenOfSmallPicturesTextAndFillsIsAFewBatches) {
    ASSERT_TRUE(fonts->ready()) << fonts->error();
    auto target = offscreen();
    auto& r = *target->renderer();
    const auto pictures = icons(6);
    const Image q = quarters(64);
    // New pictures first get textures of their own; drawn for a while, they share pages.
    for (std::uint64_t i = 0; i <= engine::TextureLru<int>::settle_frames; ++i) {
        target->begin_frame();
        busy_frame(r, pictures, q);
    }
    target->begin_frame();
    busy_frame(r, pictures, q);
    r.flush();
    const engine::DrawCounts n = r.frame_counts();
    EXPECT_GT(n.draws, 200);
    // The clear, the batch under the clip's line, and little else.
    EXPECT_LE(n.batches, 6) << n.draws << " draws";
    EXPECT_LE(n.texture_switches, 2);
    EXPECT_GT(n.pixels, 750LL * 1334);
    target->begin_frame();
    EXPECT_EQ(r.last_frame_counts().batches, n.batches) << "the finished frame's counts stay readable";
}

TEST_F(GfxTest, DrawsFromTwoTexturesKeepTheirOrder) {
    auto target = offscreen();
    auto& r = *target->renderer();
    // Too large for a page: a texture of its own, drawn between two paged pictures.
    const Image big = square(SdlRenderer::max_paged_picture + 10, Color(0, 0, 255));
    const Image red = square(8, Color(255, 0, 0)), green = square(8, Color(0, 255, 0));
    r.clear(Color(0, 0, 0));
    target->begin_frame();
    r.image(red, {0, 0, 100, 100});
    r.image(big, {0, 0, 60, 60});
    r.image(green, {0, 0, 30, 30});
    r.flush();
    EXPECT_TRUE(near_colour(target->pixel(10, 10), Color(0, 255, 0)));
    EXPECT_TRUE(near_colour(target->pixel(45, 45), Color(0, 0, 255)));
    EXPECT_TRUE(near_colour(target->pixel(80, 80), Color(255, 0, 0)));
    EXPECT_EQ(r.frame_counts().batches, 3);
    EXPECT_EQ(r.frame_counts().texture_switches, 2);
}

// GPU renderers get each batch as one geometry call: drawn that way by the software
// renderer, the frame must be the one drawn draw by draw.
TEST_F(GfxTest, GeometryBatchesDrawTheSamePictureAsSingleDraws) {
    ASSERT_TRUE(fonts->ready()) << fonts->error();
    const auto pictures = icons(6);
    const Image q = quarters(64);
    for (auto [w, h] : {std::pair{750, 1334}, std::pair{450, 860}}) {
        engine::Offscreen single(*fonts, log, w, h);
        engine::Offscreen geometry(*fonts, log, w, h, SdlRenderer::Submit::AsGeometry);
        for (auto* o : {&single, &geometry})
            for (std::uint64_t i = 0; i <= engine::TextureLru<int>::settle_frames + 1; ++i) {
                o->begin_frame();
                busy_frame(*o->renderer(), pictures, q);
            }
        const Image a = single.capture(), b = geometry.capture();
        ASSERT_EQ(a.pixels().size(), b.pixels().size());
        int off = 0, far_off = 0;
        for (std::size_t i = 0; i < a.pixels().size(); ++i) {
            const Color x = a.pixels()[i], y = b.pixels()[i];
            const int d = std::max({std::abs(x.r - y.r), std::abs(x.g - y.g), std::abs(x.b - y.b)});
            off += d > 8;
            far_off += d > 64;
        }
        // Rotated pictures and scaled edges are sampled a little differently by SDL's
        // triangles; nothing may be missing, misplaced or flipped.
        EXPECT_LT(off, static_cast<int>(a.pixels().size() / 100)) << w << "x" << h;
        EXPECT_LT(far_off, static_cast<int>(a.pixels().size() / 500)) << w << "x" << h;
    }
}

// Pages on a software renderer of their own, small enough to fill.
class PagesTest : public ::testing::Test {
protected:
    PagesTest() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~PagesTest() override {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    bool add(TexturePages& pages, int size, std::uint64_t frame, TexturePages::Handle& h) {
        std::vector<Uint32> px(static_cast<std::size_t>(size) * size, 0xFF00FF00u);
        return pages.add(px.data(), size * 4, SDL_PIXELFORMAT_ARGB8888, size, size, frame, h);
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(PagesTest, AFullPageOfOldPicturesIsRebuiltAndTheirHandlesGoStale) {
    TexturePages pages(renderer, 64, 1);
    std::vector<TexturePages::Handle> old;
    TexturePages::Handle h;
    while (add(pages, 14, 1, h)) old.push_back(h);
    ASSERT_GT(old.size(), 8u);
    EXPECT_FALSE(add(pages, 14, 1, h)) << "the only page is in use this frame";
    EXPECT_TRUE(pages.use(old.front(), 1));

    const std::uint64_t later = 1 + TexturePages::live_frames + 1;
    ASSERT_TRUE(add(pages, 14, later, h)) << "pictures nobody drew for long make room";
    EXPECT_EQ(pages.rebuilds(), 1);
    EXPECT_EQ(pages.page_count(), 1);
    for (const auto& o : old) EXPECT_FALSE(pages.use(o, later));
    EXPECT_TRUE(pages.use(h, later));
}

// Pictures in textures of their own go after a short rest, those on pages stay until the
// long one; whatever was used lately stays either way.
TEST_F(PagesTest, OwnTexturesUnusedForAWhileGoBeforePagedOnes) {
    TexturePages pages(renderer, 64, 1);
    engine::TextureLru<int> lru(100, 1u << 20, &pages);
    std::vector<Uint32> px(16 * 16, 0xFF00FF00u);
    auto own = [&](int key, std::uint64_t frame) {
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 16, 16);
        lru.insert(key, t, 16, 16, frame);
    };
    // Keys 1 and 2 last drawn in frame 1, 3 and 4 in frame 5; odd ones in their own texture.
    // The least recent is a paged one: the walk goes on past it.
    ASSERT_TRUE(lru.insert_on_page(2, px.data(), 64, SDL_PIXELFORMAT_ARGB8888, 16, 16, 1));
    own(1, 1);
    own(3, 5);
    ASSERT_TRUE(lru.insert_on_page(4, px.data(), 64, SDL_PIXELFORMAT_ARGB8888, 16, 16, 5));
    lru.evict_owned_unused_since(5);
    EXPECT_EQ(lru.count(), 3u);
    EXPECT_FALSE(lru.find(1, 6));
    for (int kept : {2, 3, 4}) EXPECT_TRUE(lru.find(kept, 6)) << kept;
}

TEST_F(PagesTest, PicturesKeepABorderOfTheirEdgeAndEveryPageItsWhiteTexels) {
    TexturePages pages(renderer, 64, 2);
    std::vector<Uint32> px = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu};  // 2 x 2
    TexturePages::Handle h;
    ASSERT_TRUE(pages.add(px.data(), 8, SDL_PIXELFORMAT_ARGB8888, 2, 2, 1, h));
    SDL_Texture* page = pages.texture(h);
    ASSERT_TRUE(pages.is_page(page));
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetTextureBlendMode(page, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, page, nullptr, nullptr);  // the page 1:1 onto the 64 x 64 target
    SDL_RenderFlush(renderer);
    auto at = [&](int x, int y) { return static_cast<const Uint32*>(surface->pixels)[y * 64 + x] | 0xFF000000u; };
    const SDL_Rect w = TexturePages::white_rect;
    for (int y = w.y - 1; y <= w.y + w.h; ++y)
        for (int x = w.x - 1; x <= w.x + w.w; ++x) EXPECT_EQ(at(x, y), 0xFFFFFFFFu) << x << "," << y;
    const int x = h.rect.x, y = h.rect.y;
    EXPECT_EQ(at(x, y), 0xFFFF0000u);
    EXPECT_EQ(at(x - 1, y - 1), 0xFFFF0000u) << "corner border";
    EXPECT_EQ(at(x + 2, y), 0xFF00FF00u) << "right border";
    EXPECT_EQ(at(x + 1, y + 2), 0xFFFFFFFFu) << "bottom border";
    EXPECT_EQ(at(x - 1, y + 1), 0xFF0000FFu) << "left border";
}

// A picture in a texture of its own reaches the texture's last texel: its coordinates,
// worked out from a clipped and scaled rectangle, must not land a rounding past it, or
// SDL refuses the whole geometry call and every picture of the batch stays undrawn.
TEST_F(GfxTest, PicturesOfTheirOwnAreDrawnAsGeometryAtAnyPlaceSizeAndCut) {
    // The window's 693 x 1232 (design scale 0.924) and a full-size target.
    for (auto [w, h] : {std::pair{693, 1232}, std::pair{750, 1334}}) {
        engine::Offscreen target(*fonts, log, w, h, SdlRenderer::Submit::AsGeometry);
        ASSERT_TRUE(target.ok()) << target.error();
        auto& r = *target.renderer();
        int missing = 0, refused = 0;
        for (int i = 0; i < 120; ++i) {
            // A picture new to the renderer each time: its own texture, never a page.
            const Image pic = square(17 + i % 40, Color(255, 0, 0));
            const Rect dst{3.17 + i * 4.731, 40.29 + i * 9.613, 23.7 + (i % 13) * 3.3, 19.1 + (i % 7) * 5.7};
            target.begin_frame();
            r.clear(Color(0, 0, 0));
            // Every third cut by a clip through its middle, from the left or the top.
            const bool cut = i % 3 == 1, from_top = i % 2 == 0;
            if (cut)
                r.push_clip(from_top ? Rect{0, dst.y + dst.h / 2, 750, 1334} : Rect{dst.x + dst.w / 2, 0, 750, 1334});
            r.image(pic, dst);
            if (cut) r.pop_clip();
            r.flush();
            refused += r.frame_counts().refused;
            const double s = w / 750.0;
            const int x = static_cast<int>((dst.x + dst.w * 0.75) * s), y = static_cast<int>((dst.y + dst.h * 0.75) * s);
            if (!near_colour(target.pixel(x, y), Color(255, 0, 0), 8)) ++missing;
        }
        EXPECT_EQ(missing, 0) << w << "x" << h;
        EXPECT_EQ(refused, 0) << w << "x" << h;
    }
}
