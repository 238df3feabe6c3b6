/*
 * With 4 coins per second, 30 at factor 1.5 pays 180 star coins; any counted currency gets 45.
 */
#include "core/EventReward.h"

#include <algorithm>
#include <cmath>

#include "core/Currency.h"

namespace game {

double event_reward_amount(int currency, double table_amount, double factor, double coins_per_second) {
    const double raised = table_amount * factor;
    if (currency == star_coin_id) return std::round(raised * std::max(1.0, coins_per_second));
    return whole_count(raised);
}

}  // namespace game
