#include <gtest/gtest.h>

#include "battle/FightTension.h"

namespace game {
namespace {

TEST(FightTension, CloseWhenOneSideIsNearlySpentOrTheNestIsLow) {
    struct Case {
        SideLeft fighters, enemies;
        double nest;
        bool close;
    };
    for (const Case& c : {
             Case{{10, 10}, {20, 20}, 1.0, false},  // the start
             Case{{6, 10}, {12, 20}, 0.6, false},   // both sides worn, neither spent
             Case{{2, 10}, {12, 20}, 0.9, true},    // few fighters left
             Case{{10, 10}, {5, 20}, 0.9, true},    // a quarter of the enemies
             Case{{10, 10}, {6, 20}, 0.9, false},
             Case{{3, 3}, {2, 2}, 1.0, false},      // a small fight, nobody lost yet
             Case{{1, 3}, {2, 2}, 1.0, true},       // ... then its last fighter
             Case{{2, 3}, {2, 2}, 1.0, false},      // one of three lost is not close
             Case{{10, 10}, {20, 20}, 0.25, true},  // the nest low
             Case{{10, 10}, {20, 20}, 0.0, false},  // a nest at zero has fallen: the fight is over
             Case{{0, 0}, {0, 0}, 1.0, false},
         })
        EXPECT_EQ(fight_is_close(c.fighters, c.enemies, c.nest), c.close)
            << c.fighters.left << "/" << c.fighters.total << " vs " << c.enemies.left << "/" << c.enemies.total
            << " nest " << c.nest;
}

}  // namespace
}  // namespace game
