#include "explore/ExploreFactory.h"

#include "explore/ExploreScreen.h"

namespace game {

std::unique_ptr<engine::Node> make_explore_screen(Mining& hub, std::function<std::unique_ptr<engine::Node>()> make_planet_view) {
    return std::make_unique<ExploreScreen>(hub, std::move(make_planet_view));
}

}  // namespace game
