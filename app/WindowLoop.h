#pragma once

namespace engine { class Window; }

namespace game {

class Game;

struct WindowLoopOptions {
    double frames_per_second = 60;  // the battery saver runs at 30
};

// Runs the game in the window until it is closed. A frame that looks like the one on
// screen is neither drawn nor presented; while the window is minimized or hidden nothing
// is drawn and the loop sleeps on events, waking a few times a second so the game goes on
// with the time that passed.
void run_window_loop(Game& game, engine::Window& window, const WindowLoopOptions& options);

}  // namespace game
