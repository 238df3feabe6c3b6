#include "mining/CarrierField.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/HubEvents.h"
#include "engine/platform/Random.h"
#include "core/records/MineKind.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavPathCache.h"
#include "engine/nav/NavRegion.h"
#include "mining/CarrierTrip.h"
#include "mining/OreCarrier.h"

namespace game {

namespace {

constexpr engine::Rect view_bounds{0, 0, 750, 1334};
// Carriers steering around each other at once; more walk plainly until a place frees up.
// With the query range this bounds a crowd step, however many carriers walk.
constexpr int crowd_capacity = 64;
constexpr double crowd_query_radii = 4;
// A carrier walks its path plainly until another comes this near; then it steers round the others.
constexpr double crowd_join_distance = 2 * crowd_query_radii * CarrierField::carrier_radius;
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
    p.query_radii = crowd_query_radii;
    return p;
}

}  // namespace

struct CarrierField::Impl {
    Impl(HubEvents& e, const ArtSet& a, engine::Log& log, engine::Random& r, int planet,
         const engine::NavLayout& layout)
        : events(e), art(a), random(r), planet_id(planet), region(layout, &log), paths(region) {
        trips.reserve(64);
        arrived.reserve(16);
    }

    HubEvents& events;
    const ArtSet& art;
    engine::Random& random;
    int planet_id;
    engine::NavRegion region;
    engine::NavPathCache paths;
    std::unique_ptr<engine::NavCrowd> crowd;  // made the first time the view is on show
    std::vector<CarrierTrip> trips;           // in the order they set out
    std::vector<CarrierTrip> arrived;         // reused every step
    bool on_show = false;
    double time = 0;

    void show(CarrierField& field, CarrierTrip& t) {
        if (t.node) return;
        t.node = field.add<OreCarrier>(art, planet_id, t.kind, t.level, t.value, t.ore_texture, t.insect_frame);
        t.node->m_field = &field;
        t.node->position = t.follower.position();
        t.node->face(t.follower.direction(), true);
    }

    // The node goes; the walk goes on as data.
    void unshow(CarrierTrip& t) {
        leave_crowd(t);
        if (!t.node) return;
        t.node->m_field = nullptr;
        t.node->queue_free();
        t.node = nullptr;
    }

    void join_crowd(CarrierTrip& t) {
        if (!crowd || !crowd->valid() || t.plain_only || t.agent >= 0) return;
        // Out of its mine first: the crowd only takes agents standing on the ground.
        if (t.follower.next_index() == 0) return;
        if (crowd->agent_count() >= crowd->capacity()) return;  // walks plainly; tries again later
        if (!has_neighbour(t)) return;
        t.agent = crowd->add_agent(t.follower.position(), agent_params());
        if (t.agent < 0) t.plain_only = true;
        t.check_time = time;
        t.check_pos = t.follower.position();
    }

    void leave_crowd(CarrierTrip& t) {
        if (t.agent < 0) return;
        if (crowd) crowd->remove_agent(t.agent);
        t.agent = -1;
    }

    // Another carrier on the ground near enough for the crowd's steering to matter.
    bool has_neighbour(const CarrierTrip& t) const {
        const engine::Vec2 at = t.follower.position();
        for (const CarrierTrip& o : trips)
            if (&o != &t && o.follower.next_index() != 0 && (o.follower.position() - at).length() <= crowd_join_distance)
                return true;
        return false;
    }

    void steer(CarrierTrip& t, double dt) {
        if (on_show) join_crowd(t);
        if (t.agent >= 0) {
            crowd->request_velocity(t.agent, t.follower.direction() * OreCarrier::walk_speed);
        } else {
            const engine::Vec2 heading = t.follower.direction();
            t.follower.advance(OreCarrier::walk_speed * dt);
            if (t.node) t.node->face(heading);
        }
    }

    void settle(CarrierTrip& t) {
        if (t.agent >= 0) {
            const engine::Vec2 at = crowd->position(t.agent);
            t.follower.set_position(at, corner_reach);
            if (t.follower.at_last_point() && (t.follower.next_point() - at).length() <= goal_reach) t.arrived = true;
            const engine::Vec2 v = crowd->velocity(t.agent);
            if (t.node) t.node->face(v.length() > 1 ? v : t.follower.direction());
            if (time - t.check_time >= stuck_interval) {
                if ((at - t.check_pos).length() < stuck_distance) {
                    leave_crowd(t);
                    t.plain_only = true;
                }
                t.check_time = time;
                t.check_pos = at;
            }
        }
        if (t.follower.finished() || time >= t.deadline) t.arrived = true;
        if (t.node) t.node->position = t.follower.position();
    }
};

