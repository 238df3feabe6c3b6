#pragma once
#include <string>
#include <vector>

#include "core/records/Adv.h"
#include "shop/ShopParts.h"

namespace game {

// The star-coin exchange: the shop table's records after the video tiers turn star coins
// into gas or gene fragments. A purchase costs hours of the live output, more by
// `exchange_price_step` with each purchase of that record, so it stays a choice for weeks
// whatever the output has grown to.
constexpr int first_exchange_record = static_cast<int>(daily_adv_records) + 1;
constexpr double exchange_first_hours = 0.5;
constexpr double exchange_price_step = 1.15;
constexpr double exchange_least_price = 1000;  // star coins, for a new player's small output

struct ExchangeOffer {
    int record = 0;  // 1-based position in the shop table
    Adv adv;         // what it gives, from the default table
    int bought = 0;  // purchases so far, from the save
};

// The exchange as the shop's default table defines it (a save from before the exchange
// holds none of its records), with the save's purchase counts. Faulty records are left out.
std::vector<ExchangeOffer> exchange_offers(const ShopParts& parts);
double exchange_price(double output_per_second, int bought);

enum class ExchangeResult { bought, short_of_coins, no_offer, not_saved };
// Buys record `record` once at the price of `output_per_second`: takes the coins, grants
// what it gives and counts the purchase in one commit (appending the exchange's records
// to a save table that lacks them), then raises `send_reward_msg`.
ExchangeResult buy_exchange(const ShopParts& parts, int record, double output_per_second);

}  // namespace game
