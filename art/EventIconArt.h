#pragma once
#include "engine/gfx/Atlas.h"

namespace game {

// Exploration event pictures on round badges, one of its own per event of the default
// table (frame = the event's `adventure_icon`): a wreck, a meteor shower, a spore cloud, a
// trader's crate, a beacon... More frames repeat the set with a different badge colour.
engine::Image paint_event_icon(int index, int size);
void add_event_strip(engine::Atlas& atlas, int count);

}  // namespace game
