#pragma once
#include <cstdint>

#include "engine/gfx/Atlas.h"

namespace game {

// The short animations, one strip each, in the atlas `effects`:
// "unlocking1".."unlocking4" (a mine build: rig rises, works, flashes, settles),
// "explore_planet", "explore_thing", "box1".."box3", "go_battle", "down_battle",
// "hatch", "burst", "hit", "ore_burst", "coin", "star_dust", "carrier_walk" (facing down),
// "insect_hit", "hint", "bullet_role", "bullet_enemy", "enemy_base", "level_up",
// "unlock", "door", "select_tip", "glow_rays", "harvest", "buff_done", "card_open", "ready".
void add_effect_strips(engine::Atlas& atlas, std::uint64_t seed);

}  // namespace game
