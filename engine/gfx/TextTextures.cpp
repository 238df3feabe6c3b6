/*
 * Rasterises lines of text with SDL_ttf and caches them as textures. line() builds a key, asks the
 * cache, and on a miss renders the text into a texture of its own; a line that stays in use is
 * rendered again and copied onto a shared page. Outlined text has both colours baked in, while
 * plain text stays white for the caller to tint.
 */
#include "engine/gfx/TextTextures.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// SDL_ttf draws control characters as boxes; a label is one line.
std::string printable(const std::string& utf8) {
    // Replacing these bytes cannot damage a longer UTF-8 character, whose bytes are all 0x80 or
    // above.
    std::string s = utf8;
    for (char& c : s)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    return s;
}

// The separator keeps text and size apart, so "A1" at size 2 differs from "A" at size 12. The
// colours count only with an outline: plain text is stored white, and adding its fill would make
// one copy per colour.
std::string cache_key(const std::string& text, int size, bool bold, Color fill, Color outline) {
    std::string key = text;
    key += '\x1f';
    key += std::to_string(size);
    key += bold ? 'b' : 'r';
    if (outline.a != 0) {
        for (Color c : {fill, outline})
            key.append({static_cast<char>(c.r), static_cast<char>(c.g), static_cast<char>(c.b),
                        static_cast<char>(c.a)});
    }
    return key;
}

SDL_Color sdl(Color c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace

int TextTextures::outline_pixels(int pixel_size) {
    // Size 40 gives 3.2, so 3 pixels; size 10 gives 0.8, so 1.
    return std::max(1, static_cast<int>(std::lround(pixel_size * 0.08)));
}

TextTextures::TextTextures(SDL_Renderer* renderer, FontLibrary& fonts, Log& log, TexturePages& pages)
    : m_renderer(renderer), m_fonts(fonts), m_log(log), m_cache{max_count, max_bytes, &pages} {}

SDL_Surface* TextTextures::rasterise(const std::string& utf8, int pixel_size, bool bold, Color fill,
                                     Color outline, int& margin) {
    margin = 0;
    const bool outlined = outline.a != 0;
    TTF_Font* font = m_fonts.font(pixel_size, bold);
    if (!font) return nullptr;
    SDL_Surface* body = TTF_RenderUTF8_Blended(font, utf8.c_str(), outlined ? sdl(fill) : SDL_Color{255, 255, 255, 255});
    if (!body || !outlined) return body;

    margin = outline_pixels(pixel_size);
    TTF_Font* edge_font = m_fonts.font(pixel_size, bold, margin);
    SDL_Surface* edge = edge_font ? TTF_RenderUTF8_Blended(edge_font, utf8.c_str(), sdl(outline)) : nullptr;
    // Without an outline the text is still shown. It already has its fill colour, and the margin
    // must be 0 because the picture is no larger than the text.
    if (!edge) {
        margin = 0;
        return body;
    }
    SDL_Rect at{margin, margin, body->w, body->h};
    SDL_SetSurfaceBlendMode(body, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(body, nullptr, edge, &at);
    SDL_FreeSurface(body);
    return edge;
}

void TextTextures::evict_unused_since(std::uint64_t frame) {
    m_cache.evict_unused_since(frame);
    // The test keeps the unsigned subtraction from wrapping, which would drop each line in its own
    // texture. At frame 500, those last used before frame 380 go.
    if (m_frame > own_unused_frames_kept) m_cache.evict_owned_unused_since(m_frame - own_unused_frames_kept);
}

TextTextures::Line TextTextures::line(const std::string& utf8, int pixel_size, bool bold, Color fill,
                                      Color outline, std::uint64_t frame) {
    m_frame = std::max(m_frame, frame);
    if (utf8.empty() || !m_fonts.ready()) return {};
    // Clamped before the key is built, so sizes beyond a limit share one entry.
    pixel_size = std::clamp(pixel_size, FontLibrary::min_pixel_size, FontLibrary::max_pixel_size);
    const bool outlined = outline.a != 0;
    const std::string key = cache_key(utf8, pixel_size, bold, fill, outline);
    const auto* entry = m_cache.find(key, frame);
    if (entry && m_cache.due_for_page(*entry, frame)) {
        // Drawn for a while: rasterised again onto a page.
        int margin = 0;
        SDL_Surface* surface = rasterise(printable(utf8), pixel_size, bold, fill, outline, margin);
        if (surface && SDL_LockSurface(surface) == 0) {
            // On success the cache has destroyed the old entry and its texture, so `entry` must
            // move to the new one.
            if (const auto* paged = m_cache.insert_on_page(key, surface->pixels, surface->pitch,
                                                           surface->format->format, surface->w, surface->h,
                                                           frame, margin))
                entry = paged;
            else
                m_cache.keep_own(key, frame);
            SDL_UnlockSurface(surface);
        }
        if (surface) SDL_FreeSurface(surface);
        // Also covers a failed render or lock: without a new start of its waiting time, the line
        // would be rasterised again at each call.
        if (entry->owned) m_cache.keep_own(key, frame);
    }
    if (!entry) {
        int margin = 0;
        SDL_Surface* surface = rasterise(printable(utf8), pixel_size, bold, fill, outline, margin);
        SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(m_renderer, surface) : nullptr;
        if (!texture) {
            if (surface) SDL_FreeSurface(surface);
            // A failed line is not cached and is tried again at each call, so only the first
            // failure is logged.
            if (!m_failure_logged) {
                m_log.line(std::string("text: cannot draw \"") + utf8 + "\": " + SDL_GetError());
                m_failure_logged = true;
            }
            return {};
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        entry = m_cache.insert(key, texture, surface->w, surface->h, frame, margin);
        SDL_FreeSurface(surface);
    }
    return {entry->texture, entry->src, entry->texture_size, entry->width, entry->height, entry->extra, !outlined};
}

}  // namespace engine
