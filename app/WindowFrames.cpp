#include "app/WindowFrames.h"

#include <algorithm>

#include "engine/gfx/Window.h"
#include "engine/platform/StopSignals.h"
#include "game/Game.h"

namespace game {

namespace {

// A long stall (a drag of the window, a debugger) must not fire a burst of frames.
constexpr double kMostTimeAtOnce = 0.1;
// Longest frame the game is stepped by: at 30 frames a second, and while hidden.
constexpr double kLongestFrame = 1.0 / 30.0;

void advance(Game& game, double seconds) {
    seconds = std::min(seconds, kMostTimeAtOnce);
    while (seconds > 1e-9) {
        const double dt = std::min(seconds, kLongestFrame);
        game.frame(dt);
        seconds -= dt;
    }
}

}  // namespace

WindowFrames::WindowFrames(Game& game, engine::Window& window)
    : m_game(game), m_window(window), m_frames(window.renderer()), m_last(Clock::now()) {}

bool WindowFrames::turn() {
    m_pointer.clear();
    m_notices.clear();
    bool quit = false;
    m_window.poll(m_pointer, m_notices, quit);
    if (engine::stop_signal()) m_notices.push_back(engine::AppNotice::Close);
    for (auto& p : m_pointer) m_game.pointer(p);
    for (auto n : m_notices) {
        // The window's close button leaves through the one path that saves everything; a
        // back request closes the topmost panel, or on the main scene only saves.
        if (n == engine::AppNotice::Close) {
            m_game.leave(n);
            return false;
        }
        m_game.notice(n);
    }
    if (quit) return false;
    const auto now = Clock::now();
    advance(m_game, std::chrono::duration<double>(now - m_last).count());
    m_last = now;
    if (m_window.is_hidden()) {
        m_frames.forget();  // whatever shows when it comes back is drawn afresh
        return true;
    }
    const auto draw = [this](engine::Renderer& r) { m_game.draw(r); };
    const bool changed = m_frames.record(draw);
    const bool asked = m_window.take_redraw_request();
    if (changed || asked) {
        // A frame drawn whole goes straight to the screen; one drawn in parts needs the
        // kept frame, which is drawn whole first when it went stale.
        bool whole = asked || m_frames.whole_frame_due();
        if (whole)
            m_window.begin_screen_frame();
        else
            whole = !m_window.begin_kept_frame();
        m_frames.redraw(draw, whole);
        m_window.present();
    }
    return true;
}

}  // namespace game
