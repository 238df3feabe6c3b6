#pragma once
#include <optional>
#include <string>

namespace game {

// Minutes at which time away starts to pay.
constexpr int offline_min_minutes = 5;

// The cap on paid minutes for a type-5 buff value of `v5` hours.
double offline_cap_minutes(double v5);

// The whole minutes to pay for leaving at `exit_time` with `rate` coins per second, now
// `now`: nothing when away less than five minutes, never left (exit_time 0), the rate is
// not positive or the clock went back; otherwise the minutes away, cut to the cap.
std::optional<double> offline_paid_minutes(double now, double exit_time, double rate, double cap_minutes);

// Whole minutes from `exit_time` to `now`, cut toward zero (negative if the clock went back).
double offline_minutes_away(double now, double exit_time);

// What the dialog says of the time away: "离线 47分", or when the cap cut it
// "离线 5小时12分，按上限4小时计算".
std::string offline_away_text(double minutes_away, double cap_minutes);

// Coins for `minutes` at `rate` per second.
inline double offline_income(double minutes, double rate) { return minutes * rate * 60; }

}  // namespace game
