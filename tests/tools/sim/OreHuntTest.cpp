// Which ores the simulator's bot hunts for a hidden unit, and which planets and slots lead there.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tools/simulate/OreHunt.h"

namespace {

using namespace game;
using namespace game::sim;

std::vector<Ore> ores_found_up_to(int n, int total) {
    std::vector<Ore> out(static_cast<std::size_t>(total));
    for (int i = 0; i < n; ++i) out[static_cast<std::size_t>(i)].is_unlock = 1;
    return out;
}

// Kind k mines ore k, as in the shipped tables; kind 5 mines ore 9 here, to show the kind decides.
std::vector<MineKind> kinds() {
    std::vector<MineKind> out(12);
    for (int i = 0; i < 12; ++i) out[static_cast<std::size_t>(i)].mine_id = i + 1;
    out[4].mine_id = 9;
    return out;
}

Planet planet(int id, const std::string& slots, int state) {
    Planet p;
    p.planet_id = id;
    p.bind_mine = slots;
    p.is_unlock = state;
    return p;
}

Role role(const std::string& ores, int state) {
    Role r;
    r.unlock_condition = ores;
    r.state = state;
    return r;
}

TEST(OreHunt, OnlyTheMissingOresOfHiddenUnitsAreWanted) {
    const auto ores = ores_found_up_to(4, 12);
    const std::vector<Role> roles = {
        role("1,2,3,4", 2),    // shown: wants nothing
        role("3,4,5,6", 1),    // hidden: lacks 5 and 6
        role("4,6,8,x,9", 1),  // hidden: lacks 6 and 8 (a bad entry and a fifth are not read)
        role("10,11,12,7", 0), // not in the game: wants nothing
    };
    EXPECT_EQ(ores_units_wait_on(roles, ores), (std::set<int>{5, 6, 8}));
    EXPECT_TRUE(ores_units_wait_on(roles, ores_found_up_to(12, 12)).empty());
}

TEST(OreHunt, SlotsAndPlanetsLeadToAnOreByTheKindTheyMine) {
    const auto k = kinds();
    const Planet held = planet(1, "1,2,5,7", 2);
    const Planet found = planet(2, "3,8, 0,99", 1);
    const std::vector<Planet> planets = {held, found};

    EXPECT_EQ(ore_of_slot(held, 2, k), 9);
    EXPECT_EQ(ore_of_slot(found, 1, k), 8);
    EXPECT_EQ(ore_of_slot(found, 2, k), 0);  // kind 0 and kind 99 are not in the tables
    EXPECT_EQ(ore_of_slot(found, 3, k), 0);
    EXPECT_EQ(ore_of_slot(found, 6, k), 0);

    EXPECT_TRUE(offers_ore(held, k, {9}));
    EXPECT_FALSE(offers_ore(held, k, {9}, 3));  // slot 2 is already behind
    EXPECT_FALSE(offers_ore(held, k, {5}));     // kind 5 mines ore 9, not ore 5

    // Only held planets count as already offering an ore.
    EXPECT_EQ(ores_not_held(planets, k, {7, 8, 9, 10}), (std::set<int>{8, 10}));

    MineChoice unlock;
    unlock.kind = MineChoice::Kind::Unlock;
    unlock.planet_id = 1;
    unlock.slot = 2;
    EXPECT_TRUE(leads_to_ore(unlock, planets, k, {7}));  // slot 3 comes after slot 2
    unlock.slot = 4;
    EXPECT_FALSE(leads_to_ore(unlock, planets, k, {7}));
    MineChoice upgrade = unlock;
    upgrade.kind = MineChoice::Kind::Upgrade;
    upgrade.slot = 0;
    EXPECT_FALSE(leads_to_ore(upgrade, planets, k, {7}));
    unlock.planet_id = 3;  // not in the tables
    unlock.slot = 0;
    EXPECT_FALSE(leads_to_ore(unlock, planets, k, {7}));
}

}  // namespace
