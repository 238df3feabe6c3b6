/*
 * Builds a route as a list of points with a parallel list of running lengths, then answers
 * position and direction queries by distance. Curves become chords as they are added, so lengths
 * are those of the chords. Queries find the piece by binary search over the running lengths and
 * interpolate within it.
 */
#include "engine/gfx/Path.h"

#include <algorithm>

namespace engine {

Path Path::polyline(const std::vector<Vec2>& points) {
    Path p;
    for (Vec2 v : points) p.add(v);
    return p;
}

Path Path::quadratic(Vec2 from, Vec2 control, Vec2 to, int samples) {
    Path p;
    p.add(from);
    p.quadratic_to(control, to, samples);
    return p;
}

Path Path::cubic(Vec2 from, Vec2 c1, Vec2 c2, Vec2 to, int samples) {
    Path p;
    p.add(from);
    p.cubic_to(c1, c2, to, samples);
    return p;
}

void Path::add(Vec2 p) {
    // The length must be pushed before the point, because m_points.back() still has to be the
    // previous point. Both lists stay equally long, and the lengths never decrease for finite
    // points, which the binary search relies on.
    m_lengths.push_back(m_points.empty() ? 0 : m_lengths.back() + (p - m_points.back()).length());
    m_points.push_back(p);
}

Path& Path::line_to(Vec2 p) {
    add(p);
    return *this;
}

Path& Path::quadratic_to(Vec2 c, Vec2 to, int samples) {
    if (m_points.empty()) add({0, 0});
    const Vec2 a = m_points.back();
    samples = std::max(1, samples);
    for (int i = 1; i <= samples; ++i) {
        const double t = double(i) / samples, u = 1 - t;
        // The weights sum to 1. With two samples the first has t = 0.5 and weights 0.25, 0.5,
        // 0.25; the last has t = 1 and lands on `to`.
        add(a * (u * u) + c * (2 * u * t) + to * (t * t));
    }
    return *this;
}

Path& Path::cubic_to(Vec2 c1, Vec2 c2, Vec2 to, int samples) {
    if (m_points.empty()) add({0, 0});
    const Vec2 a = m_points.back();
    samples = std::max(1, samples);
    for (int i = 1; i <= samples; ++i) {
        const double t = double(i) / samples, u = 1 - t;
        add(a * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + to * (t * t * t));
    }
    return *this;
}

std::size_t Path::piece_at(double distance, double& t) const {
    // First point at or beyond the distance; the piece ends there.
    auto it = std::lower_bound(m_lengths.begin(), m_lengths.end(), distance);
    std::size_t i = static_cast<std::size_t>(it - m_lengths.begin());
    // Needs at least two points, which callers check. Distance 0 finds index 0, raised to 1 so
    // that a previous point exists. With lengths 0, 3, 7, distance 5 gives i = 2 and t = (5 - 3) /
    // 4 = 0.5.
    i = std::clamp<std::size_t>(i, 1, m_points.size() - 1);
    const double seg = m_lengths[i] - m_lengths[i - 1];
    t = seg > 0 ? std::clamp((distance - m_lengths[i - 1]) / seg, 0.0, 1.0) : 1.0;
    return i;
}

Vec2 Path::point_at_distance(double distance) const {
    if (m_points.empty()) return {};
    if (m_points.size() == 1) return m_points.front();
    distance = std::clamp(distance, 0.0, length());
    double t = 0;
    std::size_t i = piece_at(distance, t);
    return lerp(m_points[i - 1], m_points[i], t);
}

Vec2 Path::point_at(double progress) const {
    if (!(progress >= 0)) progress = 0;  // also NaN
    return point_at_distance(std::min(progress, 1.0) * length());
}

Vec2 Path::direction_at(double progress) const {
    if (m_points.size() < 2 || length() <= 0) return {};
    if (!(progress >= 0)) progress = 0;
    double t = 0;
    std::size_t i = piece_at(std::min(progress, 1.0) * length(), t);
    // Skip pieces of no length so a repeated point still has a direction.
    while (i + 1 < m_points.size() && (m_points[i] - m_points[i - 1]).length() <= 0) ++i;
    return (m_points[i] - m_points[i - 1]).normalized();
}

}  // namespace engine
