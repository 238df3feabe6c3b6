#pragma once
#include <functional>
#include <memory>

#include "engine/scene/Node.h"

namespace game {

class Mining;

// Makes the exploration screen. `make_planet_view` makes the view of a planet just taken;
// the screen adds it to the main scene and announces the planet to it.
std::unique_ptr<engine::Node> make_explore_screen(Mining& hub, std::function<std::unique_ptr<engine::Node>()> make_planet_view);

}  // namespace game
