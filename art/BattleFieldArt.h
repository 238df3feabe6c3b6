#pragma once
#include "engine/gfx/Atlas.h"

namespace game {

// The battle field's own pictures in `battle_frames`: the enemy hive "battle_base", the
// hatching egg "role_born" (it cracks open), the two projectiles "role_bullet" and
// "enemy_bullet" (both pointing up), and the bouncing hint arrow "select_tip".
void add_battle_field_strips(engine::Atlas& atlas);

inline constexpr int role_born_frames = 8;

}  // namespace game
