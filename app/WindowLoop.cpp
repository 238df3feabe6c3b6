/*
 * Takes turns of WindowFrames until one returns false, sleeping on window events until the next
 * frame is due.
 */
#include "app/WindowLoop.h"

#include <algorithm>
#include <chrono>

#include "app/WindowFrames.h"
#include "engine/gfx/Window.h"

namespace game {

namespace {

using Clock = std::chrono::steady_clock;

// How often a hidden window wakes to move the game on.
constexpr double kHiddenWake = 0.1;

}  // namespace

void run_window_loop(Game& game, engine::Window& window, const WindowLoopOptions& options) {
    const double period = 1.0 / std::clamp(options.frames_per_second, 1.0, 240.0);
    WindowFrames frames(game, window);
    auto next_frame = Clock::now();
    while (frames.turn()) {
        if (window.is_hidden()) {
            window.wait_events(kHiddenWake);
            continue;
        }
        next_frame += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(period));
        const auto after = Clock::now();
        // A late turn restarts the schedule from now, so missed frames are not made up in a burst:
        // due at 16 ms but reached at 50 ms, the wait is 0.
        if (next_frame < after) next_frame = after;
        window.wait_events(std::chrono::duration<double>(next_frame - after).count());
    }
}

}  // namespace game
