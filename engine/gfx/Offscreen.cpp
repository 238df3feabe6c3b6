/*
 * Draws into a memory surface through SDL's software renderer and reads the result back as a
 * pixel, an Image or a PNG. Each read flushes first, so draws still queued are included.
 * Construction goes surface, SDL renderer, then SdlRenderer, and destruction runs the other way.
 */
#include "engine/gfx/Offscreen.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/gfx/Png.h"

namespace engine {

Offscreen::Offscreen(FontLibrary& fonts, Log& log, int width, int height, SdlRenderer::Submit submit)
    : m_width(std::max(1, width)), m_height(std::max(1, height)) {
    // ARGB8888 is the software renderer's native format: its blits are fastest on it.
    m_surface = SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (m_surface) m_sdl_renderer = SDL_CreateSoftwareRenderer(m_surface);
    // Catches both failures, since without a surface no renderer is attempted. The surface may
    // still exist here; the destructor frees whatever was made.
    if (!m_sdl_renderer) {
        m_error = std::string("cannot create an offscreen picture: ") + SDL_GetError();
        return;
    }
    m_renderer = std::make_unique<SdlRenderer>(m_sdl_renderer, fonts, log, submit);
}

Offscreen::~Offscreen() {
    m_renderer.reset();  // its textures belong to the SDL renderer
    if (m_sdl_renderer) SDL_DestroyRenderer(m_sdl_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
}

void Offscreen::begin_frame() {
    if (m_renderer) m_renderer->begin_frame();
}

void Offscreen::flush() {
    if (m_renderer) m_renderer->flush();
    // Order matters: the first flush hands pending draws to SDL, this one makes SDL carry out its
    // own queue on the surface.
    if (m_sdl_renderer) SDL_RenderFlush(m_sdl_renderer);
}

Color Offscreen::pixel(int x, int y) {
    if (!m_surface || x < 0 || y < 0 || x >= m_width || y >= m_height) return Color(0, 0, 0, 0);
    flush();
    // The pitch counts bytes and may exceed width * 4, so the row is found on a byte pointer
    // before indexing 32-bit pixels.
    const auto* row = static_cast<const Uint8*>(m_surface->pixels) + y * m_surface->pitch;
    Uint32 v = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(v, m_surface->format, &r, &g, &b, &a);
    return Color(r, g, b, a);
}

Image Offscreen::capture() {
    flush();
    return image_from_surface(m_surface);
}

bool Offscreen::save_png(const std::string& path, std::string& error) {
    if (!ok()) {
        error = m_error;
        return false;
    }
    flush();
    return engine::save_png(m_surface, path, error);
}

}  // namespace engine
