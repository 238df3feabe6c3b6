/*
 * Sets up the ground once and then steps the physics under it. Bodies made through create_body get
 * a tag that leads back to their node, which is how node_of turns a contact between two bodies
 * into a meeting of two units. The walls and the base stay for the field's whole life, while
 * clear() empties the groups that fill up during a battle.
 */
#include "battle/BattleField.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "battle/BattleLayers.h"
#include "engine/scene/SceneTree.h"

namespace game {

namespace L = battle_layers;

BattleField::BattleField(BattleEvents& events)
    : engine::Node("Field"), m_events(events), m_world(std::make_shared<engine::PhysicsWorld>()) {
    m_base = add<engine::Node>("Base");
    m_base->position = base_position;
    m_base->add_to_group("base");
    m_items = add<engine::Node>("ItemGroup");
    m_born = add<engine::Node>("RoleBorn");
    m_bullets = add<engine::Node>("BulletGroup");
    m_damage = add<DamageNumbers>();
    m_role_spawner = add<engine::Node>("RoleSpawner");
    m_role_spawner->position = role_spawner;
    m_enemy_spawner = add<engine::Node>("EnemySpawner");
    m_enemy_spawner->position = enemy_spawner;
    add_walls();
    engine::BodyId base = create_body(*m_base, {.kind = engine::BodyKind::Static, .position = base_position});
    m_world->add_shape(base, {.kind = engine::ShapeSpec::Kind::Box, .half_size = base_half_size, .category = L::base,
                              .mask = L::fighter | L::enemy});
}

void BattleField::add_walls() {
    const double t = 40;  // thickness, outside the play area
    const double mid_x = (play_left + play_right) / 2, mid_y = (play_top + play_bottom) / 2;
    const double span_x = play_right - play_left, span_y = play_bottom - play_top;
    struct Wall {
        engine::Vec2 centre, half;
    };
    // Inner faces lie on the play area's edges: the left wall is centred at x = 10 with half width
    // 20 and ends at 30. Spans are used as half lengths, so each wall is twice as long as its side
    // and the corners overlap.
    const Wall walls[] = {
        {{play_left - t / 2, mid_y}, {t / 2, span_y}},
        {{play_right + t / 2, mid_y}, {t / 2, span_y}},
        {{mid_x, play_top - t / 2}, {span_x, t / 2}},
        {{mid_x, play_bottom + t / 2}, {span_x, t / 2}},
    };
    for (const Wall& w : walls) {
        engine::BodyId b = m_world->create_body({.kind = engine::BodyKind::Static, .position = w.centre});
        m_world->add_shape(b, {.kind = engine::ShapeSpec::Kind::Box, .half_size = w.half, .category = L::wall,
                               .mask = L::fighter | L::enemy});
    }
}

engine::BodyId BattleField::create_body(engine::Node& node, engine::BodySpec spec) {
    // Tags start at 1 and are not reused, so a stale entry cannot come to mean another node. Walls
    // skip this call and so add no entry.
    spec.tag = m_next_tag++;
    m_owners[spec.tag] = engine::NodeRef(&node);
    return m_world->create_body(spec);
}

engine::Node* BattleField::node_of(engine::BodyId body) const {
    auto it = m_owners.find(m_world->tag(body));
    return it == m_owners.end() ? nullptr : it->second.get();
}

bool BattleField::is_outside(engine::Vec2 p) const {
    return p.x < -leave_margin || p.x > width + leave_margin || p.y < -leave_margin || p.y > height + leave_margin;
}

void BattleField::clear() {
    for (engine::Node* group : {m_items, m_bullets, m_born, static_cast<engine::Node*>(m_damage)})
        for (auto& c : group->children()) c->queue_free();
    // Freed nodes leave stale entries; drop them so repeated battles do not pile them up.
    std::erase_if(m_owners, [](const auto& entry) { return !entry.second; });
}

void BattleField::physics_process(double dt) {
    // A fight sped up takes longer steps: the world moves in steps no longer than the
    // tree's own, so nothing fast passes through what it should hit.
    const int steps = std::max(1, static_cast<int>(std::ceil(dt / engine::SceneTree::physics_step - 1e-9)));
    // A dt of 2.5 tree steps becomes 3 world steps of dt / 3. The 1e-9 keeps rounding in an exact
    // multiple from adding a step, and a dt of 0 still makes one.
    for (int i = 0; i < steps; ++i) m_world->step(dt / steps);
}

void BattleField::describe(nlohmann::json& out) const {
    Node::describe(out);
    out["bodies"] = m_world->body_count();
    out["contacts"] = m_world->contact_count();
}

}  // namespace game
