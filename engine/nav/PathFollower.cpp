/*
 * Moves a position along a shared path, with m_next as the index of the corner walked to. That
 * index only grows while a path is followed; at the point count the walk is finished, as it is
 * without a path. Both advance and set_position push it past corners, and the other methods read
 * it.
 */
#include "engine/nav/PathFollower.h"

namespace engine {

PathFollower::PathFollower(std::shared_ptr<const NavPath> path, Vec2 from) : m_path(std::move(path)), m_position(from) {
    if (!m_path) return;
    // Corners already stood on are passed.
    while (m_next < m_path->points.size() && (m_path->points[m_next] - m_position).length() < 1e-6) ++m_next;
}

bool PathFollower::finished() const { return !m_path || m_next >= m_path->points.size(); }

// True while heading for the last corner, false again once finished.
bool PathFollower::at_last_point() const { return m_path && m_next + 1 == m_path->points.size(); }

Vec2 PathFollower::next_point() const {
    if (!m_path || m_path->points.empty()) return m_position;
    return m_path->points[m_next < m_path->points.size() ? m_next : m_path->points.size() - 1];
}

void PathFollower::advance(double distance) {
    while (distance > 0 && !finished()) {
        const Vec2 target = m_path->points[m_next];
        const Vec2 to = target - m_position;
        const double gap = to.length();
        // Distance left over at a corner goes into the next leg: 15 over legs of 10 ends 5 into
        // the second.
        if (gap <= distance) {
            m_position = target;
            distance -= gap;
            ++m_next;
        } else {
            m_position += to * (distance / gap);
            distance = 0;
        }
    }
}

void PathFollower::set_position(Vec2 p, double reach) {
    m_position = p;
    while (!finished() && (m_path->points[m_next] - m_position).length() <= reach) ++m_next;
}

double PathFollower::remaining() const {
    if (finished()) return 0;
    double sum = (m_path->points[m_next] - m_position).length();
    for (std::size_t i = m_next + 1; i < m_path->points.size(); ++i) sum += (m_path->points[i] - m_path->points[i - 1]).length();
    return sum;
}

}  // namespace engine
