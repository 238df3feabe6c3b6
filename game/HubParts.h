#pragma once
#include "explore/ExploreParts.h"
#include "mining/MiningParts.h"

namespace game {

class Mining;

// The parts of the hub that each subsystem's screens are handed.
MiningParts mining_parts(Mining& hub);
ExploreParts explore_parts(Mining& hub);

}  // namespace game
