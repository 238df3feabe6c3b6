/*
 * Measures how evenly purchases are spread over a run and sets several seeds' runs side by side as
 * text. The summary first prints each milestone's time for every seed, with the spread where all
 * of them reached it, then each seed's longest waits by hour. It works out those waits with the
 * same function that the single-run report uses.
 */
#include "tools/simulate/SeedSummary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace game::sim {

std::vector<double> longest_purchase_gaps(const SimResult& result, double active_seconds) {
    const double end = std::min(result.game_seconds, active_seconds);
    // A started hour counts as a whole one, but an excess of up to 0.001 h (3.6 s) is ignored:
    // 5400 s gives 2 hours, 3601 s gives 1.
    const int hours = static_cast<int>(std::ceil(end / 3600 - 1e-3));
    std::vector<double> gaps(static_cast<std::size_t>(std::max(0, hours)), 0.0);
    double last = 0;
    // With purchases at 600 s and 4000 s and an end at 7200 s, hour 0 gets 600 and hour 1 gets
    // 3400, the larger of 3400 and 3200. The index is held to the last hour because `end` itself
    // may lie on or just past its edge.
    auto count = [&](double at) {
        const int h = std::min(hours - 1, static_cast<int>(at / 3600));
        if (h >= 0) gaps[static_cast<std::size_t>(h)] = std::max(gaps[static_cast<std::size_t>(h)], at - last);
        last = at;
    };
    // Stopping at the first time beyond `end` needs the purchase times in ascending order.
    for (double t : result.purchase_times) {
        if (t > end) break;
        count(t);
    }
    if (hours > 0) count(end);  // the wait still open at the end counts too
    return gaps;
}

std::string seed_summary_text(const std::vector<std::pair<std::uint64_t, SimResult>>& runs, double active_seconds) {
    std::ostringstream out;
    if (runs.empty()) return "";
    out << "Milestones by seed (game time)\n\n";
    // The first run supplies the titles and the others are read by the same index, so all runs
    // must list the same milestones in the same order.
    const auto& keys = runs.front().second.milestones.all();
    for (std::size_t k = 0; k < keys.size(); ++k) {
        out << keys[k].title << ":";
        double lo = INFINITY, hi = 0;
        bool all = true;
        for (const auto& [seed, r] : runs) {
            const auto& m = r.milestones.all()[k];
            out << "  " << seed << ": " << (m.time ? game_time_text(*m.time) : "-");
            if (m.time) {
                lo = std::min(lo, *m.time);
                hi = std::max(hi, *m.time);
            } else {
                all = false;
            }
        }
        out << '\n';
        // A range appears only when every seed reached the milestone. Times of 600 s and 900 s
        // give a ratio of 1.50; an earliest time of 0 gives infinity instead of a division by
        // zero.
        if (all && hi > 0) {
            char ratio[32];
            std::snprintf(ratio, sizeof ratio, "%.2f", lo > 0 ? hi / lo : INFINITY);
            out << "    range " << game_time_text(lo) << " to " << game_time_text(hi) << ", latest / earliest " << ratio << '\n';
        }
    }
    out << "\nLongest wait between purchases, hour by hour:\n";
    for (const auto& [seed, r] : runs) {
        out << "  seed " << seed << ":";
        const auto gaps = longest_purchase_gaps(r, active_seconds);
        for (std::size_t h = 0; h < gaps.size(); ++h) out << ' ' << h << "-" << h + 1 << "h " << game_time_text(gaps[h]) << ';';
        out << '\n';
    }
    return out.str();
}

}  // namespace game::sim
