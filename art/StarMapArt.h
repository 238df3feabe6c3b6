#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/gfx/Atlas.h"
#include "engine/gfx/Geometry.h"
#include "engine/gfx/Image.h"

namespace game {

// A sign page of the star map, in design units.
inline constexpr double sign_page_width = 750, sign_page_height = 700;

// Centres of a page's `count` battle stars, left to right along the page's own curve.
// The layout puts the battle buttons here and the art draws the constellation through them.
std::vector<engine::Vec2> sign_star_points(int page, int count);

// "star_map_bg" (square, turning), "star_guide" (the sign wheel, turning) and
// "sign_page0".."sign_page11" (each page's nebula and constellation figure).
void add_star_map_backgrounds(engine::Atlas& out, std::uint64_t seed);
// "sign_star": frames 0 open, 1 current (pressed), 2 won or locked (disabled);
// "float_mark": the bobbing marker over the current battle; "switch_arrow": left, right,
// then the same two held down.
void add_star_map_strips(engine::Atlas& atlas);

}  // namespace game
