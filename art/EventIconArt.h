#pragma once
#include "engine/gfx/Atlas.h"

namespace game {

// Exploration event pictures on round badges: wreck, meteor, signal, storm, trader, black
// hole, beacon, crystals, ruins, comet, wormhole, egg. More frames repeat the set with a
// different badge colour.
engine::Image paint_event_icon(int index, int size);
void add_event_strip(engine::Atlas& atlas, int count);

}  // namespace game
