#pragma once
#include "core/ScreenParts.h"
#include "engine/platform/Input.h"
#include "engine/scene/Signal.h"

namespace game {

// What the mining screens (main menu, planet views, mine slots, offline dialog) use beside
// the common parts: rewarded videos, the platform's notices and the clock.
struct MiningParts : ScreenParts {
    AdService& ads;
    VideoResults& videos;
    // Back, close, pause and resume, as the platform reports them.
    engine::Signal<engine::AppNotice>& app_notice;
    engine::Clock& clock;
};

}  // namespace game
