#pragma once
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>

#include "engine/gfx/FontLibrary.h"
#include "engine/gfx/Geometry.h"
#include "engine/gfx/TextureLru.h"

namespace engine {

class Log;

// Lines of text rasterised once into textures of one renderer, kept in an LRU by text,
// pixel size, weight and colours. Plain text is cached in white and tinted when drawn, so
// one texture serves every colour.
class TextTextures {
public:
    struct Line {
        SDL_Texture* texture = nullptr;
        SDL_Rect src{};  // where it lies in `texture`
        SDL_Point texture_size{};
        int width = 0, height = 0;
        // Pixels the picture reaches beyond the text box on each side (its outline).
        int margin = 0;
        // True when the caller must colour it (the texture is white).
        bool tint = true;
    };

    TextTextures(SDL_Renderer* renderer, FontLibrary& fonts, Log& log, TexturePages& pages);

    // Null texture when there is nothing to draw or no font.
    Line line(const std::string& utf8, int pixel_size, bool bold, Color fill, Color outline,
              std::uint64_t frame);
    void evict_unused_since(std::uint64_t frame);

    std::size_t count() const { return m_cache.count(); }
    std::size_t bytes() const { return m_cache.bytes(); }

    static constexpr std::size_t max_count = 768;
    // Lines are rasterised at the window's pixel size: room for a text-heavy screen on a
    // large window (about 5 MB at 750 x 1334).
    static constexpr std::size_t max_bytes = 32u << 20;
    // A line still in a texture of its own, not drawn for this long, was drawn for a moment
    // (a number that counts on): it goes long before the lines on pages.
    static constexpr std::uint64_t own_unused_frames_kept = 120;

    // Outline thickness for text of `pixel_size`.
    static int outline_pixels(int pixel_size);

private:
    SDL_Surface* rasterise(const std::string& utf8, int pixel_size, bool bold, Color fill,
                           Color outline, int& margin);

    SDL_Renderer* m_renderer;
    FontLibrary& m_fonts;
    Log& m_log;
    bool m_failure_logged = false;
    std::uint64_t m_frame = 0;  // the latest a line was asked for in
    TextureLru<std::string> m_cache;
};

}  // namespace engine
