#pragma once
#include <vector>

#include "core/records/Intensify.h"
#include "core/records/Ore.h"
#include "core/records/Planet.h"
#include "core/records/PlayerRecord.h"

namespace game {

// Whether the collection book holds a found planet or ore whose one-time reward waits.
bool book_reward_waiting(const std::vector<Planet>& planets, const std::vector<Ore>& ores);
// Whether a buff the buff screen lists, below its top level, is within what the player holds.
bool buff_for_sale(const std::vector<Intensify>& buffs, const PlayerRecord& player);

}  // namespace game
