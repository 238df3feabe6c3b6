#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "art/PlanetLooks.h"
#include "engine/gfx/Atlas.h"
#include "engine/gfx/Image.h"

namespace game {

// Half of the 750 x 1334 design size; the renderer scales backgrounds up.
inline constexpr int background_width = 375, background_height = 667;

// Only the top `sky` fraction of rows is painted (the rest stays clear for a ground).
engine::Image paint_star_field(int w, int h, std::uint64_t seed, double nebula, double sky = 1.0);
// A square field for a picture that turns about its middle: the same tone in every
// direction. Sized by the screen so the turning square always covers it.
engine::Image paint_turning_field(int side, std::uint64_t seed, double nebula);
// A planet's surface: starry sky above a curved horizon, its ground below in the planet's
// colours with what lies on it (craters, pools, cracks, dunes, a chasm).
engine::Image paint_surface(const PlanetLook& look, int index, std::uint64_t seed);
// One-frame strips "main", "galaxy" (square, for the turning exploration field), "battle"
// and one per name, each painted on first use; names[i] is the ground of planet texture
// looks[i] (of i where the list is short).
void add_backgrounds(engine::Atlas& out, const std::vector<std::string>& names, const std::vector<int>& looks, std::uint64_t seed);

}  // namespace game
