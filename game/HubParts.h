#pragma once
#include "battle/BattleParts.h"
#include "explore/ExploreParts.h"
#include "mining/MiningParts.h"
#include "shop/ShopParts.h"

namespace game {

class Mining;

// The parts of the hub that each subsystem's screens are handed.
MiningParts mining_parts(Mining& hub);
ExploreParts explore_parts(Mining& hub);
ShopParts shop_parts(Mining& hub);
BattleParts battle_parts(Mining& hub);

}  // namespace game
