/*
 * Puts a bare battle field into the booted main scene and gives tests builders for unit records,
 * enemy records and live actors. SetUp has to run first, because the actors are added under the
 * field it creates. unit and foe only fill in data; fighter and enemy make an actor from it and
 * start it with begin.
 */
#pragma once
#include <string>

#include "battle/BattleEvents.h"
#include "battle/BattleField.h"
#include "battle/Enemy.h"
#include "battle/Fighter.h"
#include "battle/Projectile.h"
#include "core/Mining.h"
#include "core/records/Enemy.h"
#include "core/records/Role.h"
#include "game/HubParts.h"
#include "support/GameFixture.h"

namespace game::testing {

// A bare battle field in the running game, with actors made to measure: no battle screen,
// so the tests raise the screen's events (born_play_end, end_battle) themselves.
class FieldFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        boot_to_main_scene();
        field = game->main_scene()->add<BattleField>(battle_events());
    }

    Mining& hub() { return game->hub(); }
    BattleEvents& battle_events() { return game->battle_events(); }

    static Role unit(int type, double health = 100, double power = 10, double reach = 1) {
        Role r;
        r.role_type = type;
        r.role_health = health;
        r.role_attack_num = power;
        r.move_speed = 2;
        r.attack_interval_time = 1;
        r.attack_distance = reach;
        r.walk_anima = "role1_walk";
        r.hit_anima = "role1_hit";
        r.death_anima = "role1_death";
        return r;
    }
    static Enemy foe(int type, double health = 100, double power = 5, double speed = 1) {
        Enemy e;
        e.enemy_type = type;
        e.enemy_health = health;
        e.enemy_attack_num = power;
        e.move_speed = speed;
        e.attack_interval_time = 1;
        e.attack_distance = 1;
        e.idle_anima = "enemy1_idle";
        e.walk_anima = "enemy1_walk";
        e.hit_anima = "enemy1_hit";
        e.death_anima = "enemy1_death";
        return e;
    }

    // A fighter past its hatching, walking.
    Fighter* fighter(engine::Vec2 at, const Role& r = unit(0), bool hatched = true) {
        auto* f = field->items().add<Fighter>(battle_parts(hub()), *field, "Fighter" + std::to_string(++m_count), 0, r);
        f->begin(at);
        // The event carries this fighter's own name, so others still hatching stay as they are.
        // With hatched false the fighter starts hidden and a hit does not hurt it.
        if (hatched) battle_events().born_play_end.emit(f->name());
        return f;
    }
    EnemyActor* enemy(engine::Vec2 at, const Enemy& e = foe(0)) {
        auto* a =
            field->items().add<EnemyActor>(battle_parts(hub()), *field, "Enemy" + std::to_string(++m_count), 0, e);
        a->begin(at);
        return a;
    }
    // Raises the event rather than lowering health directly, so the actor's own rules decide the
    // damage, such as whole-number enemy health.
    void hit(Actor* a, double power) { battle_events().hit.emit(engine::NodeRef(a), power); }

    BattleField* field = nullptr;

private:
    // Counts fighters and enemies together, so no two actors built in a test share a name;
    // born_play_end picks its fighter by name.
    int m_count = 0;
};

}  // namespace game::testing
