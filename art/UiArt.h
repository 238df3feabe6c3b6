#pragma once
#include "engine/gfx/Atlas.h"

namespace game {

// Panel and button skins: "panel", "panel_small", "button_cyan", "button_gold",
// "button_grey", "button_red", "bar_back", "bar_fill", "bar_fill_gold", "slot_frame",
// "close", "tab", "backdrop". Corners are round, so stretch them only along their middle.
void add_ui_strips(engine::Atlas& atlas);

}  // namespace game
