#pragma once
#include "engine/ui/Control.h"

namespace engine {

// Whether a held press rests on `c`: the pointer is down inside it, and inside the scrolling
// list that shows it, if any. A desktop mouse merely passing over does not count, so a drag
// list scrolls only under a finger or a held button.
bool pointer_holds(const Control& c);

}  // namespace engine
