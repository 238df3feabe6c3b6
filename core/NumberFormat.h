#pragma once
#include <string>

namespace game {

// Rounded to two decimals, trailing zeros and a bare point dropped: 1.234 -> "1.23",
// 2.999 -> "3", 12.5 -> "12.5", -5 -> "-5".
std::string two_decimal(double num);
// The short number format with the suffix ladder k, m, b, t, aa ... an; "无穷大" from 10^57.
std::string currency_unit_mapping(double num);

}  // namespace game
