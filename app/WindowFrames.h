#pragma once
#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/gfx/DamageRedraw.h"
#include "engine/platform/Input.h"

namespace engine { class Window; }

namespace game {

class Game;

// One turn of the window's loop: the window's events into the game, the game moved on by
// the time that passed, and a frame drawn and presented only if it differs from the one on
// screen, and then only the regions where its draws changed, into the frame the window
// keeps. The desktop's loop sleeps between turns; the browser calls one per frame.
class WindowFrames {
public:
    WindowFrames(Game& game, engine::Window& window);

    // False once the window was closed (the game has saved everything by then).
    bool turn();

private:
    using Clock = std::chrono::steady_clock;

    Game& m_game;
    engine::Window& m_window;
    engine::DamageRedraw m_frames;
    std::vector<engine::PointerEvent> m_pointer;
    std::vector<engine::AppNotice> m_notices;
    Clock::time_point m_last;
};

}  // namespace game
