#pragma once
#include <functional>
#include <memory>

#include "engine/scene/Node.h"
#include "explore/ExploreParts.h"

namespace game {

struct Planet;

// Makes the exploration screen. `add_planet_view` announces a planet just taken and adds its
// view to the main scene (false when it could not). `planet_output` gives a held planet's
// live star coins per second, which a replacement warning shows.
std::unique_ptr<engine::Node> make_explore_screen(const ExploreParts& parts,
                                                  std::function<bool(const Planet&)> add_planet_view,
                                                  std::function<double(int)> planet_output = {});

}  // namespace game
