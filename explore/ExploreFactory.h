#pragma once
#include <functional>
#include <memory>

#include "engine/scene/Node.h"

namespace game {

class Mining;

// Makes the exploration screen. `make_planet_view` makes the view of a planet just taken;
// the screen adds it to the main scene and announces the planet to it. `planet_output` gives
// a held planet's live star coins per second, which a replacement warning shows.
std::unique_ptr<engine::Node> make_explore_screen(Mining& hub, std::function<std::unique_ptr<engine::Node>()> make_planet_view,
                                                  std::function<double(int)> planet_output = {});

}  // namespace game
