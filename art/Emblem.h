#pragma once
#include "engine/gfx/Image.h"

namespace game {

// The swarm's emblem: a honeycomb shield with a gold-winged insect over a small planet.
// The program's icon in every size, and the window's icon. Same size, same picture.
engine::Image paint_emblem(int size);

}  // namespace game
