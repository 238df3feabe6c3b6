#pragma once
#include <cstdint>

#include "art/ArtCounts.h"
#include "art/InsectArt.h"
#include "engine/gfx/Atlas.h"

namespace game {

inline constexpr int walk_frames = 6, hit_frames = 4, death_frames = 4, idle_frames = 4;

// Our swarm in greens, teals and violets; enemies in reds and blacks with spikes.
InsectLook unit_look(const ActorArt& unit, int index);
InsectLook enemy_look(const ActorArt& enemy, int index);
// Adds the card frames, type and lock icons and every actor's strips. Fighters face up,
// enemies face down, as the battle field expects at rotation 0.
void add_battle_strips(engine::Atlas& atlas, const ArtCounts& counts);
// Adds "gift_quality" card backgrounds, frame = prize quality (0..count-1).
void add_gift_strips(engine::Atlas& atlas, int count);

}  // namespace game
