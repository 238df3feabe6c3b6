#pragma once
#include <cstddef>
#include <memory>

#include "engine/nav/NavRegion.h"

namespace engine {

// Walks a shared path from any starting point: first straight to the path's first point,
// then corner by corner. It steers nothing around anyone; a crowd may move the walker
// instead (set_position), and the follower then aims at the next corner from there.
class PathFollower {
public:
    PathFollower() = default;
    PathFollower(std::shared_ptr<const NavPath> path, Vec2 from);

    // Moves exactly `distance` along the way (less at its end).
    void advance(double distance);
    // Where something else moved the walker; corners within `reach` count as passed.
    void set_position(Vec2 p, double reach);

    Vec2 position() const { return m_position; }
    bool finished() const;
    // The corner walked to now (the last point once finished).
    Vec2 next_point() const;
    // Unit direction to the next corner (zero once there).
    Vec2 direction() const { return (next_point() - m_position).normalized(); }
    // Way left: to the next corner, then along the rest of the path.
    double remaining() const;
    bool at_last_point() const;
    std::size_t next_index() const { return m_next; }
    const NavPath* path() const { return m_path.get(); }

private:
    std::shared_ptr<const NavPath> m_path;
    Vec2 m_position{};
    std::size_t m_next = 0;
};

}  // namespace engine
