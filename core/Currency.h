#pragma once
#include <string>

#include "core/records/PlayerRecord.h"

namespace game {

enum CurrencyId {
    star_coin_id = 1, gas_id, star_dust_id, explore_point_id,
    gene1_id, gene2_id, gene3_id, gene4_id, gene5_id,
    low_box_id, mid_box_id, high_box_id, box_score_id,
};

constexpr int currency_count = 13;
constexpr int opt_add = 0;
constexpr int opt_spend = 1;

// Every currency but star coins counts things (gas, dust, points, fragments, boxes, score):
// its balances and amounts are whole.
bool counts_things(int id);
// The one rule for a counted amount that came out of a factor: rounded down to a whole (as
// explore points always were), past the float error of a product that is whole.
double whole_count(double amount);
// Rounds the record's counted balances by that rule; whether any held a fraction.
bool round_counted_balances(PlayerRecord& player);

// The balance field of currency `id` in the player record, or null outside 1..13.
double* currency_field(PlayerRecord& player, int id);
double currency_balance(const PlayerRecord& player, int id);
// "星币", "瓦斯" ...; empty outside 1..13.
std::string currency_name(int id);
// Where the player earns currency `id` ("矿物开采" ...); empty for one that is not earned.
std::string currency_source(int id);

}  // namespace game
