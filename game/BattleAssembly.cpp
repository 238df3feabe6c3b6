/*
 * Builds the three campaign screens on demand from the hub's parts. Star map and battle screen
 * receive other factories from the same set, so their lambdas look the set up at call time and
 * return null once it is gone.
 */
#include "game/BattleAssembly.h"

#include "battle/BattleScreen.h"
#include "battle/BattleSettings.h"
#include "battle/StarMap.h"
#include "game/HubParts.h"

namespace game {

std::shared_ptr<BattleFactories> make_battle_factories(Mining& hub, BattleEvents& events) {
    auto factories = std::make_shared<BattleFactories>();
    // A shared_ptr captured here would make the set own itself and never be freed.
    std::weak_ptr<BattleFactories> weak = factories;
    factories->star_map = [&hub, weak]() -> std::unique_ptr<engine::Node> {
        auto f = weak.lock();
        if (!f) return nullptr;
        return std::make_unique<StarMap>(battle_parts(hub), f->battle_screen);
    };
    factories->battle_screen = [&hub, &events, weak]() -> std::unique_ptr<engine::Node> {
        auto f = weak.lock();
        if (!f) return nullptr;
        return std::make_unique<BattleScreen>(battle_parts(hub), events, f->star_map, f->squad_setup);
    };
    factories->squad_setup = [&hub, &events]() -> std::unique_ptr<engine::Node> {
        return std::make_unique<BattleSettings>(battle_parts(hub), events);
    };
    return factories;
}

}  // namespace game
