#pragma once
#include "battle/BattleParts.h"
#include "explore/ExploreParts.h"
#include "mining/MiningParts.h"
#include "shop/ShopParts.h"

namespace game {

class Mining;

// The parts of the hub that each subsystem's screens are handed: the common ones, and with
// them what each subsystem adds.
ScreenParts screen_parts(Mining& hub);
MiningParts mining_parts(Mining& hub);
ExploreParts explore_parts(Mining& hub);
ShopParts shop_parts(Mining& hub);
BattleParts battle_parts(Mining& hub);

}  // namespace game
