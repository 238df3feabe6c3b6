#pragma once
#include <cstdint>

#include "art/ArtCounts.h"
#include "art/Canvas.h"
#include "art/UnitBox.h"
#include "engine/gfx/Atlas.h"

namespace game {

// A faceted gem or crystal cluster in the colour of its quality; `shape` picks the cut.
void paint_gem(Canvas& cv, const UnitBox& b, engine::Color colour, int shape);
engine::Color gem_colour(int quality, int texture);
engine::Image paint_ore(int texture, int quality, int size);
// Adds "ore" and "ore_mask".
void add_ore_strips(engine::Atlas& atlas, const ArtCounts& counts);

}  // namespace game
