#pragma once
#include <string>
#include <vector>

#include "core/records/Adv.h"
#include "shop/ShopParts.h"

namespace game {

// The shop's table: the records before the last two are the offers (offer k is record k),
// the last two the 10- and 20-video tiers.
constexpr int shop_offer_count = 6;
constexpr int first_tier_record = 7;
constexpr double gas_price = 5;

enum class OfferPrice { free, video, gas };
OfferPrice offer_price(const Adv& offer);
// A video offer of gas is free for its first use each day: gas comes by playing alone.
bool free_use_today(const Adv& offer);
// Offers 2 and 5 pay two hours of the live output.
bool is_output_offer(int k);
// Why a record cannot be offered (an unknown currency, nothing to give, no daily use), or
// empty when it can.
std::string offer_fault(int k, const Adv& offer);

enum class PayResult { paid, at_cap, short_of_gas, not_saved, no_offer };
// Pays offer k once: checks its daily cap as it stands now, takes the price of a gas offer,
// grants `amount` of its currency and counts the use, all in one commit; then raises
// `send_reward_msg`. A video offer calls this when its video was watched.
PayResult pay_offer(const ShopParts& parts, int k, double amount);

// The video tier on show: record 7 (target 10) until it is claimed, then record 8 (20).
struct VideoTier {
    int record = first_tier_record;
    int target = 10;
    bool exists = false;
    Adv adv;
};
VideoTier current_tier(const std::vector<Adv>& table);
// Claims the tier on show if today's videos reach its target and it is unclaimed: the
// prize and the claimed mark in one commit, then `send_reward_msg`.
bool claim_tier(const ShopParts& parts);

}  // namespace game
