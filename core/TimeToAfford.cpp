/*
 * Turns a balance, a price and an income rate into a waiting time, and that into short text.
 * afford_text joins the two steps: no value gives the caller's no_income, zero gives an empty
 * string, and the rest goes through span_text.
 */
#include "core/TimeToAfford.h"

#include <cmath>
#include <cstdint>

namespace game {

std::optional<double> seconds_to_afford(double balance, double price, double rate) {
    if (!std::isfinite(balance) || !std::isfinite(price)) return std::nullopt;
    // Tested before the rate, so something affordable gives 0 even without income.
    if (balance >= price) return 0.0;
    if (!std::isfinite(rate) || rate <= 0) return std::nullopt;
    const double seconds = (price - balance) / rate;
    if (!std::isfinite(seconds)) return std::nullopt;
    return seconds;
}

std::string span_text(double seconds) {
    // Past about 31 years a span says nothing more to a player.
    constexpr double cap = 1e9;
    const auto total = static_cast<std::int64_t>(std::ceil(std::fmin(std::fmax(seconds, 0.0), cap)));
    const std::int64_t days = total / 86400, hours = total % 86400 / 3600;
    const std::int64_t minutes = total % 3600 / 60, secs = total % 60;
    auto part = [](std::int64_t n, const char* unit) { return std::to_string(n) + unit; };
    // Shows at most two neighbouring units: 90061 s is 1 day, 1 hour, 1 minute and 1 second, and
    // reads 1天1小时.
    if (days > 0) return part(days, "天") + (hours > 0 ? part(hours, "小时") : "");
    if (hours > 0) return part(hours, "小时") + (minutes > 0 ? part(minutes, "分") : "");
    if (minutes > 0) return part(minutes, "分") + (secs > 0 ? part(secs, "秒") : "");
    return part(secs, "秒");
}

std::string afford_text(double balance, double price, double rate, const std::string& no_income) {
    const auto seconds = seconds_to_afford(balance, price, rate);
    if (!seconds) return no_income;
    if (*seconds <= 0) return "";
    return "还需 " + span_text(*seconds);
}

}  // namespace game
