#pragma once
#include <string>

namespace game {

// The point label: "3/10 [04:07]" while counting, "10/10" when `time_left` is -1.
std::string explore_point_text(double stock, int limit, double time_left);

}  // namespace game
