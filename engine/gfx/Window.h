#pragma once
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Image.h"
#include "engine/gfx/SdlRenderer.h"
#include "engine/platform/Input.h"

namespace engine {

class FontLibrary;
class Log;

struct WindowOptions {
    std::string title = "星巢";
    // Zero: a portrait window sized to fit the display.
    int width = 0, height = 0;
    bool vsync = true;
    bool software = false;  // skip the accelerated renderer
};

// The real window: portrait, resizable and HiDPI-aware, drawing the design space with
// letterboxing and turning mouse, touch, keys and window changes into the engine's
// pointer events and app notices.
class Window {
public:
    Window(FontLibrary& fonts, Log& log);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False with a one-line reason when no window can be opened (no display).
    bool open(std::string& error, const WindowOptions& options = {});
    bool is_open() const { return m_renderer != nullptr; }

    // Appends what happened since the last call. `quit` becomes true when the app is asked
    // to end (window closed, app terminating); a Close notice comes with it.
    void poll(std::vector<PointerEvent>& pointer, std::vector<AppNotice>& notices, bool& quit);

    // Valid while is_open().
    SdlRenderer& renderer() { return *m_renderer; }
    void begin_frame();
    void present();
    // The frame drawn so far (call before present).
    Image capture();

    // A point in window coordinates (as SDL reports the mouse) in design units.
    Vec2 to_design(Vec2 window_point) const;
    // "opengl", "software" ...
    std::string renderer_name() const;

private:
    void handle(const SDL_Event& e, std::vector<PointerEvent>& pointer, std::vector<AppNotice>& notices,
                bool& quit);
    void pointer_from_mouse(const SDL_Event& e, std::vector<PointerEvent>& pointer) const;
    void pointer_from_touch(const SDL_Event& e, std::vector<PointerEvent>& pointer);
    void notice_pause(bool paused, std::vector<AppNotice>& notices);
    void default_size(int& width, int& height) const;

    FontLibrary& m_fonts;
    Log& m_log;
    bool m_sdl_started = false;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_sdl_renderer = nullptr;
    std::unique_ptr<SdlRenderer> m_renderer;
    bool m_paused = false;
    bool m_presented = false;
    std::size_t m_poll_start = 0;  // notices already in the caller's list when poll began
    bool m_has_primary_finger = false;
    SDL_FingerID m_primary_finger = 0;
};

}  // namespace engine
