#pragma once
#include <SDL2/SDL.h>

#include <cstdint>

#include "engine/gfx/TextureLru.h"

namespace engine {

// Anti-aliased discs and rings rasterised once per size into white textures, drawn with a
// colour and alpha modulation. Circles are drawn whole and rounded corners as quarters,
// which costs the software renderer a few blits instead of many triangles.
class ShapeTextures {
public:
    ShapeTextures(SDL_Renderer* renderer, TexturePages& pages) : m_renderer(renderer), m_cache{512, 16u << 20, &pages} {}

    struct Disc {
        SDL_Texture* texture = nullptr;
        int size = 0;  // square; the centre is at size / 2
        SDL_Rect src{};  // where it lies in `texture`
        SDL_Point texture_size{};
    };
    // A disc of `radius` pixels, or with `ring_width` > 0 a ring that reaches from
    // `radius` inwards. Sizes are rounded to a quarter pixel.
    Disc disc(double radius, double ring_width, std::uint64_t frame);

    void evict_unused_since(std::uint64_t frame) { m_cache.evict_unused_since(frame); }
    std::size_t count() const { return m_cache.count(); }
    std::size_t bytes() const { return m_cache.bytes(); }

    static constexpr double max_radius = 1024;

private:
    SDL_Renderer* m_renderer;
    TextureLru<std::uint64_t> m_cache;  // a screen uses well under 1 MB
};

// Fraction of the pixel whose centre lies at (dx, dy) from a disc's centre that the
// disc of `radius` covers (exact for large discs, sampled for small ones).
double disc_coverage(double dx, double dy, double radius);

}  // namespace engine
