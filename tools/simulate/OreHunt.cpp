/*
 * Finds the ores that hidden units lack and tells which planets and slot unlocks lead to them.
 * ores_units_wait_on gives the wanted set, ores_not_held strikes out what held planets can already
 * supply, and leads_to_ore tests a single mine choice. The planet questions all go through
 * ore_of_slot, which follows slot to mine kind to ore.
 */
#include "tools/simulate/OreHunt.h"

#include <algorithm>

#include "battle/Roster.h"
#include "core/records/IdList.h"

namespace game::sim {

namespace {
constexpr int slot_count = 6;
constexpr int held = 2;
}  // namespace

std::set<int> ores_units_wait_on(const std::vector<Role>& roles, const std::vector<Ore>& ores) {
    std::set<int> out;
    for (const Role& r : roles) {
        // Units with a state of 0 or less are left out, as are those already past the hidden
        // stage.
        if (r.state <= 0 || display_state(r, ores) != display_hidden) continue;
        for (const auto& id : unlock_ores(r))
            if (id && !ore_found(ores, id)) out.insert(*id);
    }
    return out;
}

int ore_of_slot(const Planet& planet, int slot, const std::vector<MineKind>& kinds) {
    const auto slots = split_id_list(planet.bind_mine);
    if (slot < 0 || slot >= static_cast<int>(slots.size())) return 0;
    const int kind = slots[static_cast<std::size_t>(slot)].value_or(0);
    if (kind < 1 || kind > static_cast<int>(kinds.size())) return 0;
    return kinds[static_cast<std::size_t>(kind - 1)].mine_id;
}

bool offers_ore(const Planet& planet, const std::vector<MineKind>& kinds, const std::set<int>& ores, int from_slot) {
    for (int s = std::max(0, from_slot); s < slot_count; ++s)
        if (ores.count(ore_of_slot(planet, s, kinds))) return true;
    return false;
}

// The set is taken by value, so the caller's copy stays whole. A slot counts even if its mine is
// not built yet.
std::set<int> ores_not_held(const std::vector<Planet>& planets, const std::vector<MineKind>& kinds, std::set<int> wanted) {
    for (const Planet& p : planets) {
        if (p.is_unlock != held) continue;
        for (int s = 0; s < slot_count; ++s) wanted.erase(ore_of_slot(p, s, kinds));
    }
    return wanted;
}

bool leads_to_ore(const MineChoice& c, const std::vector<Planet>& planets, const std::vector<MineKind>& kinds,
                  const std::set<int>& ores) {
    if (c.kind != MineChoice::Kind::Unlock || ores.empty()) return false;
    for (const Planet& p : planets)
        if (p.planet_id == c.planet_id) return offers_ore(p, kinds, ores, c.slot);
    return false;
}

}  // namespace game::sim
