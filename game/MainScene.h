#pragma once
#include <memory>

#include "engine/ui/Control.h"

namespace game {

class Mining;

// Builds the home screen: the fixed panels, one planet view per held planet in falling
// unlock order, the main menu last; then announces the mining view, binds the click sound
// and starts the mining music.
std::unique_ptr<engine::Node> make_main_scene(Mining& hub);

// The planet views of a main scene, in child order (the last is on show).
std::vector<engine::Node*> planet_views(engine::Node& main_scene);

}  // namespace game
