#pragma once
#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/gfx/FrameDigest.h"
#include "engine/platform/Input.h"

namespace engine { class Window; }

namespace game {

class Game;

// One turn of the window's loop: the window's events into the game, the game moved on by
// the time that passed, and a frame drawn and presented only if it differs from the one on
// screen. The desktop's loop sleeps between turns; the browser calls one per frame.
class WindowFrames {
public:
    WindowFrames(Game& game, engine::Window& window);

    // False once the window was closed (the game has saved everything by then).
    bool turn();

private:
    using Clock = std::chrono::steady_clock;

    Game& m_game;
    engine::Window& m_window;
    engine::FrameDigest m_digest;
    // The digest of what the window shows; none while nothing is known to be there.
    std::uint64_t m_on_screen = 0;
    bool m_shown = false;
    std::vector<engine::PointerEvent> m_pointer;
    std::vector<engine::AppNotice> m_notices;
    Clock::time_point m_last;
};

}  // namespace game
