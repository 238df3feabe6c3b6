#pragma once
#include "core/records/Enemy.h"
#include "core/records/Role.h"

namespace game {

// Each evolution level adds one bonus of x1.5, and they add up: health from level 1,
// attack power from 2, move speed from 3, attack rate from 4 and the egg count from 5.
constexpr double evolution_bonus = 1.5;
enum class Evolution { Health = 1, Attack = 2, Speed = 3, AttackRate = 4, Eggs = 5 };
inline bool has_bonus(int level, Evolution e) { return level >= static_cast<int>(e); }

// A unit's eggs for one battle: the whole part of output_limit x 1.5 at level 5.
int unit_eggs(const Role& role);

// What one fighter or enemy fights with, in pixels and seconds.
struct FightValues {
    double health = 1;
    double power = 0;
    double speed = 0;        // pixels per second
    double pause = 1;        // seconds after each attack
    double reach = 1;
    int type = 0;            // 0 melee, 1 ranged
};

constexpr double speed_step_pixels = 50;

FightValues fighter_values(const Role& role);
// Enemies fight in whole numbers: health, power and speed are cut towards zero.
FightValues enemy_values(const Enemy& enemy);

}  // namespace game
