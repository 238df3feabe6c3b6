#pragma once
#include <set>
#include <vector>

#include "core/records/MineKind.h"
#include "core/records/Ore.h"
#include "core/records/Planet.h"
#include "core/records/Role.h"
#include "tools/simulate/MineChoices.h"

namespace game::sim {

// A unit stays hidden until every ore it names is found, and an ore is found only by building
// its mine: these say which planets to hold and which slots to build for a waiting unit.

// Ores a hidden unit still lacks.
std::set<int> ores_units_wait_on(const std::vector<Role>& roles, const std::vector<Ore>& ores);
// The ore the planet's slot mines; 0 for a slot or kind not in the tables.
int ore_of_slot(const Planet& planet, int slot, const std::vector<MineKind>& kinds);
// Whether a slot from `from_slot` on mines one of `ores`.
bool offers_ore(const Planet& planet, const std::vector<MineKind>& kinds, const std::set<int>& ores, int from_slot = 0);
// Of `wanted`, the ores no held planet has a slot for.
std::set<int> ores_not_held(const std::vector<Planet>& planets, const std::vector<MineKind>& kinds, std::set<int> wanted);
// Whether the choice unlocks a slot on the way to one of `ores` (slots unlock in order).
bool leads_to_ore(const MineChoice& c, const std::vector<Planet>& planets, const std::vector<MineKind>& kinds,
                  const std::set<int>& ores);

}  // namespace game::sim
