/*
 * Wraps a Box2D world behind generation-checked handles and delivers sensor overlaps as deferred
 * callbacks. Contact events are counted per sensor and other body, and the first and last touch
 * become queued reports. Only flush applies queued switches and destructions and runs the
 * callbacks; step calls it before and after the simulation, so callbacks run outside Box2D's own
 * step and may change bodies. Callers deal in pixels, Box2D in metres. A stale handle makes a
 * setter do nothing and a getter return a zero value.
 */
#include "engine/physics/PhysicsWorld.h"

#include <unordered_map>

#include <box2d/box2d.h>

namespace engine {

namespace {

constexpr double ppm = PhysicsWorld::pixels_per_metre;
constexpr int velocity_iterations = 6, position_iterations = 2;
// Reports may cause more switches, whose reports may cause more: a bound, not a loop.
constexpr int max_flush_rounds = 8;

b2Vec2 metres(Vec2 p) { return {float(p.x / ppm), float(p.y / ppm)}; }
Vec2 pixels(b2Vec2 m) { return {m.x * ppm, m.y * ppm}; }

// Held by unique_ptr because the fixture's user data and the overlap keys keep its address while
// the shape list grows.
struct ShapeInfo {
    ShapeId id;
    b2Fixture* fixture = nullptr;
    PhysicsWorld::SensorFn on_sensor;
};

// Reused for later bodies. The generation starts at 1 because 0 marks the null handle, and
// destroy_body raises it so that old handles stop matching.
struct Slot {
    b2Body* body = nullptr;
    std::uint32_t generation = 1;
    bool live = false;
    std::uint64_t tag = 0;
    std::vector<std::unique_ptr<ShapeInfo>> shapes;
};

// Holds ids, not pointers, since either body may be destroyed before the report is dispatched.
struct Report {
    ShapeId sensor;
    BodyId other;
    bool entered;
};

struct OverlapKey {
    const ShapeInfo* sensor;
    BodyId other;
    bool operator==(const OverlapKey&) const = default;
};
struct OverlapHash {
    std::size_t operator()(const OverlapKey& k) const {
        const std::size_t a = std::hash<const void*>()(k.sensor);
        // Index in the high half, generation in the low: index 2 with generation 1 packs to
        // 0x200000001, so different handles give different values to hash.
        const std::size_t b = std::hash<std::uint64_t>()((std::uint64_t(k.other.index) << 32) | k.other.generation);
        return a ^ (b + 0x9e3779b97f4a7c15ull + (a << 6) + (a >> 2));
    }
};

// Sensors see the solids their mask names, whatever the solid's own mask; solids collide
// by Box2D's usual rule; two sensors never meet.
class SensorFilter : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const bool sa = a->IsSensor(), sb = b->IsSensor();
        if (sa && sb) return false;
        // A sensor with mask 0x0002 sees a solid of category 0x0002 even if that solid's mask is
        // 0.
        if (sa) return (a->GetFilterData().maskBits & b->GetFilterData().categoryBits) != 0;
        if (sb) return (b->GetFilterData().maskBits & a->GetFilterData().categoryBits) != 0;
        return b2ContactFilter::ShouldCollide(a, b);
    }
};

}  // namespace

struct PhysicsWorld::Impl : public b2ContactListener {
    b2World world{b2Vec2(0, 0)};
    SensorFilter filter;
    std::vector<Slot> slots;
    std::vector<std::uint32_t> free_slots;
    std::vector<Report> reports;
    std::unordered_map<OverlapKey, int, OverlapHash> overlaps;
    struct Pending {
        BodyId body;
        bool enabled;
    };
    // Held back until flush, because Box2D does not allow bodies to be enabled, disabled or
    // destroyed while it steps.
    std::vector<Pending> switches;
    // Slots whose handles are already dead but whose Box2D bodies still stand.
    std::vector<std::uint32_t> doomed;

    // Box2D keeps both raw pointers, so an Impl must stay at one address.
    Impl() {
        world.SetContactFilter(&filter);
        world.SetContactListener(this);
    }

    // Gives null for a null handle, an index out of range, or a slot destroyed or reused since.
    // The pointer holds only until create_body grows the slots.
    Slot* slot_of(BodyId id) {
        if (id.is_null() || id.index >= slots.size()) return nullptr;
        Slot& s = slots[id.index];
        return s.live && s.generation == id.generation ? &s : nullptr;
    }
    const Slot* slot_of(BodyId id) const { return const_cast<Impl*>(this)->slot_of(id); }
    ShapeInfo* shape_of(ShapeId id) {
        Slot* s = slot_of(id.body);
        return s && id.shape < s->shapes.size() ? s->shapes[id.shape].get() : nullptr;
    }

