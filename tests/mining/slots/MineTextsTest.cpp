/*
 * Checks the mine text and factor code on plain values, with no game started.
 */
#include <gtest/gtest.h>

#include "core/records/Intensify.h"
#include "mining/MineFactors.h"
#include "mining/MineLabels.h"

namespace game {
namespace {

TEST(MineTexts, LeftTimeAsMinutesAndSeconds) {
    // Seconds are cut, not rounded (59.99 stays 00:59), negatives read as zero, and minutes run
    // past 59 instead of turning into hours.
    const std::pair<double, const char*> cases[] = {
        {125.4, "02:05"}, {59.99, "00:59"}, {0, "00:00"}, {-3, "00:00"}, {3600, "60:00"}, {600, "10:00"},
    };
    for (auto& [seconds, text] : cases) EXPECT_EQ(left_time_text(seconds), text) << seconds;
}

TEST(MineFactorsTest, PercentOffFactorsFloorAtZero) {
    MineBuffTerms t;
    t.s9 = 120;
    t.s10 = 50;
    t.s15 = 60;
    t.s16 = 60;
    // A term above 100 percent, or two terms adding up to 120, stops at factor 0 and never turns
    // negative.
    EXPECT_EQ(t.cost_factor(), 0);
    EXPECT_DOUBLE_EQ(t.build_time_factor(), 0.5);
    EXPECT_EQ(t.interval_factor(), 0);
    t.s1 = 10;
    t.s11 = 10;
    t.s12 = 5;
    // Bonuses add up before scaling: 1 + (10 + 10 + 5) / 100.
    EXPECT_DOUBLE_EQ(t.value_factor(), 1.25);
    EXPECT_NEAR(mine_ore_value(10, 1.25, 3), 14.58, 1e-9);
}

TEST(MineFactorsTest, MatchedTypesCountOnlyTheirQuality) {
    std::vector<Intensify> table(4);
    table[0] = {11, 2, -1, 8, 4, "", "", 0, 3, 1, 2};  // ore quality 2: 12
    table[1] = {11, 1, -1, 8, 4, "", "", 0, 3, 1, 3};  // ore quality 3
    table[2] = {12, 1, -1, 5, 0, "", "", 0, 3, 1, 4};  // planet grade 4: 5
    table[3] = {16, 0, -1, 5, 0, "", "", 0, 3, 1, 4};  // not bought
    MineBuffTerms t;
    t.ore_quality = 2;
    t.planet_lv = 4;
    t.recompute_all(table);
    // Level 2 gives 8 + 4 = 12; the record for quality 3 must add nothing.
    EXPECT_DOUBLE_EQ(t.s11, 12);
    EXPECT_DOUBLE_EQ(t.s12, 5);
    EXPECT_DOUBLE_EQ(t.s16, 0);
    // 1 + (12 + 5) / 100.
    EXPECT_DOUBLE_EQ(t.value_factor(), 1.17);
    EXPECT_FALSE(t.recompute(table, 13));
}

}  // namespace
}  // namespace game
