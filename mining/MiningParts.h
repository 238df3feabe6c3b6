#pragma once
#include "core/HubPartsFwd.h"
#include "engine/platform/Input.h"
#include "engine/scene/Signal.h"

namespace game {

// What the mining screens (main menu, planet views, mine slots, offline dialog) read, pay
// with, raise on, ask videos of, show and sound.
struct MiningParts {
    HubEvents& events;
    Ledger& ledger;
    Tables& tables;
    RunState& state;
    AdService& ads;
    VideoResults& videos;
    // Back, close, pause and resume, as the platform reports them.
    engine::Signal<engine::AppNotice>& app_notice;
    const ArtSet& art;
    SoundManager& sound;
    engine::Log& log;
    engine::Random& random;
    engine::Clock& clock;
};

}  // namespace game
