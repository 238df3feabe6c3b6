/*
 * Prices, lists and carries out star-coin exchanges. What an offer gives comes from the shipped
 * table, while the save supplies only how often it was bought, so an older save still sees the
 * shipped offers. A purchase takes the coins, grants the reward and raises the count in one
 * commit, and announces the reward only once that has succeeded.
 */
#include "shop/ExchangeRules.h"

#include <cmath>

#include "core/Currency.h"
#include "core/ExchangeFault.h"
#include "core/HubEvents.h"
#include "core/Ledger.h"
#include "core/TableCommit.h"
#include "core/Tables.h"

namespace game {

namespace {
// The exchange as shipped: a save's table may be older than it.
std::vector<Adv> shipped_offers(const ShopParts& parts) {
    return parts.tables.store().read<Adv>(parts.tables.paths().shipped<Adv>());
}
}  // namespace

double exchange_price(double output_per_second, int bought) {
    // NaN and infinite output count as zero, which leads to the least price.
    const double output = std::isfinite(output_per_second) ? std::max(0.0, output_per_second) : 0.0;
    // At 10 per second the first price is 10 * 0.5 * 3600 = 18000, and after two purchases 23805.
    // At 0.1 per second it would be 180, so 1000 is charged.
    const double price = output * exchange_first_hours * 3600 * std::pow(exchange_price_step, std::max(0, bought));
    return std::max(exchange_least_price, std::round(price));
}

std::vector<ExchangeOffer> exchange_offers(const ShopParts& parts) {
    const auto defaults = shipped_offers(parts);
    const auto saved = parts.tables.read<Adv>();
    std::vector<ExchangeOffer> out;
    for (std::size_t i = first_exchange_record - 1; i < defaults.size(); ++i) {
        if (!exchange_fault(defaults[i]).empty()) continue;
        ExchangeOffer o;
        // Numbered by table position, so skipping a faulty record does not renumber those after
        // it.
        o.record = static_cast<int>(i) + 1;
        o.adv = defaults[i];
        o.bought = i < saved.size() ? std::max(0, saved[i].use_counts) : 0;
        out.push_back(o);
    }
    return out;
}

ExchangeResult buy_exchange(const ShopParts& parts, int record, double output_per_second) {
    const auto defaults = shipped_offers(parts);
    const auto at = static_cast<std::size_t>(record - 1);
    if (record < first_exchange_record || at >= defaults.size() || !exchange_fault(defaults[at]).empty())
        return ExchangeResult::no_offer;
    TableCommit tx(parts.tables);
    auto saved = tx.read<Adv>();
    // Without this, the loop below would also fill in missing daily records.
    if (saved.size() < daily_adv_records) return ExchangeResult::no_offer;
    // A save from before the exchange gets its records now, uncounted.
    for (std::size_t i = saved.size(); i <= at; ++i) {
        saved.push_back(defaults[i]);
        saved.back().use_counts = 0;
    }
    // Taken after the loop, as `push_back` may move the elements.
    Adv& counted = saved[at];
    const Adv& offer = defaults[at];
    const double price = exchange_price(output_per_second, counted.use_counts);
    if (!parts.ledger.is_update_currency(star_coin_id, opt_spend, price, tx)) return ExchangeResult::short_of_coins;
    if (!parts.ledger.is_update_currency(offer.get_id, opt_add, offer.get_num, tx)) return ExchangeResult::no_offer;
    counted.use_counts = std::max(0, counted.use_counts) + 1;
    tx.write(saved);
    if (!tx.commit()) return ExchangeResult::not_saved;
    parts.events.send_reward_msg.emit(offer.get_id, offer.get_num);
    return ExchangeResult::bought;
}

}  // namespace game
