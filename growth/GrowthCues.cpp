/*
 * Answers whether the player has something to collect or to buy, from the records passed in and
 * without changing them. Both checks stop at the first match, and empty tables give false.
 */
#include "growth/GrowthCues.h"

#include <algorithm>

#include "core/Currency.h"
#include "growth/BookOreEntry.h"
#include "growth/BookPlanetEntry.h"
#include "growth/BuffListing.h"

namespace game {

bool book_reward_waiting(const std::vector<Planet>& planets, const std::vector<Ore>& ores) {
    const bool planet = std::any_of(planets.begin(), planets.end(), [](const Planet& p) {
        return BookPlanetEntry::counts_as_found(p) && p.is_click_reward == 0;
    });
    return planet || std::any_of(ores.begin(), ores.end(), [](const Ore& o) {
               return BookOreEntry::counts_as_found(o) && o.is_click_reward == 0;
           });
}

bool buff_for_sale(const std::vector<Intensify>& buffs, const PlayerRecord& player) {
    for (int position : listed_buffs(buffs)) {
        const Intensify& b = buffs[static_cast<std::size_t>(position)];
        // listed_buffs also returns finished records, which have nothing to sell. A price of 0 or
        // less does not count, while a balance exactly equal to the price does.
        if (b.intensify_unlock_level < buff_top_level && b.consume_val > 0 &&
            currency_balance(player, b.consume_type) >= b.consume_val)
            return true;
    }
    return false;
}

}  // namespace game
