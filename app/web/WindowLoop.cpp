#include "app/WindowLoop.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "app/WindowFrames.h"
#include "engine/platform/BackgroundJobs.h"

namespace game {

// The browser owns the loop: one turn per animation frame, which it stops while the tab is
// hidden. What the frames use lives on past main(), which returns into the browser.
namespace {

// Of each frame, the time left to the work the desktop does on worker threads.
constexpr double kJobSlice = 0.006;

struct BrowserLoop {
    WindowFrames frames;
    bool ended = false;
};

BrowserLoop* g_loop = nullptr;

void browser_frame(void*) {
    if (!g_loop || g_loop->ended) return;
    if (!g_loop->frames.turn()) {
        g_loop->ended = true;
        emscripten_cancel_main_loop();
        return;
    }
    engine::BackgroundJobs::run_queued(kJobSlice);
}

}  // namespace

void run_window_loop(Game& game, engine::Window& window, const WindowLoopOptions& options) {
    g_loop = new BrowserLoop{WindowFrames(game, window)};
    // A hidden tab gets no more frames: its pause is taken at once, while it hides, so the
    // game saves and notes the time before the browser stops it (the page calls this).
    EM_ASM({
        const now = () => Module._starhive_turn_now();
        document.addEventListener('visibilitychange', now);
        window.addEventListener('pagehide', now);
    });
    const int frames_per_vsync = std::max(1, static_cast<int>(std::lround(60.0 / std::clamp(options.frames_per_second, 1.0, 60.0))));
    emscripten_set_main_loop_arg(browser_frame, nullptr, 0, false);
    emscripten_set_main_loop_timing(EM_TIMING_RAF, frames_per_vsync);
}

}  // namespace game

extern "C" {

// The page's hooks: a turn now (the tab is hiding or closing) and the back gesture.
EMSCRIPTEN_KEEPALIVE void starhive_turn_now() { game::browser_frame(nullptr); }

EMSCRIPTEN_KEEPALIVE void starhive_back() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_AC_BACK;
    SDL_PushEvent(&e);
}

}
