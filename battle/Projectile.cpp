/*
 * Flies a shot through the physics world and reports what it strikes. The constructor fixes
 * heading and power, begin makes the body and its sensor, and physics_process copies the body's
 * position to the sprite. Touching an opponent or leaving the field ends the shot through vanish,
 * and m_spent then keeps both paths from running again.
 */
#include "battle/Projectile.h"

#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "art/ArtSet.h"
#include "battle/BattleEvents.h"
#include "battle/BattleField.h"
#include "battle/BattleLayers.h"
#include "core/HubEvents.h"

namespace game {

namespace L = battle_layers;

// A direction of zero length cannot be normalized, so it becomes straight up for type 0 and
// straight down otherwise.
Projectile::Projectile(const BattleParts& parts, BattleField& field, int type, engine::Vec2 direction, double power)
    : engine::Sprite("Bullet"),
      m_parts(parts),
      m_field(field),
      m_world(field.shared_world()),
      m_type(type),
      m_direction(direction.length() > 0 ? direction.normalized() : engine::Vec2{0, type == 0 ? -1.0 : 1.0}),
      m_power(std::trunc(power)) {
    set_frame(parts.art.battle_frames, type == 0 ? "role_bullet" : "enemy_bullet", 0);
    // The picture points up at rotation 0.
    rotation = std::atan2(m_direction.x, -m_direction.y) * 180 / std::numbers::pi;
}

// The shot shares ownership of the world, so the world still exists here even if the field has let
// go of it.
Projectile::~Projectile() { m_world->destroy_body(m_body); }

void Projectile::begin(engine::Vec2 at) {
    position = at;
    m_body = m_field.create_body(*this, {.position = at});
    const std::uint16_t targets = m_type == 0 ? L::fighter_targets : L::enemy_targets;
    engine::ShapeId sense =
        m_world->add_shape(m_body, {.radius = radius, .category = L::projectile, .mask = targets, .sensor = true});
    m_world->on_sensor(sense, [this](engine::ShapeId, engine::BodyId other, bool entered) {
        if (entered) on_touch(other);
    });
    m_world->set_velocity(m_body, m_direction * speed);
}

void Projectile::on_touch(engine::BodyId other) {
    if (m_spent) return;
    engine::Node* body = m_field.node_of(other);
    if (!body) return;
    const bool opponent = m_type == 0 ? (body->is_in_group("enemy") || body->is_in_group("base")) : body->is_in_group("role");
    if (!opponent) return;
    // Marked spent before the hit goes out, so nothing a listener does can make this shot strike
    // twice.
    vanish();
    m_field.events().hit.emit(engine::NodeRef(body), m_power);
}

void Projectile::vanish() {
    m_spent = true;
    m_world->destroy_body(m_body);
    queue_free();
}

void Projectile::physics_process(double) {
    if (m_spent) return;
    // Set again each step, so a change to the public speed takes effect in flight.
    m_world->set_velocity(m_body, m_direction * speed);
    position = m_world->position(m_body);
    if (m_field.is_outside(position)) vanish();
}

void Projectile::describe(nlohmann::json& out) const {
    Sprite::describe(out);
    out["bullet_type"] = m_type;
    out["power"] = m_power;
}

}  // namespace game
