/*
 * Checks the shop table, where a record's position decides its meaning: offers first, then the
 * video tiers, then exchange offers. The loop picks the rules for a record from its index, and
 * exchange records leave it early because the daily rules do not apply to them.
 */
#include "core/validate/Rules.h"
#include "core/ExchangeFault.h"
#include "core/records/Adv.h"

namespace game {

namespace {
const std::string shop_table = "adv.json";
constexpr std::size_t offer_count = 6;
}  // namespace

void check_shop(const TableSet& set, Findings& out) {
    if (set.offers.size() < daily_adv_records) {
        out.add(shop_table, -1, "", "holds " + std::to_string(set.offers.size()) +
                                   " records; the shop needs six offers and the two video tiers");
    }
    for (std::size_t i = 0; i < set.offers.size(); ++i) {
        const Adv& a = set.offers[i];
        const int r = static_cast<int>(i);
        if (i >= daily_adv_records) {
            // The star-coin exchange: its counts are purchases so far, with no daily cap.
            if (const std::string fault = exchange_fault(a); !fault.empty())
                out.add(shop_table, r, "type", "an exchange offer after the video tiers, but " + fault);
            if (a.use_counts < 0) out.add(shop_table, r, "use_counts", "a negative count of purchases");
            continue;
        }
        const bool tier = i >= offer_count;
        // These two are excused from the amount and caption checks below but must name currency 1.
        const bool output_offer = i == 1 || i == 4;  // offers 2 and 5 pay two hours of output
        if (output_offer && a.get_id != 1) {
            out.add(shop_table, r, "get_id", "the two-hour output offer pays star coins (currency 1)");
        }
        // Video tiers must give something as well, though the caption and cap rules skip them.
        if (!output_offer && !(a.get_num > 0)) out.add(shop_table, r, "get_num", "the offer gives nothing");
        if (!tier && a.title.empty() && !output_offer) out.add(shop_table, r, "title", "the offer has no caption");
        if (!tier && a.sum_counts < 1) out.add(shop_table, r, "sum_counts", "a daily cap below 1 never lets the offer be used");
        if (tier && a.use_counts > 1) out.add(shop_table, r, "use_counts", "a video tier is either claimed (1) or not (0)");
        // Using an offer exactly up to its cap is allowed: 3 of 3 passes, 4 of 3 is reported.
        if (!tier && a.use_counts > a.sum_counts) {
            out.add(shop_table, r, "use_counts", "used more often today than the daily cap allows");
        }
    }
}

}  // namespace game
