#include "shop/GiftFactory.h"

#include "shop/GiftScreen.h"

namespace game {

std::unique_ptr<engine::Node> make_gift_screen(Mining& hub) { return std::make_unique<GiftScreen>(hub); }

}  // namespace game
