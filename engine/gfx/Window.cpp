/*
 * Owns the SDL window, its renderer and the texture of the kept frame, and turns SDL events into
 * pointer events and app notices. After open() succeeds, a round goes from poll() through a begin
 * call and the caller's drawing to present(). The begin calls for kept and screen frames choose
 * the render target, and present() looks at that target to decide whether the kept texture must be
 * copied to the screen. Incoming points are converted through the renderer's viewport, so poll(),
 * size changes and target choices refresh it. The last windowed place is tracked meanwhile and
 * written out on destruction.
 */
#include "engine/gfx/Window.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Display.h"
#include "engine/gfx/FontLibrary.h"
#include "engine/platform/Log.h"

namespace engine {

Window::Window(FontLibrary& fonts, Log& log) : m_fonts(fonts), m_log(log) {}

// The placement is saved first because is_fullscreen() asks the live window. After that each
// object goes before the one it was made from: textures, renderer, window, video subsystem.
Window::~Window() {
    save_placement();
    m_renderer.reset();  // its textures belong to the SDL renderer
    if (m_kept) SDL_DestroyTexture(m_kept);
    if (m_sdl_renderer) SDL_DestroyRenderer(m_sdl_renderer);
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_sdl_started) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Falls back to 450 x 800 when the display cannot be measured. With 1920 x 1080 usable, the height
// is 1080 * 0.88 = 950.4 and the width 950.4 * 750 / 1334 = 534.3, so the window asks for 534 x
// 950.
void Window::default_size(int& width, int& height) const {
    width = 450;
    height = 800;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return;
    // Most of the display's height, the game's aspect, never wider than the display.
    double h = std::clamp(usable.h * 0.88, 400.0, Viewport::design_height);
    double w = h * Viewport::design_width / Viewport::design_height;
    if (w > usable.w * 0.95) {
        w = usable.w * 0.95;
        h = w * Viewport::design_height / Viewport::design_width;
    }
    width = static_cast<int>(std::lround(w));
    height = static_cast<int>(std::lround(h));
}

// Builds window, then renderer, then SdlRenderer. is_open() tests only the last of these, so a
// failure on the way leaves the object closed and open() may be called again; m_sdl_started keeps
// the display check from running twice.
bool Window::open(std::string& error, const WindowOptions& options) {
    if (is_open()) return true;
    // Android's back key arrives as SDLK_AC_BACK instead of ending the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    if (!m_sdl_started) {
        if (!check_display(error)) return false;
        m_sdl_started = true;
    }
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED, w = options.width, h = options.height;
    bool fullscreen = false;
    if (w <= 0 || h <= 0) default_size(w, h);
    // A saved placement overrides the size from the options or the default. The position stays
    // centred unless the saved one still lies on a display.
    restore_placement(options, x, y, w, h, fullscreen);
    m_window = SDL_CreateWindow(options.title.c_str(), x, y, w, h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                    (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!m_window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    // An idle game is left on screen for long stretches; the screen may still sleep.
    SDL_EnableScreenSaver();
    m_placement_file = options.placement_file;
    // The same flag serves for "switched off" and "could not be created": either way
    // begin_kept_frame() returns false and leaves the screen as target.
    m_kept_failed = !options.kept_frame;
    // Seeded with the requested size, because remember_windowed_place() changes nothing when the
    // window opens in full screen.
    m_windowed = {x, y, w, h, false};
    remember_windowed_place();
    if (!options.software) {
        Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        m_sdl_renderer = SDL_CreateRenderer(m_window, -1, flags);
        if (!m_sdl_renderer)
            m_log.line(std::string("window: no accelerated renderer (") + SDL_GetError() + "), drawing in software");
    }
    // Reached both when software was asked for and when the accelerated renderer could not be
    // made.
    if (!m_sdl_renderer) m_sdl_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!m_sdl_renderer) {
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        SDL_DestroyWindow(m_window);
        // Cleared so that neither the destructor nor save_placement() touches the destroyed
        // window.
        m_window = nullptr;
        return false;
    }
    // Set once the renderer is made: making it may build the window again (for OpenGL), and
    // the size hint a window manager enforces belongs to the window as it stands now.
    SDL_SetWindowMinimumSize(m_window, options.min_width, options.min_height);
    m_renderer = std::make_unique<SdlRenderer>(m_sdl_renderer, m_fonts, m_log);
    return true;
}

// Leaves all the arguments as they came when there is no file name or no usable placement.
// Displays whose bounds cannot be read are left out of the list.
void Window::restore_placement(const WindowOptions& options, int& x, int& y, int& w, int& h, bool& fullscreen) const {
    if (options.placement_file.empty()) return;
    auto saved = load_window_placement(options.placement_file);
    if (!saved) return;
    std::vector<DisplayArea> displays;
    for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
        SDL_Rect bounds;
        if (SDL_GetDisplayUsableBounds(d, &bounds) == 0) displays.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
    }
    const OpenPlace place = fit_to_displays(*saved, options.min_width, options.min_height, displays);
    // Compares with the size after raising it to the minimum, so only a cut is logged: a saved
    // width of 300 opened at a minimum of 360 is silent, one of 3000 cut to a display of 1920 is
    // reported.
    if (place.width != std::max(saved->width, options.min_width) || place.height != std::max(saved->height, options.min_height))
        m_log.line("window: the saved size " + std::to_string(saved->width) + "x" + std::to_string(saved->height) +
                   " does not fit the display; opening at " + std::to_string(place.width) + "x" +
                   std::to_string(place.height));
    w = place.width;
    h = place.height;
    fullscreen = saved->fullscreen;
    if (place.placed) {
        x = place.x;
        y = place.y;
    }
}