    void BeginContact(b2Contact* c) override { note(c, true); }
    void EndContact(b2Contact* c) override { note(c, false); }

    void note(b2Contact* c, bool entered) {
        b2Fixture* a = c->GetFixtureA();
        b2Fixture* b = c->GetFixtureB();
        // Two solids need no report, and the filter keeps two sensors apart.
        if (a->IsSensor() == b->IsSensor()) return;
        b2Fixture* sensor = a->IsSensor() ? a : b;
        b2Fixture* solid = a->IsSensor() ? b : a;
        auto* info = reinterpret_cast<ShapeInfo*>(sensor->GetUserData().pointer);
        auto* other = reinterpret_cast<ShapeInfo*>(solid->GetUserData().pointer);
        if (!info || !other) return;
        // A sensor may touch several shapes of one body: the body enters with the first
        // and leaves with the last.
        const BodyId other_body = other->id.body;
        // A new pair starts at 0. Two shapes of one body entering count 1, 2 and report once;
        // leaving, they count 1, 0 and report once more.
        int& n = overlaps[OverlapKey{info, other_body}];
        n += entered ? 1 : -1;
        if (entered && n == 1) reports.push_back({info->id, other_body, true});
        if (!entered && n <= 0) {
            overlaps.erase(OverlapKey{info, other_body});
            reports.push_back({info->id, other_body, false});
        }
    }

    // Disabling or destroying a body ends its contacts at once, so note queues leave reports
    // during this call. The result tells flush whether there was anything to do.
    bool apply_pending() {
        if (switches.empty() && doomed.empty()) return false;
        auto sw = std::move(switches);
        switches.clear();
        // Applied in request order, so a body's last switch wins; a body destroyed since is
        // skipped.
        for (const Pending& p : sw)
            if (Slot* s = slot_of(p.body)) s->body->SetEnabled(p.enabled);
        auto gone = std::move(doomed);
        doomed.clear();
        for (std::uint32_t index : gone) {
            Slot& s = slots[index];
            // This reaches note through EndContact, which reads the ShapeInfo objects, so the
            // shapes may be cleared only afterwards.
            world.DestroyBody(s.body);
            s.body = nullptr;
            s.shapes.clear();
            free_slots.push_back(index);
        }
        return true;
    }

    bool dispatch() {
        if (reports.empty()) return false;
        // Moved out so that reports queued while callbacks run wait for a later round instead of
        // changing the list being walked.
        auto batch = std::move(reports);
        reports.clear();
        for (const Report& r : batch) {
            ShapeInfo* sensor = shape_of(r.sensor);
            if (!sensor || !sensor->on_sensor) continue;
            // A body that is gone can still be reported leaving, never entering.
            if (r.entered && !slot_of(r.other)) continue;
            // Copied because the callback may replace its own handler or destroy its own body,
            // which clears the stored function while it runs.
            auto fn = sensor->on_sensor;
            fn(r.sensor, r.other, r.entered);
        }
        return true;
    }
};

PhysicsWorld::PhysicsWorld() : m(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
    // Destroying the world reports nothing to the game any more.
    m->world.SetContactListener(nullptr);
}

BodyId PhysicsWorld::create_body(const BodySpec& spec) {
    std::uint32_t index;
    // A freed slot kept its raised generation, so the new handle differs from the one last given
    // out for it.
    if (!m->free_slots.empty()) {
        index = m->free_slots.back();
        m->free_slots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(m->slots.size());
        m->slots.emplace_back();
    }
    Slot& s = m->slots[index];
    b2BodyDef def;
    def.type = spec.kind == BodyKind::Dynamic ? b2_dynamicBody : b2_staticBody;
    def.position = metres(spec.position);
    def.angle = float(spec.angle);
    def.fixedRotation = spec.fixed_rotation;
    def.userData.pointer = index;
    s.body = m->world.CreateBody(&def);
    s.live = true;
    s.tag = spec.tag;
    return {index, s.generation};
}

