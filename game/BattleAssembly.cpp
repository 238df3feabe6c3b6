#include "game/BattleAssembly.h"

#include "battle/BattleScreen.h"
#include "battle/BattleSettings.h"
#include "battle/StarMap.h"

namespace game {

std::shared_ptr<BattleFactories> make_battle_factories(Mining& hub, BattleEvents& events) {
    auto factories = std::make_shared<BattleFactories>();
    std::weak_ptr<BattleFactories> weak = factories;
    factories->star_map = [&hub, weak]() -> std::unique_ptr<engine::Node> {
        auto f = weak.lock();
        if (!f) return nullptr;
        return std::make_unique<StarMap>(hub, f->battle_screen);
    };
    factories->battle_screen = [&hub, &events, weak]() -> std::unique_ptr<engine::Node> {
        auto f = weak.lock();
        if (!f) return nullptr;
        return std::make_unique<BattleScreen>(hub, events, f->star_map, f->squad_setup);
    };
    factories->squad_setup = [&hub, &events]() -> std::unique_ptr<engine::Node> {
        return std::make_unique<BattleSettings>(hub, events);
    };
    return factories;
}

}  // namespace game
