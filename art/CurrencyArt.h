#pragma once
#include "art/Canvas.h"
#include "art/UnitBox.h"
#include "engine/gfx/Atlas.h"

namespace game {

// Currency pictures, frame = currency id - 1: coin, gas, star dust, compass, five gene
// helices, three crates, score medal.
inline constexpr int currency_icon_count = 13;

void paint_currency(Canvas& cv, const UnitBox& b, int currency_index);
engine::Image currency_picture(int currency_index, int size);
// Adds "currency_icon" and "big_currency_icon".
void add_currency_strips(engine::Atlas& atlas);

// The pieces also used by animations and other icons.
void paint_coin(Canvas& cv, const UnitBox& b, double turn = 0.0);
void paint_star_dust(Canvas& cv, const UnitBox& b);
void paint_crate(Canvas& cv, const UnitBox& b, engine::Color colour, double lid_open = 0.0);
void paint_helix(Canvas& cv, const UnitBox& b, engine::Color colour);
void paint_compass(Canvas& cv, const UnitBox& b);

}  // namespace game
