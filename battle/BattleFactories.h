#pragma once
#include <functional>
#include <memory>

#include "engine/scene/Node.h"

namespace game {

// How the campaign screens create each other without knowing each other: the composition
// root fills these in. The star map opens the battle screen, the battle screen returns to
// the star map and opens the squad setup over itself. An empty one means "not in this build".
struct BattleFactories {
    std::function<std::unique_ptr<engine::Node>()> star_map;
    std::function<std::unique_ptr<engine::Node>()> battle_screen;
    std::function<std::unique_ptr<engine::Node>()> squad_setup;
};

}  // namespace game
