#include "mining/OfflineAbsence.h"

#include <algorithm>
#include <cmath>

namespace game {

double offline_cap_minutes(double v5) { return 60 + v5 * 60; }

std::optional<double> offline_paid_minutes(double now, double exit_time, double rate, double cap_minutes) {
    if (!std::isfinite(now) || !std::isfinite(exit_time) || !std::isfinite(rate)) return std::nullopt;
    const double minutes = std::trunc((now - exit_time) / 60);
    if (minutes < offline_min_minutes || exit_time <= 0 || rate <= 0) return std::nullopt;
    return std::min(minutes, cap_minutes);
}

}  // namespace game
