/*
 * Tests type, currency and amount in that order and returns the first failure as text. The amount
 * test refuses zero, negatives, NaN and infinity alike.
 */
#include "core/ExchangeFault.h"

#include <cmath>

#include "core/Currency.h"

namespace game {

std::string exchange_fault(const Adv& offer) {
    if (offer.type != exchange_type) return "its type is " + std::to_string(offer.type) + ", not the exchange's 3";
    const bool campaign_currency = offer.get_id == gas_id || (offer.get_id >= gene1_id && offer.get_id <= gene5_id);
    if (!campaign_currency) return "currency " + std::to_string(offer.get_id) + " is neither gas nor gene fragments";
    if (!(std::isfinite(offer.get_num) && offer.get_num > 0)) return "it gives nothing";
    return {};
}

}  // namespace game
