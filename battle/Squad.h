#pragma once
#include <vector>

#include "core/records/Role.h"

namespace game {

// The squad: up to four units with the latest `go_time` above 0, ordered from the earliest
// deployed to the latest. Among equal times the earlier table position is taken first.
std::vector<int> squad_of(const std::vector<Role>& roles);

constexpr int squad_size = 4;

}  // namespace game
