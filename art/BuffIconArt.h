#pragma once
#include "engine/gfx/Atlas.h"

namespace game {

// Buff card pictures, one per buff kind in type order (ore value, explore limit, explore
// period, planet chance, offline cap, one-click collect, planet limit, event rewards,
// upgrade cost, build time, quality ore value, grade ore value, double and triple drops,
// quality and grade production speed). More frames repeat the set in another colour.
engine::Image paint_buff_icon(int index, int size);
void add_buff_strip(engine::Atlas& atlas, int count);

}  // namespace game