ShapeId PhysicsWorld::add_shape(BodyId body, const ShapeSpec& spec) {
    Slot* s = m->slot_of(body);
    if (!s) return {};
    // Declared outside the branch because def holds only a pointer to the shape, which must live
    // until CreateFixture clones it.
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef def;
    if (spec.kind == ShapeSpec::Kind::Circle) {
        circle.m_radius = float(spec.radius / ppm);
        circle.m_p = metres(spec.offset);
        def.shape = &circle;
    } else {
        box.SetAsBox(float(spec.half_size.x / ppm), float(spec.half_size.y / ppm), metres(spec.offset), 0);
        def.shape = &box;
    }
    def.isSensor = spec.sensor;
    def.friction = float(spec.friction);
    // Makes a dynamic body's mass its total shape area in square metres, sensors included.
    def.density = 1;
    def.filter.categoryBits = spec.category;
    def.filter.maskBits = spec.mask;
    auto info = std::make_unique<ShapeInfo>();
    // The place is the count before the push, so the third shape gets 2. Shapes go only with their
    // whole body, so places do not shift.
    info->id = {body, static_cast<std::uint32_t>(s->shapes.size())};
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(info.get());
    info->fixture = s->body->CreateFixture(&def);
    const ShapeId id = info->id;
    s->shapes.push_back(std::move(info));
    return id;
}

void PhysicsWorld::on_sensor(ShapeId sensor, SensorFn fn) {
    if (ShapeInfo* info = m->shape_of(sensor)) info->on_sensor = std::move(fn);
}

// Takes effect at the next flush; until then is_enabled gives the old state.
void PhysicsWorld::set_enabled(BodyId body, bool enabled) {
    if (m->slot_of(body)) m->switches.push_back({body, enabled});
}

// The handle dies at once, the Box2D body at the next flush. Sensors it still overlaps then report
// it leaving under its old handle.
void PhysicsWorld::destroy_body(BodyId body) {
    Slot* s = m->slot_of(body);
    if (!s) return;
    s->live = false;
    ++s->generation;
    // Wrapping past the largest value skips 0, which would read as a null handle.
    if (s->generation == 0) s->generation = 1;
    for (auto& shape : s->shapes) shape->on_sensor = nullptr;
    m->doomed.push_back(body.index);
}

void PhysicsWorld::set_mask(ShapeId shape, std::uint16_t mask) {
    ShapeInfo* info = m->shape_of(shape);
    if (!info) return;
    b2Filter f = info->fixture->GetFilterData();
    f.maskBits = mask;
    // Box2D only flags the contacts here; those the new mask ends close in the next step.
    info->fixture->SetFilterData(f);
}

bool PhysicsWorld::is_valid(BodyId body) const { return m->slot_of(body) != nullptr; }

bool PhysicsWorld::is_enabled(BodyId body) const {
    const Slot* s = m->slot_of(body);
    return s && s->body->IsEnabled();
}

std::uint64_t PhysicsWorld::tag(BodyId body) const {
    const Slot* s = m->slot_of(body);
    return s ? s->tag : 0;
}

Vec2 PhysicsWorld::position(BodyId body) const {
    const Slot* s = m->slot_of(body);
    return s ? pixels(s->body->GetPosition()) : Vec2{};
}

void PhysicsWorld::set_position(BodyId body, Vec2 position) {
    if (Slot* s = m->slot_of(body)) s->body->SetTransform(metres(position), s->body->GetAngle());
}

double PhysicsWorld::angle(BodyId body) const {
    const Slot* s = m->slot_of(body);
    return s ? s->body->GetAngle() : 0;
}

void PhysicsWorld::set_angle(BodyId body, double radians) {
    if (Slot* s = m->slot_of(body)) s->body->SetTransform(s->body->GetPosition(), float(radians));
}

Vec2 PhysicsWorld::velocity(BodyId body) const {
    const Slot* s = m->slot_of(body);
    return s ? pixels(s->body->GetLinearVelocity()) : Vec2{};
}

void PhysicsWorld::set_velocity(BodyId body, Vec2 v) {
    if (Slot* s = m->slot_of(body)) s->body->SetLinearVelocity(metres(v));
}

// The first flush applies what was requested since the last step, before anything moves; the
// second delivers what this step caused.
void PhysicsWorld::step(double dt) {
    flush();
    m->world.Step(float(dt), velocity_iterations, position_iterations);
    flush();
}

// Switches come before reports, so the leaves they cause go out in the same round. If a callback
// destroys a body in round 1, round 2 removes it and reports the leaves, and an idle round 3 ends
// the loop. Whatever is left after 8 rounds stays queued for the next flush.
void PhysicsWorld::flush() {
    for (int round = 0; round < max_flush_rounds; ++round) {
        const bool applied = m->apply_pending();
        const bool dispatched = m->dispatch();
        if (!applied && !dispatched) break;
    }
}

// Still includes bodies passed to destroy_body until a flush removes them.
int PhysicsWorld::body_count() const { return m->world.GetBodyCount(); }
int PhysicsWorld::contact_count() const { return m->world.GetContactCount(); }
int PhysicsWorld::overlap_count() const { return static_cast<int>(m->overlaps.size()); }

}  // namespace engine
