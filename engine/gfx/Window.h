#pragma once
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Image.h"
#include "engine/gfx/SdlRenderer.h"
#include "engine/gfx/WindowPlacement.h"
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
    // Where size, place and full screen are remembered between runs; empty: not remembered.
    std::string placement_file;
    // Draw only what changed into a kept frame; off, every frame is drawn whole.
    bool kept_frame = true;
    // Below this the layout's smallest text stops being readable.
    int min_width = 360, min_height = 640;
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
    [[nodiscard]] bool open(std::string& error, const WindowOptions& options = {});
    bool is_open() const { return m_renderer != nullptr; }

    // Appends what happened since the last call. `quit` becomes true when the app is asked
    // to end (window closed, app terminating); a Close notice comes with it.
    void poll(std::vector<PointerEvent>& pointer, std::vector<AppNotice>& notices, bool& quit);

    // Valid while is_open().
    SdlRenderer& renderer() { return *m_renderer; }
    void begin_frame();
    // Starts drawing into the frame the window keeps between presents; true when it still
    // holds the last frame presented, so that only what changed need be drawn.
    bool begin_kept_frame();
    // Starts drawing a whole frame straight onto the screen (the kept frame goes stale):
    // saves copying the kept frame when everything is drawn anyway.
    void begin_screen_frame();
    void present();
    // Minimized or hidden: nothing drawn would be seen.
    bool is_hidden() const { return m_paused; }
    // True once after the system asked for the window to be drawn again (exposed, resized,
    // shown), even if the game's frame did not change.
    bool take_redraw_request();
    // Sleeps until an event arrives or `seconds` pass; the event stays for poll().
    void wait_events(double seconds);
    // The frame drawn so far (call before present).
    Image capture();

    // A point in window coordinates (as SDL reports the mouse) in design units.
    Vec2 to_design(Vec2 window_point) const;
    // "opengl", "software" ...
    std::string renderer_name() const;

    void set_icon(const Image& image);
    void toggle_fullscreen();
    bool is_fullscreen() const;

    // Design units one notch of a mouse wheel scrolls: about three lines of list text.
    static constexpr double wheel_step = 96;

private:
    void handle(const SDL_Event& e, std::vector<PointerEvent>& pointer, std::vector<AppNotice>& notices,
                bool& quit);
    void pointer_from_mouse(const SDL_Event& e, std::vector<PointerEvent>& pointer) const;
    void pointer_from_touch(const SDL_Event& e, std::vector<PointerEvent>& pointer);
    void notice_pause(bool paused, std::vector<AppNotice>& notices);
    void default_size(int& width, int& height) const;
    void restore_placement(const WindowOptions& options, int& x, int& y, int& w, int& h, bool& fullscreen) const;
    void remember_windowed_place();
    void save_placement();
    void pointer_from_wheel(const SDL_Event& e, std::vector<PointerEvent>& pointer) const;
    void handle_key(const SDL_Event& e, std::vector<AppNotice>& notices);

    FontLibrary& m_fonts;
    Log& m_log;
    bool m_sdl_started = false;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_sdl_renderer = nullptr;
    std::unique_ptr<SdlRenderer> m_renderer;
    // The kept frame: drawn into, then copied to the screen at each present.
    SDL_Texture* m_kept = nullptr;
    int m_kept_w = 0, m_kept_h = 0;
    bool m_kept_valid = false;
    bool m_kept_failed = false;
    bool m_paused = false;
    bool m_presented = false;
    bool m_redraw = true;
    std::size_t m_poll_start = 0;  // notices already in the caller's list when poll began
    std::string m_placement_file;
    WindowPlacement m_windowed;  // the last place and size while not in full screen
    bool m_has_primary_finger = false;
    SDL_FingerID m_primary_finger = 0;
};

}  // namespace engine
