#pragma once
#include <string>

#include "core/HubPartsFwd.h"
#include "engine/platform/Input.h"
#include "engine/scene/Signal.h"

namespace game {

// What the shop, the exchange, the box screen and the save care panel read, pay with, raise
// on, ask videos of, show and sound.
struct ShopParts {
    HubEvents& events;
    Ledger& ledger;
    Tables& tables;
    RunState& state;
    AdService& ads;
    VideoResults& videos;
    Preferences& preferences;
    // Back, close, pause and resume, as the platform reports them.
    engine::Signal<engine::AppNotice>& app_notice;
    const ArtSet& art;
    SoundManager& sound;
    engine::Log& log;
    engine::Random& random;
    std::string os_name;  // "Android", "Linux" ...
};

}  // namespace game
