#pragma once
#include "core/HubPartsFwd.h"

namespace game {

// What the screens of every subsystem read, pay with, raise on, show, sound and draw chance
// from; each subsystem's parts add what only its own screens use.
struct ScreenParts {
    HubEvents& events;
    Ledger& ledger;
    Tables& tables;
    RunState& state;
    const ArtSet& art;
    SoundManager& sound;
    engine::Log& log;
    engine::Random& random;
};

}  // namespace game
