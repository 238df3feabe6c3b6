#pragma once
#include "engine/gfx/Atlas.h"

namespace game {

// Icons of the shop and the settings into the ui atlas: "item_time" (a free offer),
// "item_gg" (an offer for a video), "item_coin_2" (an offer for gas), "speaker", and the box
// screen's "arrow_left" and "arrow_right".
void add_shop_icons(engine::Atlas& ui);

// Animations of the box screen into the effects atlas: "card_open" (a prize card's reveal)
// and "score_light" (the rays behind a bonus that can be claimed).
void add_box_effects(engine::Atlas& effects);

}  // namespace game
