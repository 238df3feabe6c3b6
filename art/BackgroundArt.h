#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/gfx/Atlas.h"
#include "engine/gfx/Image.h"

namespace game {

// Half of the 750 x 1334 design size; the renderer scales backgrounds up.
inline constexpr int background_width = 375, background_height = 667;

// Only the top `sky` fraction of rows is painted (the rest stays clear for a ground).
engine::Image paint_star_field(int w, int h, std::uint64_t seed, double nebula, double sky = 1.0);
// A planet's surface: starry sky above a curved horizon, cratered ground below.
engine::Image paint_surface(int index, std::uint64_t seed);
// One-frame strips "main", "galaxy" (square, for the turning exploration field), "battle"
// and one per name, each painted on first use.
void add_backgrounds(engine::Atlas& out, const std::vector<std::string>& names, std::uint64_t seed);

}  // namespace game
