#pragma once
#include <memory>

#include "battle/BattleParts.h"
#include "engine/gfx/Sprite.h"
#include "engine/physics/PhysicsWorld.h"

namespace game {

class BattleField;

// A shot in flight. Its own shape collides with nothing; it senses only its targets'
// layers (a fighter's shot enemies and the base, an enemy's shot fighters), strikes the
// first opponent it touches and is gone. It flies straight, and is gone too once it has
// left the field on any side.
class Projectile : public engine::Sprite {
public:
    static constexpr double default_speed = 500;
    static constexpr double radius = 9;

    // `type` 0 from a fighter, 1 from an enemy; `power` is cut to a whole number.
    Projectile(const BattleParts& parts, BattleField& field, int type, engine::Vec2 direction, double power);
    ~Projectile() override;
    const char* type_name() const override { return "Projectile"; }

    void begin(engine::Vec2 at);
    int type() const { return m_type; }
    double power() const { return m_power; }
    engine::Vec2 direction() const { return m_direction; }
    double speed = default_speed;

    void physics_process(double dt) override;
    void describe(nlohmann::json& out) const override;

private:
    void on_touch(engine::BodyId other);
    void vanish();

    BattleParts m_parts;
    BattleField& m_field;
    std::shared_ptr<engine::PhysicsWorld> m_world;
    int m_type;
    engine::Vec2 m_direction;
    double m_power;
    engine::BodyId m_body;
    bool m_spent = false;
};

}  // namespace game
