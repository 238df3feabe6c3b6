/*
 * Keeps a node's position in step with a progress fraction along its path. Each frame process()
 * turns speed into a fraction of the length and passes it to set_progress(), which places the node
 * and raises the arrival signal; looping wraps around without that call.
 */
#include "engine/gfx/PathFollow.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

// Travel state and speed are kept, so a trip under way carries on from the start of the new path.
void PathFollow::set_path(Path path) {
    m_path = std::move(path);
    m_progress = 0;
    place();
}

void PathFollow::place() {
    if (m_path.empty()) return;
    position = m_path.point_at(m_progress);
}

double PathFollow::heading() const {
    Vec2 d = m_path.direction_at(m_progress);
    if (d.x == 0 && d.y == 0) return 0;
    return std::atan2(d.y, d.x) * 180.0 / 3.14159265358979323846;
}

void PathFollow::set_progress(double progress) {
    if (!std::isfinite(progress)) progress = 0;
    const double was = m_progress;
    m_progress = std::clamp(progress, 0.0, 1.0);
    place();
    if (m_progress >= 1 && was < 1) {
        // Cleared before the signal, so a listener that starts a new trip does not have it
        // cancelled here.
        m_travelling = false;
        arrived.emit();
    }
}

void PathFollow::travel(double speed) {
    m_speed = std::isfinite(speed) ? std::max(0.0, speed) : 0;
    m_travelling = m_speed > 0;
    if (m_progress >= 1) {
        m_progress = 0;
        place();
    }
}

void PathFollow::travel_for(double seconds) {
    if (!(seconds > 0)) {
        set_progress(1);
        return;
    }
    if (m_path.length() <= 0) {
        // Nowhere to go: arrive on the next frame, like any other trip.
        m_progress = 0;
        m_travelling = true;
        return;
    }
    // The speed is set for the whole length but travel() keeps the current progress: from 0.5, a
    // two-second trip arrives after one.
    travel(m_path.length() / seconds);
}

void PathFollow::process(double dt) {
    if (!m_travelling) return;
    const double len = m_path.length();
    if (len <= 0) {
        set_progress(1);
        return;
    }
    double next = m_progress + m_speed * dt / len;
    if (next >= 1 && loop) {
        // The overshoot is kept: 0.9 plus a step of 0.3 continues at 0.2.
        m_progress = std::fmod(next, 1.0);
        place();
        return;
    }
    set_progress(next);
}

void PathFollow::describe(nlohmann::json& out) const {
    Node::describe(out);
    out["value"] = m_progress;
    out["max"] = 1;
    out["travelling"] = m_travelling;
}

}  // namespace engine
