#pragma once
#include <memory>
#include <string>

#include "engine/gfx/Image.h"
#include "engine/gfx/SdlRenderer.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class FontLibrary;
class Log;

// A picture in memory drawn by the software renderer: needs no display and no video
// subsystem. Screenshots and rendering tests draw into one of these.
class Offscreen {
public:
    Offscreen(FontLibrary& fonts, Log& log, int width = 750, int height = 1334,
              SdlRenderer::Submit submit = SdlRenderer::Submit::AsRendererSuits);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    // False when the surface or renderer could not be made; error() says why.
    bool ok() const { return m_renderer != nullptr; }
    const std::string& error() const { return m_error; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    // Null when !ok().
    SdlRenderer* renderer() { return m_renderer.get(); }
    // Starts a frame (see SdlRenderer::begin_frame).
    void begin_frame();

    // What has been drawn so far.
    Color pixel(int x, int y);
    Image capture();
    bool save_png(const std::string& path, std::string& error);

private:
    void flush();

    int m_width, m_height;
    std::string m_error;
    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_sdl_renderer = nullptr;
    std::unique_ptr<SdlRenderer> m_renderer;
};

}  // namespace engine
