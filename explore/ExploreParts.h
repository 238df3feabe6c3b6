#pragma once
#include "core/ScreenParts.h"

namespace game {

// What the exploration screen and the explore timer use beside the common parts: rewarded
// videos and the clock.
struct ExploreParts : ScreenParts {
    AdService& ads;
    engine::Clock& clock;
};

}  // namespace game
