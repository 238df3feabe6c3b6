#pragma once
#include "core/HubPartsFwd.h"

namespace game {

// What the exploration screen and the explore timer read, pay with, raise on, ask videos
// of, show and sound.
struct ExploreParts {
    HubEvents& events;
    Ledger& ledger;
    Tables& tables;
    RunState& state;
    AdService& ads;
    const ArtSet& art;
    SoundManager& sound;
    engine::Log& log;
    engine::Random& random;
    engine::Clock& clock;
};

}  // namespace game
