/*
 * Wraps a Detour crowd for agents that live on a plane: a Vec2's x and y become Detour's x and z,
 * with height zero. Agents are steered by velocity requests, which update() turns into movement
 * that position() and velocity() then read back. When the constructor gets an invalid region or
 * the crowd cannot be set up, m_crowd stays null and the methods do nothing or return -1 or zero
 * vectors.
 */
#include "engine/nav/NavCrowd.h"

#include <recastnavigation/DetourCrowd.h>

#include "engine/nav/NavRegion.h"

namespace engine {

namespace {

// A cheap sampling pattern: avoidance runs for every agent every step.
dtObstacleAvoidanceParams light_avoidance() {
    dtObstacleAvoidanceParams p{};
    p.velBias = 0.5f;
    p.weightDesVel = 2.0f;
    p.weightCurVel = 0.75f;
    p.weightSide = 0.75f;
    p.weightToi = 2.5f;
    p.horizTime = 1.5f;
    p.gridSize = 33;
    p.adaptiveDivs = 5;
    p.adaptiveRings = 2;
    p.adaptiveDepth = 1;
    return p;
}

}  // namespace

NavCrowd::NavCrowd(const NavRegion& region, int max_agents, double max_agent_radius) {
    if (!region.valid() || max_agents <= 0) return;
    m_crowd = dtAllocCrowd();
    if (!m_crowd || !m_crowd->init(max_agents, float(max_agent_radius), region.detour_mesh())) {
        dtFreeCrowd(m_crowd);
        m_crowd = nullptr;
        return;
    }
    const dtObstacleAvoidanceParams p = light_avoidance();
    // Stored in slot 0, the one add_agent() selects through obstacleAvoidanceType.
    m_crowd->setObstacleAvoidanceParams(0, &p);
    m_capacity = max_agents;
}

NavCrowd::~NavCrowd() { dtFreeCrowd(m_crowd); }

// Returns the crowd's slot number as id, or -1 when the crowd is full or missing or the agent
// cannot be placed.
int NavCrowd::add_agent(Vec2 at, const NavAgentParams& params) {
    if (!m_crowd || m_count >= m_capacity) return -1;
    dtCrowdAgentParams ap{};
    ap.radius = float(params.radius);
    ap.height = 1.0f;
    ap.maxAcceleration = float(params.max_acceleration);
    ap.maxSpeed = float(params.max_speed);
    ap.collisionQueryRange = float(params.radius * params.query_radii);
    ap.pathOptimizationRange = float(params.radius * 30);
    ap.separationWeight = 1.0f;
    ap.updateFlags = params.avoid ? (DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION) : 0;
    ap.obstacleAvoidanceType = 0;
    ap.queryFilterType = 0;
    const float pos[3] = {float(at.x), 0.0f, float(at.y)};
    const int id = m_crowd->addAgent(pos, &ap);
    if (id < 0) return -1;
    // Detour hands out a slot even when it finds no walkable polygon near the position; the slot
    // is given back so that it does not use up capacity.
    if (m_crowd->getAgent(id)->state == DT_CROWDAGENT_STATE_INVALID) {
        m_crowd->removeAgent(id);
        return -1;
    }
    ++m_count;
    return id;
}

void NavCrowd::remove_agent(int id) {
    // The test for an active agent keeps a second removal of the same id from lowering m_count
    // again.
    if (!m_crowd || id < 0 || id >= m_capacity || !m_crowd->getAgent(id)->active) return;
    m_crowd->removeAgent(id);
    --m_count;
}

void NavCrowd::request_velocity(int id, Vec2 velocity) {
    // Ids are checked against the capacity, not m_count, since removals leave gaps between the
    // slots in use.
    if (!m_crowd || id < 0 || id >= m_capacity) return;
    const float v[3] = {float(velocity.x), 0.0f, float(velocity.y)};
    m_crowd->requestMoveVelocity(id, v);
}

void NavCrowd::update(double dt) {
    if (m_crowd && m_count > 0) m_crowd->update(float(dt), nullptr);
}

Vec2 NavCrowd::position(int id) const {
    if (!m_crowd || id < 0 || id >= m_capacity) return {};
    const float* p = m_crowd->getAgent(id)->npos;
    return {p[0], p[2]};
}

Vec2 NavCrowd::velocity(int id) const {
    if (!m_crowd || id < 0 || id >= m_capacity) return {};
    const float* v = m_crowd->getAgent(id)->vel;
    return {v[0], v[2]};
}

}  // namespace engine
