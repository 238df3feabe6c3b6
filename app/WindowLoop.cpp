#include "app/WindowLoop.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/gfx/FrameDigest.h"
#include "engine/gfx/Window.h"
#include "game/Game.h"

namespace game {

namespace {

using Clock = std::chrono::steady_clock;

// A long stall (a drag of the window, a debugger) must not fire a burst of frames.
constexpr double kMostTimeAtOnce = 0.1;
// Longest frame the game is stepped by: at 30 frames a second, and while hidden.
constexpr double kLongestFrame = 1.0 / 30.0;
// How often a hidden window wakes to move the game on.
constexpr double kHiddenWake = 0.1;

void advance(Game& game, double seconds) {
    seconds = std::min(seconds, kMostTimeAtOnce);
    while (seconds > 1e-9) {
        const double dt = std::min(seconds, kLongestFrame);
        game.frame(dt);
        seconds -= dt;
    }
}

}  // namespace

void run_window_loop(Game& game, engine::Window& window, const WindowLoopOptions& options) {
    const double period = 1.0 / std::clamp(options.frames_per_second, 1.0, 240.0);
    engine::FrameDigest digest(window.renderer());
    // The digest of what the window shows; none while nothing is known to be there.
    std::uint64_t on_screen = 0;
    bool shown = false;
    std::vector<engine::PointerEvent> pointer;
    std::vector<engine::AppNotice> notices;
    bool quit = false;
    auto last = Clock::now();
    auto next_frame = last;
    while (!quit) {
        pointer.clear();
        notices.clear();
        window.poll(pointer, notices, quit);
        for (auto& p : pointer) game.pointer(p);
        for (auto n : notices) {
            // The window's close button leaves through the one path that saves everything; a
            // back request closes the topmost panel, or on the main scene only saves.
            if (n == engine::AppNotice::Close) {
                game.leave(n);
                quit = true;
                break;
            }
            game.notice(n);
        }
        if (quit) break;
        const auto now = Clock::now();
        advance(game, std::chrono::duration<double>(now - last).count());
        last = now;
        if (window.is_hidden()) {
            shown = false;  // whatever shows when it comes back is drawn afresh
            window.wait_events(kHiddenWake);
            continue;
        }
        digest.reset();
        game.draw(digest);
        if (window.take_redraw_request() || !shown || on_screen != digest.value()) {
            window.begin_frame();
            game.draw(window.renderer());
            window.present();
            on_screen = digest.value();
            shown = true;
        }
        next_frame += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(period));
        const auto after = Clock::now();
        if (next_frame < after) next_frame = after;
        window.wait_events(std::chrono::duration<double>(next_frame - after).count());
    }
}

}  // namespace game
