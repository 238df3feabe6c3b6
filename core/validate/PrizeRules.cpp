/*
 * Checks that prize thresholds within each box kind rise strictly in table order and reach exactly
 * 100. One pass over the prizes tracks the highest threshold and the latest line for boxes 10 to
 * 12, whose lines may be interleaved. A second loop then judges each box as a whole.
 */
#include <map>

#include "core/records/Gift.h"
#include "core/validate/Rules.h"

namespace game {

namespace {
const std::string prize_table = "gift.json";
}

void check_prizes(const TableSet& set, Findings& out) {
    std::map<int, int> last_rate;   // box kind -> rate_num of its latest line
    std::map<int, int> last_line;
    for (std::size_t i = 0; i < set.prizes.size(); ++i) {
        const Gift& g = set.prizes[i];
        const int r = static_cast<int>(i);
        if (g.box_id < 10 || g.box_id > 12) continue;  // the range check names it
        if (last_rate.count(g.box_id) && g.rate_num <= last_rate[g.box_id]) {
            out.add(prize_table, r, "rate_num", "threshold " + std::to_string(g.rate_num) + " does not rise above the box's previous " +
                                              std::to_string(last_rate[g.box_id]) + ", so this prize is never drawn");
        }
        // Keeping the maximum stops a fallen threshold from lowering the bar: after 40, 30, 35,
        // both 30 and 35 are reported against 40.
        last_rate[g.box_id] = std::max(last_rate[g.box_id], g.rate_num);
        last_line[g.box_id] = r;
    }
    for (int box = 10; box <= 12; ++box) {
        // The presence test comes first because operator[] would add a missing box with 0.
        if (!last_rate.count(box)) {
            out.add(prize_table, -1, "box_id", "box " + std::to_string(box) + " has no prizes");
        } else if (last_rate[box] != 100) {
            out.add(prize_table, last_line[box], "rate_num", "box " + std::to_string(box) + "'s last threshold is " +
                                                           std::to_string(last_rate[box]) +
                                                           "; draws above it would give nothing");
        }
    }
}

}  // namespace game
