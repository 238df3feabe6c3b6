#pragma once
#include "art/ArtCounts.h"
#include "art/Canvas.h"
#include "art/UnitBox.h"
#include "engine/gfx/Atlas.h"

namespace game {

// A small drilling rig; `variant` changes tower, tanks and lights, `quality` the accent and
// the ore glowing under the bit. `drill_phase` 0..1 turns the bit (for animations).
void paint_rig(Canvas& cv, const UnitBox& b, int variant, int quality, double drill_phase = 0.0);
engine::Image paint_mine(int texture, int quality, int size);
// Adds "unlock_mine" (built) and "lock_mine" (greyed, with a padlock).
void add_mine_strips(engine::Atlas& atlas, const ArtCounts& counts);

}  // namespace game
