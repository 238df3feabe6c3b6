/*
 * Decides what the shop's offers and daily video tiers cost and give, and pays them out. Paying an
 * offer and claiming a tier run alike: read the table through a `TableCommit`, refuse early, stage
 * the currency change and the new use count on that same commit, then commit. The reward event
 * goes out only after a successful commit, so listeners do not hear of a prize that was not saved.
 */
#include "shop/ShopRules.h"

#include <cmath>

#include "core/Currency.h"
#include "core/HubEvents.h"
#include "core/Ledger.h"
#include "core/TableCommit.h"
#include "core/Tables.h"
#include "core/VideoResults.h"

namespace game {

OfferPrice offer_price(const Adv& offer) {
    if (offer.type == 0) return OfferPrice::free;
    if (offer.type == 1) return OfferPrice::video;
    return OfferPrice::gas;
}

bool free_use_today(const Adv& offer) {
    return offer_price(offer) == OfferPrice::video && offer.get_id == gas_id && offer.use_counts == 0;
}

bool is_output_offer(int k) { return k == 2 || k == 5; }

std::string offer_fault(int k, const Adv& offer) {
    if (offer.get_id < 1 || offer.get_id > currency_count) return "currency " + std::to_string(offer.get_id) + " does not exist";
    // Output offers skip this test because `pay_offer` grants the caller's `amount` and does not
    // read `get_num`. For the rest, `isfinite` also turns away an infinite `get_num`, which the
    // comparison alone would let through.
    if (!is_output_offer(k) && !(std::isfinite(offer.get_num) && offer.get_num > 0)) return "it gives nothing";
    if (offer.sum_counts < 1) return "its daily cap is below 1";
    return {};
}

PayResult pay_offer(const ShopParts& parts, int k, double amount) {
    TableCommit tx(parts.tables);
    auto offers = tx.read<Adv>();
    if (k < 1 || k > static_cast<int>(offers.size()) || k > shop_offer_count) return PayResult::no_offer;
    Adv& offer = offers[static_cast<std::size_t>(k - 1)];
    if (!offer_fault(k, offer).empty()) return PayResult::no_offer;
    if (offer.use_counts >= offer.sum_counts) return PayResult::at_cap;
    if (offer_price(offer) == OfferPrice::gas && !parts.ledger.is_update_currency(gas_id, opt_spend, gas_price, tx))
        return PayResult::short_of_gas;
    if (!parts.ledger.is_update_currency(offer.get_id, opt_add, amount, tx)) return PayResult::no_offer;
    offer.use_counts += 1;
    tx.write(offers);
    parts.videos.stage_count(tx);
    if (!tx.commit()) return PayResult::not_saved;
    parts.events.send_reward_msg.emit(offer.get_id, amount);
    return PayResult::paid;
}

VideoTier current_tier(const std::vector<Adv>& table) {
    VideoTier tier;
    const std::size_t first = first_tier_record - 1;
    if (table.size() <= first) return tier;
    // Records count from 1, so record 7 is `table[6]`. Once it is claimed, record 8 is looked up
    // at `table[7]`; a table of only seven records then gives `exists` false with target 20.
    if (table[first].use_counts != 0) {
        tier.record = first_tier_record + 1;
        tier.target = 20;
    }
    const std::size_t at = static_cast<std::size_t>(tier.record - 1);
    if (at >= table.size()) return tier;
    tier.exists = true;
    tier.adv = table[at];
    return tier;
}

bool claim_tier(const ShopParts& parts) {
    TableCommit tx(parts.tables);
    auto table = tx.read<Adv>();
    const VideoTier tier = current_tier(table);
    if (!tier.exists || tier.adv.use_counts != 0) return false;
    // Nothing here lowers the video count, so both tiers measure the same total: at 20 videos, two
    // calls in a row pay the first tier and then the second.
    if (parts.ledger.player().sum_adv_counts < tier.target) return false;
    if (!parts.ledger.is_update_currency(tier.adv.get_id, opt_add, tier.adv.get_num, tx)) return false;
    table[static_cast<std::size_t>(tier.record - 1)].use_counts = 1;
    tx.write(table);
    if (!tx.commit()) return false;
    parts.events.send_reward_msg.emit(tier.adv.get_id, tier.adv.get_num);
    return true;
}

}  // namespace game