// Full screen, minimized and maximized states are skipped, so m_windowed keeps the last ordinary
// size and place to return to.
void Window::remember_windowed_place() {
    if (!m_window || is_fullscreen()) return;
    if (SDL_GetWindowFlags(m_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) return;
    SDL_GetWindowPosition(m_window, &m_windowed.x, &m_windowed.y);
    SDL_GetWindowSize(m_window, &m_windowed.width, &m_windowed.height);
}

void Window::save_placement() {
    if (!m_window || m_placement_file.empty()) return;
    // The rectangle is the windowed one even in full screen; only the flag tells the next run to
    // start in full screen.
    WindowPlacement p = m_windowed;
    p.fullscreen = is_fullscreen();
    std::string error;
    if (!save_window_placement(m_placement_file, p, error)) m_log.line("window: size and place not kept: " + error);
}

void Window::set_icon(const Image& image) {
    if (!m_window || image.width() <= 0) return;
    // The surface borrows the image's pixels without copying them, four bytes to a pixel. SDL
    // takes its own copy for the icon, so the surface can be freed right after.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels().data()), image.width(),
                                                        image.height(), 32, image.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return;
    SDL_SetWindowIcon(m_window, s);
    SDL_FreeSurface(s);
}

bool Window::is_fullscreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this one test
    // covers both kinds.
    return m_window && (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::toggle_fullscreen() {
    if (!m_window) return;
    // Must come before the switch: afterwards the window reports the size of the full screen.
    if (!is_fullscreen()) remember_windowed_place();
    if (SDL_SetWindowFullscreen(m_window, is_fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        m_log.line(std::string("window: cannot change full screen: ") + SDL_GetError());
    if (m_renderer) m_renderer->refresh_viewport();
}

std::string Window::renderer_name() const {
    SDL_RendererInfo info;
    if (!m_sdl_renderer || SDL_GetRendererInfo(m_sdl_renderer, &info) != 0) return "";
    return info.name ? info.name : "";
}

// Goes from window points to renderer pixels to design units. In a window of 450 x 800 points with
// 900 x 1600 pixels both factors are 2, so the point (225, 400) becomes pixel (450, 800) and lands
// near (375, 667), the middle of the design. Without a renderer the point comes back unchanged.
Vec2 Window::to_design(Vec2 window_point) const {
    if (!m_renderer) return window_point;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(m_window, &ww, &wh);
    const Viewport& v = m_renderer->viewport();
    // On HiDPI displays the renderer has more pixels than the window has points.
    double sx = ww > 0 ? double(v.pixel_width()) / ww : 1, sy = wh > 0 ? double(v.pixel_height()) / wh : 1;
    return v.to_design({window_point.x * sx, window_point.y * sy});
}

void Window::pointer_from_mouse(const SDL_Event& e, std::vector<PointerEvent>& pointer) const {
    PointerEvent p;
    Vec2 at;
    if (e.type == SDL_MOUSEMOTION) {
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;  // already seen as a finger
        p.kind = PointerEvent::Kind::Move;
        at = {double(e.motion.x), double(e.motion.y)};
    } else {
        // The same rule as for motion: a press that SDL made up from a touch would otherwise count
        // twice.
        if (e.button.which == SDL_TOUCH_MOUSEID) return;
        p.kind = e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up;
        p.primary = e.button.button == SDL_BUTTON_LEFT;
        at = {double(e.button.x), double(e.button.y)};
    }
    Vec2 d = to_design(at);
    p.x = d.x;
    p.y = d.y;
    pointer.push_back(p);
}

void Window::pointer_from_wheel(const SDL_Event& e, std::vector<PointerEvent>& pointer) const {
    if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
    // preciseY carries a touchpad's fractions of a notch; up (away from the user) shows
    // what lies above.
    double notches = e.wheel.preciseY;
    // A flipped direction means the system has already reversed the values, so they are turned
    // back to the physical sense.
    if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
    if (notches == 0) return;
    // The wheel event's x and y are scroll amounts, so the pointer's place is asked for
    // separately.
    int mx = 0, my = 0;
    SDL_GetMouseState(&mx, &my);
    const Vec2 d = to_design({double(mx), double(my)});
    PointerEvent p;
    p.kind = PointerEvent::Kind::Scroll;
    p.x = d.x;
    p.y = d.y;
    // Up is negative here: half a notch up gives -0.5 * 96 = -48 design units.
    p.scroll = -notches * wheel_step;
    pointer.push_back(p);
}

void Window::handle_key(const SDL_Event& e, std::vector<AppNotice>& notices) {
    // Key repeats are dropped, so holding Escape sends one Back and holding F11 switches full
    // screen once.
    if (e.key.repeat) return;
    const SDL_Keycode key = e.key.keysym.sym;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) notices.push_back(AppNotice::Back);
    const bool alt_enter = (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT);
    if (key == SDLK_F11 || alt_enter) toggle_fullscreen();
}

void Window::pointer_from_touch(const SDL_Event& e, std::vector<PointerEvent>& pointer) {
    const SDL_TouchFingerEvent& f = e.tfinger;
    if (f.touchId == SDL_MOUSE_TOUCHID) return;  // already seen as the mouse
    PointerEvent p;
    if (e.type == SDL_FINGERDOWN) {
        p.kind = PointerEvent::Kind::Down;
        // A finger that comes down while another is primary does not take over its role.
        if (!m_has_primary_finger) {
            m_has_primary_finger = true;
            m_primary_finger = f.fingerId;
        }
    } else {
        p.kind = e.type == SDL_FINGERUP ? PointerEvent::Kind::Up : PointerEvent::Kind::Move;
    }
    // Only the first finger down acts as the primary pointer; others cannot press.
    p.primary = m_has_primary_finger && f.fingerId == m_primary_finger;
    // Released only after p.primary is worked out, so the lifting finger's own Up is still
    // primary. The next finger to come down then takes the role, even if others are still held.
    if (e.type == SDL_FINGERUP && p.primary) m_has_primary_finger = false;
    const Viewport& v = m_renderer->viewport();
    // SDL reports fingers as fractions of the window, so they are multiplied by the pixel size
    // directly, without the points-to-pixels step the mouse needs.
    Vec2 d = v.to_design({f.x * v.pixel_width(), f.y * v.pixel_height()});
    p.x = d.x;
    p.y = d.y;
    pointer.push_back(p);
}

// Only changes of state produce a notice, so a window that is minimized and then also hidden
// reports one Pause. The comparison with m_poll_start keeps a Pause already in the caller's list
// before this poll from being removed.
void Window::notice_pause(bool paused, std::vector<AppNotice>& notices) {
    if (paused == m_paused) return;
    m_paused = paused;
    // Hidden and shown again within one poll (X11 does this while mapping a window): the
    // game never saw a pause, so it should not save and pay offline income for it.
    if (!paused && notices.size() > m_poll_start && notices.back() == AppNotice::Pause) {
        notices.pop_back();
        return;
    }
    notices.push_back(paused ? AppNotice::Pause : AppNotice::Resume);
}

// Uses m_renderer without testing it, relying on the is_open() check in poll(). `quit` is only
// ever set here, never cleared, so the caller must initialise it.
void Window::handle(const SDL_Event& e, std::vector<PointerEvent>& pointer, std::vector<AppNotice>& notices,
                    bool& quit) {
    switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        notices.push_back(AppNotice::Close);
        quit = true;
        break;
    case SDL_APP_WILLENTERBACKGROUND: notice_pause(true, notices); break;
    case SDL_APP_DIDENTERFOREGROUND: notice_pause(false, notices); break;
    case SDL_KEYDOWN: handle_key(e, notices); break;
    case SDL_MOUSEWHEEL: pointer_from_wheel(e, pointer); break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: pointer_from_mouse(e, pointer); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: pointer_from_touch(e, pointer); break;
    case SDL_WINDOWEVENT:
        // Asking for a redraw is separate from the switch below, because some of these events also
        // change the size or end a pause.
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED)
            m_redraw = true;
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            m_renderer->refresh_viewport();
            remember_windowed_place();
            break;
        case SDL_WINDOWEVENT_MOVED: remember_windowed_place(); break;
        case SDL_WINDOWEVENT_MINIMIZED: notice_pause(true, notices); break;
        case SDL_WINDOWEVENT_RESTORED: notice_pause(false, notices); break;
        // Mapping a new window hides and shows it; only a window in use can be paused.
        case SDL_WINDOWEVENT_HIDDEN:
            if (m_presented) notice_pause(true, notices);
            break;
        case SDL_WINDOWEVENT_SHOWN: notice_pause(false, notices); break;
        default: break;
        }
        break;
    default: break;
    }
}

