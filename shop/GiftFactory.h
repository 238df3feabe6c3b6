#pragma once
#include <memory>

#include "engine/scene/Node.h"
#include "shop/ShopParts.h"

namespace game {

// Makes the box screen, for the main menu's factory.
std::unique_ptr<engine::Node> make_gift_screen(const ShopParts& parts);

}  // namespace game
