#pragma once
#include <string>

namespace game {

// The texts a mine slot shows, built from its numbers.

// "Lv." + level.
std::string level_text(int level);
// The ore value in the short number format, with a green "(+25%)" mark when buffed.
std::string output_value_text(const std::string& value, double value_factor);
// The interval in seconds with two decimals and "s", with a green "(-10%)" mark when buffed.
std::string output_time_text(double interval, double interval_factor);
// Whole seconds left as "%02d:%02d" minutes and seconds.
std::string left_time_text(double seconds_left);
// The floating "+" tip over a produced ore.
std::string output_tip_text(const std::string& value);

}  // namespace game
