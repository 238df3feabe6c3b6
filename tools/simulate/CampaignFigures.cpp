/*
 * Answers questions about one run's win times; longest_win_wait() needs them in ascending order.
 */
#include "tools/simulate/CampaignFigures.h"

#include <algorithm>

namespace game::sim {

int wins_by(const CampaignFigures& f, double t) {
    return static_cast<int>(std::count_if(f.win_times.begin(), f.win_times.end(), [t](double w) { return w <= t; }));
}

// In an unfinished campaign with wins at 10, 50 and 200, from 40 and to 300, the waits are 40, 150
// and an open 100, so the result is 150.
double longest_win_wait(const CampaignFigures& f, double from, double to, double run_end) {
    if (f.campaign_end) to = std::min(to, *f.campaign_end);
    to = std::min(to, run_end);
    double longest = 0, last = 0;
    for (double w : f.win_times) {
        if (w > to) break;
        if (w >= from) longest = std::max(longest, w - last);
        last = w;
    }
    // The wait still open at the end of the stretch.
    const bool ended = f.campaign_end && *f.campaign_end <= to;
    if (to > from && !ended) longest = std::max(longest, to - last);
    return longest;
}

}  // namespace game::sim
