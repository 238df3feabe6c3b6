/*
 * Renders a double as short label text: currency_unit_mapping scales it to a suffix step and
 * two_decimal writes the scaled value.
 */
#include "core/NumberFormat.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace game {

std::string two_decimal(double num) {
    if (std::isnan(num)) return "0";
    double rounded = std::round(num * 100.0) / 100.0;
    if (rounded == 0) rounded = 0;  // no "-0"
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", rounded);
    std::string s = buf;
    auto dot = s.find('.');
    // The point must be there before zeros are cut: "100.00" shrinks to "100." and then "100",
    // while text without a point keeps its zeros.
    if (dot != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    return s;
}

std::string currency_unit_mapping(double num) {
    static const std::array<const char*, 19> suffixes = {
        "", "k", "m", "b", "t", "aa", "ab", "ac", "ad", "ae",
        "af", "ag", "ah", "ai", "aj", "ak", "al", "am", "an"};
    if (std::isnan(num)) return "0";
    for (std::size_t row = 0; row < suffixes.size(); ++row) {
        const double bound = std::pow(10.0, 3.0 * static_cast<double>(row + 1));
        // The first bound above num picks the row: 1500 passes 10^3, stops at 10^6 and is divided
        // by 10^3, giving "1.5k".
        if (num < bound) {
            const double divisor = std::pow(10.0, 3.0 * static_cast<double>(row));
            return two_decimal(num / divisor) + suffixes[row];
        }
    }
    return "无穷大";
}

}  // namespace game
