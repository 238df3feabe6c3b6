#pragma once
#include <string>

#include "core/HubPartsFwd.h"

namespace game {

// What the hub is handed by the running game.
struct HubServices {
    engine::Log& log;
    engine::Clock& clock;
    engine::Random& random;
    SoundManager& sound;
    engine::StoreSdk& sdk;
    const ArtSet& art;
    std::string data_dir;      // as the platform reports it, no trailing separator
    std::string resource_dir;  // the folder holding file/
    std::string os_name;       // "Android", "Linux" ...
    std::string device_id;
};

}  // namespace game
