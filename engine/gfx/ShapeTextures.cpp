/*
 * Computes white discs and rings on the CPU, with each pixel's coverage as its alpha, and keeps
 * them in a cache. disc() rounds the sizes into a key and looks there first. A new size gets a
 * texture of its own; an entry the cache calls due is computed again and copied onto a shared
 * page.
 */
#include "engine/gfx/ShapeTextures.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

double disc_coverage(double dx, double dy, double radius) {
    if (radius <= 0) return 0;
    if (radius >= 6) return std::clamp(radius + 0.5 - std::hypot(dx, dy), 0.0, 1.0);
    // Small discs: the distance estimate is too coarse, sample the pixel 4 x 4.
    int inside = 0;
    for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
            double x = dx + (sx - 1.5) / 4, y = dy + (sy - 1.5) / 4;
            if (x * x + y * y <= radius * radius) ++inside;
        }
    return inside / 16.0;
}

ShapeTextures::Disc ShapeTextures::disc(double radius, double ring_width, std::uint64_t frame) {
    const int rq = static_cast<int>(std::lround(std::clamp(radius, 0.0, max_radius) * 4));
    // A thin ring keeps at least a quarter pixel, since 0 in the key stands for a filled disc.
    const int wq = ring_width > 0 ? std::max(1, static_cast<int>(std::lround(ring_width * 4))) : 0;
    if (rq == 0) return {};
    const std::uint64_t key = (static_cast<std::uint64_t>(rq) << 32) | static_cast<std::uint32_t>(wq);
    const auto* found = m_cache.find(key, frame);
    if (found && !m_cache.due_for_page(*found, frame)) return {found->texture, found->width, found->src, found->texture_size};

    const double r = rq / 4.0, w = wq / 4.0;
    // An even size puts the centre on a pixel corner, so the four quarters are alike: r = 5.25
    // gives 12 pixels and c = 6.
    const int size = 2 * static_cast<int>(std::ceil(r));
    const double c = size / 2.0;
    std::vector<Uint32> pixels(static_cast<std::size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double dx = x + 0.5 - c, dy = y + 0.5 - c;
            double a = disc_coverage(dx, dy, r);
            // With a ring as wide as the radius or wider this subtracts 0, which leaves a full
            // disc.
            if (wq > 0) a -= disc_coverage(dx, dy, r - w);
            auto alpha = static_cast<Uint32>(std::lround(std::clamp(a, 0.0, 1.0) * 255));
            pixels[static_cast<std::size_t>(y) * size + x] = (alpha << 24) | 0xFFFFFFu;
        }
    // New discs get a texture of their own first, and move onto a page once in steady use.
    const auto* e = found ? m_cache.insert_on_page(key, pixels.data(), size * 4, SDL_PIXELFORMAT_ARGB8888, size, size,
                                                   frame)
                          : nullptr;
    // A refused page leaves the entry in place, so `found` still points at it. Resetting its age
    // puts off the next try.
    if (found && !e) {
        m_cache.keep_own(key, frame);
        return {found->texture, found->width, found->src, found->texture_size};
    }
    if (!e) {
        SDL_Texture* t = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size, size);
        if (!t) return {};
        SDL_UpdateTexture(t, nullptr, pixels.data(), size * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
        e = m_cache.insert(key, t, size, size, frame);
    }
    return {e->texture, size, e->src, e->texture_size};
}

}  // namespace engine
