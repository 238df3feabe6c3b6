#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "battle/DamageNumbers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeRef.h"

namespace game {

struct BattleEvents;

// The ground of a battle, in field coordinates (750 wide, y down): the physics world with
// its walls and the enemy base's body, and the groups that hold what fights on it:
// `ItemGroup` (fighters and enemies), `BulletGroup`, `DamageNumbers`, `RoleBorn` (hatching animations),
// `Base`, `RoleSpawner` and `EnemySpawner`. The world steps at the start of every physics
// step, so what the actors steer in one step moves in the next. What fights on it talks
// through the battle's events it carries.
class BattleField : public engine::Node {
public:
    static constexpr double width = 750;
    static constexpr double height = 1140;
    static constexpr engine::Vec2 base_position{375, 200};
    static constexpr engine::Vec2 base_half_size{150, 70};
    static constexpr engine::Vec2 role_spawner{375, 960};
    static constexpr engine::Vec2 enemy_spawner{375, 420};
    // Where fighters and enemies may stand: clear of the screen's sides, of the top bar and
    // the retreat button above, and of the squad panel below, in the fight's camera view.
    static constexpr double play_left = 30, play_right = 720, play_top = 170, play_bottom = 1030;
    // Projectiles beyond this margin outside the field, on any side, are gone.
    static constexpr double leave_margin = 20;

    explicit BattleField(BattleEvents& events);
    const char* type_name() const override { return "BattleField"; }

    BattleEvents& events() { return m_events; }
    engine::PhysicsWorld& world() { return *m_world; }
    // Actors hold the world too, so their bodies can go with them whatever the order.
    std::shared_ptr<engine::PhysicsWorld> shared_world() { return m_world; }

    // A body that stands for `node` in contact reports.
    engine::BodyId create_body(engine::Node& node, engine::BodySpec spec);
    // The node a body stands for, null once either is gone.
    engine::Node* node_of(engine::BodyId body) const;

    engine::Node& items() { return *m_items; }
    engine::Node& bullets() { return *m_bullets; }
    DamageNumbers& damage_numbers() { return *m_damage; }
    engine::Node& born() { return *m_born; }
    engine::Node& base() { return *m_base; }
    engine::Node& role_spawner_node() { return *m_role_spawner; }
    engine::Node& enemy_spawner_node() { return *m_enemy_spawner; }
    bool is_outside(engine::Vec2 p) const;

    // Removes every fighter, enemy, projectile and hatching animation, living or dead.
    void clear();

    void physics_process(double dt) override;
    void describe(nlohmann::json& out) const override;

private:
    void add_walls();

    BattleEvents& m_events;
    std::shared_ptr<engine::PhysicsWorld> m_world;
    std::unordered_map<std::uint64_t, engine::NodeRef> m_owners;
    std::uint64_t m_next_tag = 1;
    engine::Node* m_items = nullptr;
    DamageNumbers* m_damage = nullptr;
    engine::Node* m_bullets = nullptr;
    engine::Node* m_born = nullptr;
    engine::Node* m_base = nullptr;
    engine::Node* m_role_spawner = nullptr;
    engine::Node* m_enemy_spawner = nullptr;
};

}  // namespace game
