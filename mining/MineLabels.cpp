/*
 * Formats a mine slot's numbers for display; the output value and time may carry BBCode and need a
 * rich text control, the rest is plain text.
 */
#include "mining/MineLabels.h"

#include <cmath>
#include <cstdio>

#include "core/NumberFormat.h"

namespace game {

namespace {
constexpr const char* bonus_colour = "[color=#6abe30]";
}

std::string level_text(int level) { return "Lv." + std::to_string(level); }

// `value` arrives already formatted. A factor of 1.25 adds the 25% mark, and exactly 1.0 adds
// none.
std::string output_value_text(const std::string& value, double value_factor) {
    std::string s = value;
    if (value_factor != 1.0) s += std::string(bonus_colour) + " (+" + two_decimal((value_factor - 1.0) * 100.0) + "%)[/color]";
    return s;
}

std::string output_time_text(double interval, double interval_factor) {
    std::string s = two_decimal(interval) + "s";
    if (interval_factor != 1.0) s += std::string(bonus_colour) + " (-" + two_decimal((1.0 - interval_factor) * 100.0) + "%)[/color]";
    return s;
}

// Fractions are cut off, so 125.9 shows as 02:05. There is no hours field: 3600 shows as 60:00.
std::string left_time_text(double seconds_left) {
    // A NaN or negative time left shows as nothing left.
    const long long whole = std::isfinite(seconds_left) && seconds_left > 0 ? static_cast<long long>(seconds_left) : 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld", whole / 60, whole % 60);
    return buf;
}

std::string output_tip_text(const std::string& value) { return "+" + value; }

}  // namespace game
