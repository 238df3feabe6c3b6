#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/Control.h"
#include "growth/NewGuide.h"

namespace game {

class Mining;
class MainMenu;
struct BattleEvents;
struct Planet;

// Builds the home screen: the fixed panels, one planet view per held planet in falling
// unlock order, the main menu last; then announces the mining view, binds the click sound
// and starts the mining music.
std::unique_ptr<engine::Node> make_main_scene(Mining& hub, BattleEvents& battle_events);

// How a planet just held gets its view: announced by `get_planet_index`, then added after
// the views already there, so it is the one on show, and under the menu. False when the
// scene is gone.
std::function<bool(const Planet&)> planet_view_adder(engine::Node& main_scene, Mining& hub);

// The places the guide's lessons point at: the menu's buttons, and the first built mine of
// the planet view on show in `main_scene`.
NewGuide::TargetLocator guide_targets(MainMenu& menu, engine::Node& main_scene);

// The planet views of a main scene, in child order (the last is on show).
std::vector<engine::Node*> planet_views(engine::Node& main_scene);

}  // namespace game