CarrierField::CarrierField(HubEvents& events, const ArtSet& art, engine::Log& log, engine::Random& random, int planet_id,
                           std::vector<engine::Vec2> slot_positions,
                           std::vector<engine::Rect> furniture)
    : engine::Node("Carriers"),
      m_impl(std::make_unique<Impl>(events, art, log, random, planet_id, layout_of(slot_positions, furniture))) {}

CarrierField::~CarrierField() {
    // Children go after this body: they must not report to a field that is gone.
    for (CarrierTrip& t : m_impl->trips)
        if (t.node) t.node->m_field = nullptr;
}

const engine::NavRegion& CarrierField::region() const { return m_impl->region; }
bool CarrierField::on_show() const { return m_impl->on_show; }
int CarrierField::carrier_count() const { return static_cast<int>(m_impl->trips.size()); }
int CarrierField::avoiding_count() const { return m_impl->crowd ? m_impl->crowd->agent_count() : 0; }

void CarrierField::spawn(const MineKind& kind, int level, double value, engine::Vec2 from, int ore_texture) {
    Impl& m = *m_impl;
    CarrierTrip t;
    t.kind = kind;
    t.level = level;
    t.value = value;
    t.ore_texture = ore_texture;
    // Drawn whether or not it is shown, so the game's draws stay the same either way.
    t.insect_frame = static_cast<int>(m.random.range_int(0, 7));
    t.follower = engine::PathFollower(m.paths.path(from, collection_point), from);
    t.deadline = m.time + 2 * t.follower.remaining() / OreCarrier::walk_speed + deadline_margin;
    m.trips.push_back(std::move(t));
    if (m.on_show) m.show(*this, m.trips.back());
}

void CarrierField::set_on_show(bool on_show) {
    Impl& m = *m_impl;
    if (m.on_show == on_show) return;
    m.on_show = on_show;
    if (on_show) {
        if (!m.crowd && m.region.valid())
            m.crowd = std::make_unique<engine::NavCrowd>(m.region, crowd_capacity, carrier_radius);
        for (CarrierTrip& t : m.trips) m.show(*this, t);
        return;
    }
    // Nobody sees them now: they finish their walk along their paths, as data.
    for (CarrierTrip& t : m.trips) m.unshow(t);
}

void CarrierField::physics_process(double dt) {
    Impl& m = *m_impl;
    m.time += dt;
    if (m.trips.empty()) return;
    for (CarrierTrip& t : m.trips) m.steer(t, dt);
    if (m.crowd && m.crowd->agent_count() > 0) m.crowd->update(dt);
    for (CarrierTrip& t : m.trips) m.settle(t);

    m.arrived.clear();
    auto kept = std::remove_if(m.trips.begin(), m.trips.end(), [&](CarrierTrip& t) {
        if (t.node && t.node->is_queued_for_deletion()) {  // freed by someone else: it delivers nothing
            m.leave_crowd(t);
            t.node->m_field = nullptr;
            return true;
        }
        if (!t.arrived) return false;
        m.arrived.push_back(std::move(t));
        return true;
    });
    m.trips.erase(kept, m.trips.end());
    if (m.arrived.empty()) return;

    // Off the books before anyone hears of it: a listener may spawn or free at will.
    for (CarrierTrip& t : m.arrived) m.unshow(t);
    const engine::Life alive = life();
    for (const CarrierTrip& t : m.arrived) {
        if (alive.expired() || is_queued_for_deletion()) return;
        m.events.get_ore_value.emit(m.planet_id, t.kind, t.value);
    }
}

void CarrierField::forget(OreCarrier* carrier) {
    Impl& m = *m_impl;
    auto it = std::find_if(m.trips.begin(), m.trips.end(), [&](const CarrierTrip& t) { return t.node == carrier; });
    if (it == m.trips.end()) return;
    m.leave_crowd(*it);
    m.trips.erase(it);
}

void CarrierField::describe(nlohmann::json& out) const {
    Node::describe(out);
    out["planet_id"] = m_impl->planet_id;
    out["carriers"] = carrier_count();
    out["avoiding"] = avoiding_count();
    out["on_show"] = m_impl->on_show;
}

}  // namespace game
