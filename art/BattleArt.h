#pragma once
#include <cstdint>
#include <string>

#include "art/ArtCounts.h"
#include "art/InsectArt.h"
#include "art/MachineArt.h"
#include "engine/gfx/Atlas.h"

namespace game {

inline constexpr int walk_frames = 6, hit_frames = 4, death_frames = 4, idle_frames = 4;

// Our swarm: one body plan per unit of the table (ant, beetle, mantis, moth, wasp...), its
// grade in size, plating and ornament as well as colour. The defenders are machines, one
// frame and weapon per kind, in hostile reds and gunmetal.
InsectLook unit_look(const ActorArt& unit, int index);
MachineLook enemy_look(const ActorArt& enemy, int index);
// The unit's roster picture: frame 0 the unit, frame 1 its outline behind the door.
std::string portrait_strip(const std::string& walk);
// Adds the card frames, type and lock icons and every actor's strips. Fighters face up,
// enemies face down, as the battle field expects at rotation 0.
void add_battle_strips(engine::Atlas& atlas, const ArtCounts& counts);
// Adds "gift_quality" card backgrounds, frame = prize quality (0..count-1).
void add_gift_strips(engine::Atlas& atlas, int count);

}  // namespace game
