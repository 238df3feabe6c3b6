#pragma once
#include <set>
#include <vector>

#include "core/records/Intensify.h"
#include "core/records/LoadMine.h"
#include "core/records/MineKind.h"
#include "core/records/Ore.h"
#include "core/records/Planet.h"

namespace game::sim {

// One thing star coins can buy on a held planet: the next slot's unlock, or one level of a
// built mine, with what it adds to the output.
struct MineChoice {
    enum class Kind { Unlock, Upgrade };
    Kind kind = Kind::Upgrade;
    int planet_id = 0;
    int bar_position = 0;  // the planet's place on the planet bar (its unlock order)
    int slot = 0;
    int level = 0;         // the mine's level now (0 for an unlock)
    double cost = 0;
    double gain = 0;       // star coins per second it adds
    double delay = 0;      // seconds before the gain starts (the build)

    // Seconds until the purchase has paid for itself: the greedy order.
    double payback() const;
};

// What the held planets offer now, read from the tables as a player reads the screen:
// prices and outputs with every bought buff. `building`: planets whose next slot is being
// built, which offer no unlock until it is done.
std::vector<MineChoice> mine_choices(const std::vector<Planet>& planets, const std::vector<MineKind>& kinds,
                                     const std::vector<Ore>& ores, const std::vector<LoadMine>& built,
                                     const std::vector<Intensify>& buffs, const std::set<int>& building);

}  // namespace game::sim
