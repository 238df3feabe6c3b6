#pragma once
#include <string>
#include "core/records/Planet.h"

namespace game {

class Mining;
struct Planet;

// The ore line after the insight video: each mine kind of `bind_mine` once, in order of
// first appearance, its name in the quality colour of its ore, each followed by a blank.
std::string revealed_ore_line(Mining& hub, const Planet& planet);

}  // namespace game