void Window::poll(std::vector<PointerEvent>& pointer, std::vector<AppNotice>& notices, bool& quit) {
    if (!is_open()) return;
    // Refreshed before the first event so that points are converted with the current size; a size
    // change further along the queue refreshes it again.
    m_renderer->refresh_viewport();
    m_poll_start = notices.size();
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e, pointer, notices, quit);
}

bool Window::take_redraw_request() {
    const bool redraw = m_redraw;
    m_redraw = false;
    return redraw;
}

void Window::wait_events(double seconds) {
    // Written as a negated comparison so that NaN returns at once, like zero and negative times.
    if (!is_open() || !(seconds > 0)) return;
    // One call waits at most a second, rounded to the nearest millisecond: 0.0166 s becomes 16.6 +
    // 0.5, cut to 17.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min(seconds, 1.0) * 1000.0 + 0.5));
}

void Window::begin_frame() {
    if (m_renderer) m_renderer->begin_frame();
}

// False means the caller must draw everything, whether the target is now a fresh kept texture or
// the screen itself.
bool Window::begin_kept_frame() {
    if (!m_sdl_renderer) return false;
    // The output size is that of the current target, so the screen has to be the target before it
    // is measured.
    SDL_SetRenderTarget(m_sdl_renderer, nullptr);
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(m_sdl_renderer, &w, &h) != 0 || w <= 0 || h <= 0 || m_kept_failed) return false;
    if (!m_kept || w != m_kept_w || h != m_kept_h) {
        if (m_kept) SDL_DestroyTexture(m_kept);
        m_kept = SDL_CreateTexture(m_sdl_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        // A new texture has no defined contents; it counts as valid only after present() has shown
        // a frame drawn into it.
        m_kept_valid = false;
        if (!m_kept) {
            // Without render targets every frame is drawn whole, straight to the screen.
            m_log.line(std::string("window: no kept frame, drawing every frame whole: ") + SDL_GetError());
            m_kept_failed = true;
            return false;
        }
        // The copy in present() must replace the screen's pixels, alpha included, rather than
        // blend with them.
        SDL_SetTextureBlendMode(m_kept, SDL_BLENDMODE_NONE);
        m_kept_w = w;
        m_kept_h = h;
    }
    if (SDL_SetRenderTarget(m_sdl_renderer, m_kept) != 0) return false;
    m_renderer->refresh_viewport();
    return m_kept_valid;
}

