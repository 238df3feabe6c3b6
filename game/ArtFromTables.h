#pragma once
#include <string>

#include "art/ArtCounts.h"
#include "engine/platform/Log.h"

namespace game {

// How many frames the pictures need, from the shipped tables: planet, ore and mine textures
// with their grades and qualities, event and buff icons, unit and enemy strips, and the
// planet backgrounds. A table that cannot be read keeps the art's defaults.
ArtCounts art_counts_from_tables(const std::string& resource_dir, const std::string& data_dir, engine::Log& log);

}  // namespace game
