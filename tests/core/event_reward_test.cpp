/*
 * Pins how an event's reward follows from its table amount, a factor and the current output, with
 * one named row for each rule.
 */
#include <gtest/gtest.h>

#include "core/Currency.h"
#include "core/EventReward.h"

namespace game {
namespace {

TEST(EventReward, CountedRewardsAreWholeAndCoinsAreSecondsOfOutput) {
    struct Case {
        const char* what;
        int currency;
        double amount, factor, output, paid;
    };
    // Counted currencies take the factor first and are then floored: 2 * 1.48 = 2.96 pays 2. Coins
    // multiply seconds, factor and output, 60 * 1.5 * 10 = 900, and an output of 0 counts as 1, so
    // 90 seconds pay 90.
    for (const Case& c : {
             Case{"a point raised stays one point", explore_point_id, 1, 1.48, 0, 1},
             Case{"points are rounded down after the factor", explore_point_id, 2, 1.48, 0, 2},
             Case{"a whole product is not lost to rounding", explore_point_id, 5, 1.2, 0, 6},
             Case{"star dust is counted whole", star_dust_id, 10, 1.05, 0, 10},
             Case{"the factor still adds whole dust", star_dust_id, 40, 1.05, 0, 42},
             Case{"gas is counted whole", gas_id, 3, 1.1, 0, 3},
             Case{"fragments are counted whole", gene2_id, 3, 1.05, 0, 3},
             Case{"coins are seconds of output", star_coin_id, 90, 1, 100, 9000},
             Case{"coins take the factor too", star_coin_id, 60, 1.5, 10, 900},
             Case{"no output still pays a coin a second", star_coin_id, 90, 1, 0, 90},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(event_reward_amount(c.currency, c.amount, c.factor, c.output), c.paid, 1e-9);
    }
}

}  // namespace
}  // namespace game
