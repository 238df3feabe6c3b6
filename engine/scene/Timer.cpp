/*
 * Counts a node timer's wait down by frame time and raises its signal once the wait has run out.
 */
#include "engine/scene/Timer.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {
// No timer fires more than once a frame, whatever its wait time.
constexpr double min_wait = 1.0 / 120.0;
}

void Timer::start(double wait_time) {
    if (wait_time > 0) m_wait_time = wait_time;
    m_left = std::max(m_wait_time, min_wait);
    m_running = true;
    sync_rest();
}

void Timer::process(double dt) {
    if (!m_running || m_hold) return;
    m_left -= dt;
    if (m_left > 1e-9) return;
    if (m_one_shot) {
        m_running = false;
        m_left = 0;
        sync_rest();
    } else {
        // Adding the wait carries the overshoot over: 0.02 left, a 0.05 step and a 0.1 wait leave
        // 0.07. An overshoot of a whole wait or more is dropped.
        m_left += std::max(m_wait_time, min_wait);
        if (m_left <= 0) m_left = std::max(m_wait_time, min_wait);
    }
    timeout.emit();
}

void Timer::describe(nlohmann::json& out) const {
    Node::describe(out);
    out["value"] = time_left();
    out["max"] = m_wait_time;
}

}  // namespace engine
