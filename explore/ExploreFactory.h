#pragma once
#include <functional>
#include <memory>

#include "engine/scene/Node.h"

namespace game {

class Mining;

// Makes the exploration screen. `add_planet_view` adds the view of a planet just taken to
// the main scene (false when it could not); the screen then announces the planet to it.
// `planet_output` gives a held planet's live star coins per second, which a replacement
// warning shows.
std::unique_ptr<engine::Node> make_explore_screen(Mining& hub, std::function<bool()> add_planet_view,
                                                  std::function<double(int)> planet_output = {});

}  // namespace game
