#pragma once
#include "core/ScreenParts.h"

namespace game {

// What the star map, the battle screen, the squad setup and the actors use beside the common
// parts (and the battle's own events): rewarded videos, the player's display choices and the
// clock.
struct BattleParts : ScreenParts {
    AdService& ads;
    VideoResults& videos;
    Preferences& preferences;
    engine::Clock& clock;
};

}  // namespace game
