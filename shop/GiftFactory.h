#pragma once
#include <memory>

#include "engine/scene/Node.h"

namespace game {

class Mining;

// Makes the box screen, for the main menu's factory.
std::unique_ptr<engine::Node> make_gift_screen(Mining& hub);

}  // namespace game
