#include "explore/PointLabelText.h"

#include <cmath>
#include <cstdio>

namespace game {

namespace {
long long whole(double v) { return std::isfinite(v) ? static_cast<long long>(std::floor(v)) : 0; }
}  // namespace

std::string explore_point_text(double stock, int limit, double time_left) {
    std::string out = std::to_string(whole(stock)) + "/" + std::to_string(limit);
    if (time_left == -1) return out;
    const long long seconds = std::max(0LL, whole(time_left));
    char clock[32];
    std::snprintf(clock, sizeof clock, " [%02lld:%02lld]", seconds / 60, seconds % 60);
    return out + clock;
}

}  // namespace game
