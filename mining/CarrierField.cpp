#include "mining/CarrierField.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/Mining.h"
#include "core/records/MineKind.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavPathCache.h"
#include "engine/nav/NavRegion.h"
#include "mining/OreCarrier.h"

namespace game {

namespace {

constexpr engine::Rect view_bounds{0, 0, 750, 1334};
constexpr int crowd_capacity = 256;
// Among others a carrier rarely stands on a corner: near enough counts.
constexpr double corner_reach = 8;
// Carriers crowd at the shared goal, so arriving means getting close to it.
constexpr double goal_reach = 24;
// Progress checks among others: moving less than this in that time is being stuck.
constexpr double stuck_interval = 0.75;
constexpr double stuck_distance = 4;
// Whatever happens, a carrier delivers after twice its expected walk and this margin.
constexpr double deadline_margin = 1.0;

engine::NavLayout layout_of(const std::vector<engine::Vec2>& slots, const std::vector<engine::Rect>& furniture) {
    engine::NavLayout l;
    l.bounds = view_bounds;
    l.agent_radius = CarrierField::carrier_radius;
    l.cell_size = 6;
    for (engine::Vec2 p : slots) l.blocked_circles.push_back({p, CarrierField::slot_obstacle_radius});
    l.blocked_rects = furniture;
    return l;
}

engine::NavAgentParams agent_params() {
    engine::NavAgentParams p;
    p.radius = CarrierField::carrier_radius;
    p.max_speed = OreCarrier::walk_speed;
    p.max_acceleration = OreCarrier::walk_speed * 10;
    return p;
}

}  // namespace

struct CarrierField::Impl {
    Impl(Mining& h, int planet, const engine::NavLayout& layout)
        : hub(h), planet_id(planet), region(layout, &h.log()), paths(region) {
        carriers.reserve(64);
        arrived.reserve(16);
    }

    Mining& hub;
    int planet_id;
    engine::NavRegion region;
    engine::NavPathCache paths;
    std::unique_ptr<engine::NavCrowd> crowd;  // made the first time the view is on show
    std::vector<OreCarrier*> carriers;
    std::vector<OreCarrier*> arrived;  // reused every step
    bool on_show = false;
    double time = 0;

    void join_crowd(OreCarrier* c) {
        if (!crowd || !crowd->valid() || c->m_plain_only || c->m_agent >= 0) return;
        // Out of its mine first: the crowd only takes agents standing on the ground.
        if (c->m_follower.next_index() == 0) return;
        if (crowd->agent_count() >= crowd->capacity()) return;  // walks plainly; tries again later
        c->m_agent = crowd->add_agent(c->m_follower.position(), agent_params());
        if (c->m_agent < 0) c->m_plain_only = true;
        c->m_check_time = time;
        c->m_check_pos = c->m_follower.position();
    }

    void leave_crowd(OreCarrier* c) {
        if (c->m_agent < 0) return;
        if (crowd) crowd->remove_agent(c->m_agent);
        c->m_agent = -1;
    }

    void steer(OreCarrier* c, double dt) {
        if (on_show) join_crowd(c);
        if (c->m_agent >= 0) {
            crowd->request_velocity(c->m_agent, c->m_follower.direction() * OreCarrier::walk_speed);
        } else {
            const engine::Vec2 heading = c->m_follower.direction();
            c->m_follower.advance(OreCarrier::walk_speed * dt);
            c->face(heading);
        }
    }

