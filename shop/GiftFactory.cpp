/*
 * Creates the box screen, handing it out as a plain node.
 */
#include "shop/GiftFactory.h"

#include "shop/GiftScreen.h"

namespace game {

std::unique_ptr<engine::Node> make_gift_screen(const ShopParts& parts) { return std::make_unique<GiftScreen>(parts); }

}  // namespace game
