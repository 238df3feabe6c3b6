#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/gfx/Geometry.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

class Log;

struct NavCircle {
    Vec2 center;
    double radius = 0;
};

// A flat walking ground in 2D design units: a rectangle with rectangular and circular
// holes. Walkers keep `agent_radius` away from every edge and hole.
struct NavLayout {
    Rect bounds;
    std::vector<Rect> blocked_rects;
    std::vector<NavCircle> blocked_circles;
    double agent_radius = 10;
    double cell_size = 6;  // finer cells follow curves better and build slower
};

// Corner points of a way over the ground, from the walkable point nearest the start to the
// walkable point nearest the goal.
struct NavPath {
    std::vector<Vec2> points;
    // False when the goal lies in a part of the ground the start cannot reach: the path
    // then ends at the reachable point nearest to it.
    bool reaches_goal = false;
    double length() const;
    bool empty() const { return points.empty(); }
};

// The walkable region of one layout, built with Recast once, queried with Detour.
// 2D (x, y) is Detour's (x, 0, y).
class NavRegion {
public:
    // A layout that leaves nothing walkable gives an invalid region (logged); its paths
    // are then straight lines, so walkers still get where they go.
    explicit NavRegion(const NavLayout& layout, Log* log = nullptr);
    ~NavRegion();
    NavRegion(const NavRegion&) = delete;
    NavRegion& operator=(const NavRegion&) = delete;

    bool valid() const { return m_query != nullptr; }
    const NavLayout& layout() const { return m_layout; }
    int polygon_count() const { return m_polygons; }

    // Always returns at least one point when the region is valid. A start off the ground
    // begins at the first walkable point on the way toward the goal, else the nearest one.
    NavPath find_path(Vec2 from, Vec2 to) const;
    // The walkable point nearest to `p`, if any lies within reach.
    std::optional<Vec2> nearest_walkable(Vec2 p) const;
    bool is_walkable(Vec2 p) const;

    // For the crowd, which steers over the same mesh.
    dtNavMesh* detour_mesh() const { return m_mesh; }

private:
    bool build(Log* log);
    unsigned int nearest_poly(Vec2 p, float* nearest) const;
    Vec2 exit_toward(Vec2 from, Vec2 to) const;

    NavLayout m_layout;
    dtNavMesh* m_mesh = nullptr;
    dtNavMeshQuery* m_query = nullptr;
    std::unique_ptr<dtQueryFilter> m_filter;
    int m_polygons = 0;
};

}  // namespace engine
