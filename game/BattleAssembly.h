#pragma once
#include <memory>

#include "battle/BattleFactories.h"

namespace game {

class Mining;
struct BattleEvents;

// The campaign screens' factories, each able to make the others. The factories hold one
// another weakly, so the owner of the returned pointer keeps them all alive.
std::shared_ptr<BattleFactories> make_battle_factories(Mining& hub, BattleEvents& events);

}  // namespace game
