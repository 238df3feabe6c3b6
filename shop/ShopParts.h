#pragma once
#include <string>

#include "core/ScreenParts.h"
#include "engine/platform/Input.h"
#include "engine/scene/Signal.h"

namespace game {

// What the shop, the exchange, the box screen and the save care panel use beside the common
// parts: rewarded videos, the player's display choices, the platform's notices and its name.
struct ShopParts : ScreenParts {
    AdService& ads;
    VideoResults& videos;
    Preferences& preferences;
    // Back, close, pause and resume, as the platform reports them.
    engine::Signal<engine::AppNotice>& app_notice;
    std::string os_name;  // "Android", "Linux" ...
};

}  // namespace game
