#pragma once
#include <vector>

#include "engine/gfx/Geometry.h"

namespace engine {

// A route through the plane made of straight and curved pieces, measured by length so a
// point can be found by the fraction of the way travelled. Curves are sampled into short
// straight pieces when they are added.
class Path {
public:
    Path() = default;
    static Path polyline(const std::vector<Vec2>& points);
    static Path quadratic(Vec2 from, Vec2 control, Vec2 to, int samples = 24);
    static Path cubic(Vec2 from, Vec2 control1, Vec2 control2, Vec2 to, int samples = 32);

    // Each piece starts where the path ends (at 0,0 on an empty path).
    Path& line_to(Vec2 p);
    Path& quadratic_to(Vec2 control, Vec2 to, int samples = 24);
    Path& cubic_to(Vec2 control1, Vec2 control2, Vec2 to, int samples = 32);

    bool empty() const { return m_points.empty(); }
    double length() const { return m_lengths.empty() ? 0 : m_lengths.back(); }
    const std::vector<Vec2>& points() const { return m_points; }
    Vec2 start() const { return m_points.empty() ? Vec2{} : m_points.front(); }
    Vec2 end() const { return m_points.empty() ? Vec2{} : m_points.back(); }

    // The point `progress` (0..1, clamped) of the way along, by length.
    Vec2 point_at(double progress) const;
    Vec2 point_at_distance(double distance) const;
    // Unit direction of travel there (zero for a path without length).
    Vec2 direction_at(double progress) const;

private:
    void add(Vec2 p);
    // Index of the piece that holds `distance` and the fraction along it.
    std::size_t piece_at(double distance, double& t) const;

    std::vector<Vec2> m_points;
    std::vector<double> m_lengths;  // distance from the start to each point
};

}  // namespace engine
