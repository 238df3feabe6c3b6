/*
 * Rounds the label's numbers down to what is shown and formats the text from those same values, so
 * that equal ShownPoints give equal text.
 */
#include "explore/PointLabelText.h"

#include <cmath>
#include <cstdio>

namespace game {

namespace {
// NaN and infinity have no integer value to cast to, so they count as 0.
long long whole(double v) { return std::isfinite(v) ? static_cast<long long>(std::floor(v)) : 0; }
}  // namespace

ShownPoints shown_points(double stock, int limit, double time_left) {
    // Exactly -1 passes through as the mark for no clock. Other negative times become 0, as -0.5
    // would otherwise floor to -1 and hide the clock.
    return {whole(stock), limit, time_left == -1 ? -1 : std::max(0LL, whole(time_left))};
}

std::string explore_point_text(double stock, int limit, double time_left) {
    const ShownPoints shown = shown_points(stock, limit, time_left);
    // Rewards may take the stock past the cap; the fraction never reads past its limit.
    const long long over = shown.stock - shown.limit;
    std::string out = std::to_string(over > 0 ? shown.limit : shown.stock) + "/" + std::to_string(shown.limit);
    if (over > 0) out += " (+" + std::to_string(over) + ")";
    if (shown.seconds == -1) return out;
    char clock[32];
    // 247.9 seconds left reads [04:07]; minutes run on past 59, with no hours.
    std::snprintf(clock, sizeof clock, " [%02lld:%02lld]", shown.seconds / 60, shown.seconds % 60);
    return out + clock;
}

}  // namespace game
