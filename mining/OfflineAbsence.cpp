/*
 * Measures an absence from two clock readings in seconds, decides how many of its minutes are
 * paid, and words it for the dialog.
 */
#include "mining/OfflineAbsence.h"

#include <algorithm>
#include <cmath>

#include "core/TimeToAfford.h"

namespace game {

double offline_cap_minutes(double v5) { return 60 + v5 * 60; }

std::optional<double> offline_paid_minutes(double now, double exit_time, double rate, double cap_minutes) {
    // NaN would fail the comparisons below and come out as a payable absence.
    if (!std::isfinite(now) || !std::isfinite(exit_time) || !std::isfinite(rate)) return std::nullopt;
    const double minutes = offline_minutes_away(now, exit_time);
    if (minutes < offline_min_minutes || exit_time <= 0 || rate <= 0) return std::nullopt;
    return std::min(minutes, cap_minutes);
}

// 299 seconds give 4 minutes, and -90 seconds give -1.
double offline_minutes_away(double now, double exit_time) { return std::trunc((now - exit_time) / 60); }

std::string offline_away_text(double minutes_away, double cap_minutes) {
    const std::string away = "离线 " + span_text(minutes_away * 60);
    if (minutes_away <= cap_minutes) return away;
    return away + "，按上限" + span_text(cap_minutes * 60) + "计算";
}

}  // namespace game
