#pragma once
#include "core/HubPartsFwd.h"

namespace game {

// What the star map, the battle screen, the squad setup and the actors read, pay with,
// raise on, ask videos of, show and sound (the battle's own events come beside them).
struct BattleParts {
    HubEvents& events;
    Ledger& ledger;
    Tables& tables;
    RunState& state;
    AdService& ads;
    VideoResults& videos;
    Preferences& preferences;
    const ArtSet& art;
    SoundManager& sound;
    engine::Log& log;
    engine::Random& random;
    engine::Clock& clock;
};

}  // namespace game
