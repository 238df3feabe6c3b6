/*
 * Turns Role and Enemy records into the numbers units fight with. Both read attack_interval_time
 * as attacks per second and invert it; fighters also gain level bonuses, while enemies get none.
 */
#include "battle/UnitStats.h"

#include <cmath>

namespace game {

namespace {
// A rate of 0 or less would make the pause endless; such a unit attacks once a second.
double pause_of(double rate) { return rate > 0 ? 1 / rate : 1; }
}  // namespace

int unit_eggs(const Role& role) {
    // Rounds down after the bonus: a limit of 7 gives 10.5, so 10 eggs. A negative limit gives 0.
    const double eggs = has_bonus(role.level, Evolution::Eggs) ? role.output_limit * evolution_bonus : role.output_limit;
    return std::max(0, static_cast<int>(std::floor(eggs)));
}

FightValues fighter_values(const Role& role) {
    FightValues v;
    const int level = role.level;
    v.health = role.role_health * (has_bonus(level, Evolution::Health) ? evolution_bonus : 1);
    v.power = role.role_attack_num * (has_bonus(level, Evolution::Attack) ? evolution_bonus : 1);
    v.speed = speed_step_pixels * role.move_speed * (has_bonus(level, Evolution::Speed) ? evolution_bonus : 1);
    // A faster rate means a shorter pause, so this bonus divides: rate 2 pauses 0.5 s, or 0.33 s
    // from level 4.
    v.pause = pause_of(role.attack_interval_time) / (has_bonus(level, Evolution::AttackRate) ? evolution_bonus : 1);
    v.reach = role.attack_distance;
    v.type = role.role_type;
    return v;
}

FightValues enemy_values(const Enemy& enemy) {
    FightValues v;
    v.health = std::trunc(enemy.enemy_health);
    v.power = std::trunc(enemy.enemy_attack_num);
    // Cut after scaling, so 1.25 steps give 62, not 50.
    v.speed = std::trunc(speed_step_pixels * enemy.move_speed);
    v.pause = pause_of(enemy.attack_interval_time);
    v.reach = enemy.attack_distance;
    v.type = enemy.enemy_type;
    return v;
}

}  // namespace game
