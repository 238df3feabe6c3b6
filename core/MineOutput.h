#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/records/LoadMine.h"
#include "core/records/MineKind.h"
#include "core/records/Ore.h"
#include "core/records/Planet.h"

namespace game {

class Tables;

// Value of one ore: base value x value factor x ore_value_per_level^(level - 1), the rise of
// config/growth.json (1.08).
double mine_ore_value(double base_value, double value_factor, int level);
// Seconds between two ores of `kind` at `level`, times the buffs' `interval_factor`; 0 for
// a level outside 1..MineKind::top_level.
double mine_interval(const MineKind& kind, int level, double interval_factor = 1);
// A mine's output rate, ore value per second: nothing when the interval is not positive.
std::optional<double> mine_output_rate(double ore_value, double interval);

// Star coins per second of the built mines on held planets at their levels, before buffs.
// Event rewards in star coins are measured in it, so they keep pace with the player.
double base_output_per_second(const std::vector<Planet>& planets, const std::vector<MineKind>& kinds,
                              const std::vector<Ore>& ores, const std::vector<LoadMine>& built);
double base_output_per_second(Tables& tables);

}  // namespace game
