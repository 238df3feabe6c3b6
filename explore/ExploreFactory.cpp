/*
 * Creates the ExploreScreen and returns it as an engine::Node, so callers can hold the screen
 * without including its class; both callbacks are moved in.
 */
#include "explore/ExploreFactory.h"

#include "explore/ExploreScreen.h"

namespace game {

std::unique_ptr<engine::Node> make_explore_screen(const ExploreParts& parts,
                                                  std::function<bool(const Planet&)> add_planet_view,
                                                  std::function<double(int)> planet_output) {
    return std::make_unique<ExploreScreen>(parts, std::move(add_planet_view), std::move(planet_output));
}

}  // namespace game
