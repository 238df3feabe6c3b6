#pragma once
#include <string>

#include "game/Game.h"

namespace game {

// Settles where the game reads its tables and writes its saves before anything is made:
// the resource folder is searched for (see engine::find_resources) and the data directory's
// folder is made and checked for writing. False with one line naming what was tried.
bool settle_folders(GameOptions& options, std::string& error);

}  // namespace game
