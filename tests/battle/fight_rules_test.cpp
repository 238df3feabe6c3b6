/*
 * Checks two sets of rules with tables of cases, without starting the game: which deployed roles
 * form the squad and in what order, and which fight values a unit gets from its record.
 */
#include <gtest/gtest.h>

#include "battle/Squad.h"
#include "battle/UnitStats.h"
#include "core/records/Enemy.h"
#include "core/records/Role.h"

namespace game {
namespace {

std::vector<Role> deployed(std::vector<double> go_times) {
    std::vector<Role> roles(go_times.size());
    for (std::size_t i = 0; i < go_times.size(); ++i) roles[i].go_time = go_times[i];
    return roles;
}

TEST(SquadRule, TheFourLatestDeployedEarliestFirst) {
    struct Case {
        std::vector<double> go_times;
        std::vector<int> squad;
    };
    // The expected numbers are positions in the role list. In {5, 0, 3} position 1 has no time
    // above 0 and is left out, and 3 comes before 5, which gives {2, 0}.
    const Case cases[] = {
        {{0, 0, 0}, {}},
        {{5, 0, 3}, {2, 0}},
        {{10, 20, 30, 40, 50}, {1, 2, 3, 4}},
        // Equal times: the earlier position is picked first, so it is the later slot.
        {{7, 7, 7, 7, 7}, {3, 2, 1, 0}},
        {{-1, 2, 0}, {1}},
    };
    for (const Case& c : cases) EXPECT_EQ(squad_of(deployed(c.go_times)), c.squad);
}

TEST(UnitValues, LevelsAddTheirBonusesInOrder) {
    Role r;
    r.role_health = 100;
    r.role_attack_num = 4.5;
    r.move_speed = 2;
    r.attack_interval_time = 2;
    r.output_limit = 5;
    struct Case {
        int level;
        double health, power, speed, pause;
        int eggs;
    };
    // Each level keeps the bonuses below it: health 100 to 150, power 4.5 to 6.75, speed 100 to
    // 150, pause 0.5 to a third, eggs 5 to 7.
    const Case cases[] = {
        {0, 100, 4.5, 100, 0.5, 5},
        {1, 150, 4.5, 100, 0.5, 5},
        {2, 150, 6.75, 100, 0.5, 5},
        {3, 150, 6.75, 150, 0.5, 5},
        {4, 150, 6.75, 150, 0.5 / 1.5, 5},
        {5, 150, 6.75, 150, 0.5 / 1.5, 7},
    };
    for (const Case& c : cases) {
        r.level = c.level;
        const FightValues v = fighter_values(r);
        EXPECT_DOUBLE_EQ(v.health, c.health) << c.level;
        EXPECT_DOUBLE_EQ(v.power, c.power) << c.level;
        EXPECT_DOUBLE_EQ(v.speed, c.speed) << c.level;
        EXPECT_DOUBLE_EQ(v.pause, c.pause) << c.level;
        EXPECT_EQ(unit_eggs(r), c.eggs) << c.level;
    }
    Enemy e;
    e.enemy_health = 10.9;
    e.enemy_attack_num = 3.7;
    e.move_speed = 1.33;
    e.attack_interval_time = 0;
    const FightValues v = enemy_values(e);
    // Enemy health and power lose their fractions, while a fighter's power of 6.75 keeps its own.
    EXPECT_EQ(v.health, 10);
    EXPECT_EQ(v.power, 3);
    EXPECT_EQ(v.speed, 66) << "50 x 1.33 cut to whole pixels";
    EXPECT_EQ(v.pause, 1) << "a rate of 0 cannot stop an enemy for ever";
}

}  // namespace
}  // namespace game