void Window::begin_screen_frame() {
    if (!m_sdl_renderer) return;
    SDL_SetRenderTarget(m_sdl_renderer, nullptr);
    // The kept texture misses what is drawn from here on, so the next begin_kept_frame() has to
    // ask for a whole frame.
    m_kept_valid = false;
    m_renderer->refresh_viewport();
}

void Window::present() {
    if (!m_sdl_renderer) return;
    // Pending draws have to reach the current target before it is switched or shown.
    m_renderer->flush();
    if (m_kept && SDL_GetRenderTarget(m_sdl_renderer) == m_kept) {
        SDL_SetRenderTarget(m_sdl_renderer, nullptr);
        // A clip rectangle left over on the screen target would cut off part of the copy.
        SDL_RenderSetClipRect(m_sdl_renderer, nullptr);
        SDL_RenderCopy(m_sdl_renderer, m_kept, nullptr, nullptr);
        m_kept_valid = true;
    }
    SDL_RenderPresent(m_sdl_renderer);
    m_presented = true;
}

// Reads from whichever target is current, after flushing pending draws into it. Gives an empty
// image when there is no renderer or the read fails.
Image Window::capture() {
    if (!m_renderer) return {};
    m_renderer->flush();
    const Viewport& v = m_renderer->viewport();
    Image out(v.pixel_width(), v.pixel_height());
    if (SDL_RenderReadPixels(m_sdl_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels().data(),
                             v.pixel_width() * 4) != 0) {
        m_log.line(std::string("window: cannot read the frame back: ") + SDL_GetError());
        return {};
    }
    return out;
}

}  // namespace engine
