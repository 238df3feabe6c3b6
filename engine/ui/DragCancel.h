#pragma once
#include "engine/scene/Node.h"

namespace engine {

// A finger that has moved `distance` since `start_y` is scrolling, not pressing: the control
// it holds below `area` lets go of the press.
void cancel_press_after_drag(Node& area, double start_y, double distance = 12);

}  // namespace engine
