#pragma once
#include <cstdint>

#include "art/ArtCounts.h"
#include "engine/gfx/Atlas.h"
#include "engine/gfx/Image.h"

namespace game {

// A shaded planet sphere; the look (gas bands, craters, oceans and clouds, ice, lava,
// toxic swirls, rings) follows from the texture number and seed, the tint from the grade.
engine::Image paint_planet(int texture, int grade, int size, std::uint64_t seed);
// Adds "planet", "planet_mask", "little_planet" and "planet_level".
void add_planet_strips(engine::Atlas& atlas, const ArtCounts& counts, std::uint64_t seed);
// Grade badge: frames 0..5 grades 1..6, frame 6 the unknown grade.
engine::Image paint_planet_level(int frame, int size);

}  // namespace game
