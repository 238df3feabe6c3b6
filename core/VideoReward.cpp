/*
 * Caps the star coins one video pays: the overload for a running game gathers the rate and the
 * recent earnings, and the plain one does the arithmetic.
 */
#include "core/VideoReward.h"

#include <algorithm>
#include <cmath>

#include "core/AffordHint.h"
#include "core/RunState.h"

namespace game {

double video_coin_cap(double live_rate, double earned_recently) {
    // A NaN or infinite input counts as 0, so the floor is still paid.
    const double rate = std::isfinite(live_rate) ? std::max(0.0, live_rate) : 0.0;
    const double earned = std::isfinite(earned_recently) ? std::max(0.0, earned_recently) : 0.0;
    // The floor is applied last and so wins: rate 1 and earned 500 give min(7200, 500) = 500, but
    // earned 100 gives 300.
    return std::max(video_coin_floor, std::min(rate * video_reward_seconds, earned));
}

double video_coin_cap(const RunState& state, Ledger& ledger) {
    const double rate = star_coin_rate(state, ledger);
    // Without the callback the earnings equal the rate's own product, so they do not lower the
    // cap.
    const double earned = state.recent_star_coin_earned ? state.recent_star_coin_earned(video_reward_seconds)
                                                        : rate * video_reward_seconds;
    return video_coin_cap(rate, earned);
}

}  // namespace game
