#pragma once
#include <string>

#include "engine/sdk/StoreSdk.h"

namespace engine {
class Log;
}

namespace game {

// The ad service's media id, media name, media key and slot id: settings, never constants
// of the code, and never written to the log. Each value is taken from the first of
//   the environment: STARHIVE_AD_MEDIA_ID, STARHIVE_AD_MEDIA_NAME, STARHIVE_AD_MEDIA_KEY,
//                    STARHIVE_AD_SLOT_ID;
//   the player's file (`ad_service.json` at the save path: data directory + file name);
//   the shipped file (`config/ad_service.json` of the resource folder).
engine::AdConfig ad_settings(const std::string& user_file, const std::string& shipped_file, engine::Log& log);

}  // namespace game
