#pragma once
#include <string>
#include <vector>

#include "core/records/Ore.h"
#include "core/records/PlayerRecord.h"
#include "core/records/Role.h"

namespace game {

// What the defeat card suggests for the next attack, the first that applies: evolve a
// deployed unit the player can pay for, unlock a unit that is ready, fill the squad's empty
// places, gather the fragments a deployed unit's next evolution needs, else find stronger units.
std::string defeat_advice(const std::vector<Role>& roles, const std::vector<Ore>& ores, const PlayerRecord& player);

}  // namespace game
