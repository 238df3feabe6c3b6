#pragma once
#include <memory>

#include "engine/gfx/Geometry.h"

class dtCrowd;

namespace engine {

class NavRegion;

struct NavAgentParams {
    double radius = 10;
    double max_speed = 60;
    double max_acceleration = 600;
    bool avoid = true;  // steer around other agents; false only keeps it on the ground
    // How far an agent looks for others to steer around, in radii: the cost of a crowd step
    // grows with the others each agent finds.
    double query_radii = 6;
};

// Agents over a region that steer around each other (Detour's crowd). Each agent is
// handed the velocity it wants every step and answers with where the crowd let it go.
// The region must outlive the crowd.
class NavCrowd {
public:
    NavCrowd(const NavRegion& region, int max_agents, double max_agent_radius);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    bool valid() const { return m_crowd != nullptr; }
    // -1 when the crowd is full or `at` is off the ground.
    int add_agent(Vec2 at, const NavAgentParams& params);
    void remove_agent(int id);
    void request_velocity(int id, Vec2 velocity);
    void update(double dt);

    Vec2 position(int id) const;
    Vec2 velocity(int id) const;
    int agent_count() const { return m_count; }
    int capacity() const { return m_capacity; }

private:
    dtCrowd* m_crowd = nullptr;
    int m_capacity = 0;
    int m_count = 0;
};

}  // namespace engine