    void settle(OreCarrier* c) {
        if (c->m_agent >= 0) {
            const engine::Vec2 at = crowd->position(c->m_agent);
            c->m_follower.set_position(at, corner_reach);
            if (c->m_follower.at_last_point() && (c->m_follower.next_point() - at).length() <= goal_reach)
                c->m_arrived = true;
            const engine::Vec2 v = crowd->velocity(c->m_agent);
            c->face(v.length() > 1 ? v : c->m_follower.direction());
            if (time - c->m_check_time >= stuck_interval) {
                if ((at - c->m_check_pos).length() < stuck_distance) {
                    leave_crowd(c);
                    c->m_plain_only = true;
                }
                c->m_check_time = time;
                c->m_check_pos = at;
            }
        }
        if (c->m_follower.finished() || time >= c->m_deadline) c->m_arrived = true;
        c->position = c->m_follower.position();
    }
};

CarrierField::CarrierField(Mining& hub, int planet_id, std::vector<engine::Vec2> slot_positions,
                           std::vector<engine::Rect> furniture)
    : engine::Node("Carriers"), m_impl(std::make_unique<Impl>(hub, planet_id, layout_of(slot_positions, furniture))) {}

CarrierField::~CarrierField() {
    // Children go after this body: they must not report to a field that is gone.
    for (OreCarrier* c : m_impl->carriers) c->m_field = nullptr;
}

const engine::NavRegion& CarrierField::region() const { return m_impl->region; }
bool CarrierField::on_show() const { return m_impl->on_show; }
int CarrierField::carrier_count() const { return static_cast<int>(m_impl->carriers.size()); }
int CarrierField::avoiding_count() const { return m_impl->crowd ? m_impl->crowd->agent_count() : 0; }

OreCarrier* CarrierField::spawn(const MineKind& kind, int level, double value, engine::Vec2 from, int ore_texture) {
    Impl& m = *m_impl;
    const int insect_frame = static_cast<int>(m.hub.random().range_int(0, 7));
    auto* c = add<OreCarrier>(m.hub.art(), m.planet_id, kind, level, value, ore_texture, insect_frame);
    c->m_field = this;
    c->m_follower = engine::PathFollower(m.paths.path(from, collection_point), from);
    c->m_deadline = m.time + 2 * c->m_follower.remaining() / OreCarrier::walk_speed + deadline_margin;
    c->position = from;
    c->face(c->m_follower.direction(), true);
    m.carriers.push_back(c);
    return c;
}

void CarrierField::set_on_show(bool on_show) {
    Impl& m = *m_impl;
    if (m.on_show == on_show) return;
    m.on_show = on_show;
    if (on_show) {
        if (!m.crowd && m.region.valid())
            m.crowd = std::make_unique<engine::NavCrowd>(m.region, crowd_capacity, carrier_radius);
        return;
    }
    // Nobody sees them now: they finish their walk along their paths.
    for (OreCarrier* c : m.carriers) m.leave_crowd(c);
}

void CarrierField::physics_process(double dt) {
    Impl& m = *m_impl;
    m.time += dt;
    if (m.carriers.empty()) return;
    for (OreCarrier* c : m.carriers) m.steer(c, dt);
    if (m.crowd && m.crowd->agent_count() > 0) m.crowd->update(dt);
    for (OreCarrier* c : m.carriers) m.settle(c);

    m.arrived.clear();
    auto kept = std::remove_if(m.carriers.begin(), m.carriers.end(), [&](OreCarrier* c) {
        if (c->is_queued_for_deletion()) {  // freed by someone else: it delivers nothing
            m.leave_crowd(c);
            c->m_field = nullptr;
            return true;
        }
        if (!c->m_arrived) return false;
        m.arrived.push_back(c);
        return true;
    });
    m.carriers.erase(kept, m.carriers.end());
    if (m.arrived.empty()) return;

    // Off the books before anyone hears of it: a listener may spawn or free at will.
    for (OreCarrier* c : m.arrived) {
        m.leave_crowd(c);
        c->m_field = nullptr;
        c->queue_free();
    }
    const engine::Life alive = life();
    for (OreCarrier* c : m.arrived) {
        if (alive.expired() || is_queued_for_deletion()) return;
        m.hub.events.get_ore_value.emit(c->planet_id(), c->kind(), c->value());
    }
}

void CarrierField::forget(OreCarrier* carrier) {
    Impl& m = *m_impl;
    m.leave_crowd(carrier);
    m.carriers.erase(std::remove(m.carriers.begin(), m.carriers.end(), carrier), m.carriers.end());
}

void CarrierField::describe(nlohmann::json& out) const {
    Node::describe(out);
    out["planet_id"] = m_impl->planet_id;
    out["carriers"] = carrier_count();
    out["avoiding"] = avoiding_count();
    out["on_show"] = m_impl->on_show;
}

}  // namespace game
