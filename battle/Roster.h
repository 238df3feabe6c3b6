#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/records/Ore.h"
#include "core/records/Role.h"
#include "engine/gfx/Geometry.h"

namespace game {

// What a unit's roster entry and detail card show: 0 locked and its ores not all found,
// 1 locked and ready to unlock, 2 unlocked, 3 deployed.
enum RoleDisplay { display_hidden = 0, display_unlockable = 1, display_unlocked = 2, display_deployed = 3 };

// The four ore ids of `unlock_condition`; a missing or bad one is nullopt.
std::array<std::optional<int>, 4> unlock_ores(const Role& role);
bool ore_found(const std::vector<Ore>& ores, std::optional<int> ore_id);
// The stored state, but 0 while any unlock ore is not found; a stored 0 stays 0.
int display_state(const Role& role, const std::vector<Ore>& ores);

// Unit ids in roster order: deployed and unlocked first, then locked, then state 0; within
// a rank higher quality first, then higher level; ties keep table order.
std::vector<int> roster_order(const std::vector<Role>& roles);

// The next evolution of a unit at `level`, none at 5 or above.
struct EvolutionStep {
    std::string desc;         // UpLevelDesc
    std::string button_text;  // UpLevelText
    int cost = 0;             // gene fragments of the unit's grade
};
std::optional<EvolutionStep> evolution_step(int level);
constexpr int max_level = 5;
constexpr double unlock_gas = 10;
// The gene-fragment currency that pays for a unit's evolution.
int fragment_currency(const Role& role);
// "初级" ... "至尊" and their colours.
std::string quality_name(int quality);
engine::Color quality_colour(int quality);

}  // namespace game
