#pragma once
#include <vector>

#include "core/records/Role.h"

namespace game {

class Tables;

// Whether a battle is open to fight and a squad stands ready for it.
bool battle_ready(Tables& tables, const std::vector<Role>& roles);

}  // namespace game
