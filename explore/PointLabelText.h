#pragma once
#include <string>

namespace game {

// The point label: "3/10 [04:07]" while counting, "10/10" when `time_left` is -1, and
// "10/10 (+2)" for a stock of 12 that rewards took past the cap.
std::string explore_point_text(double stock, int limit, double time_left);

// What the label shows of its numbers: the stock, the limit and the whole seconds left
// (-1 at the cap). The label's text changes exactly when this does.
struct ShownPoints {
    long long stock = 0;
    int limit = 0;
    long long seconds = -1;
    bool operator==(const ShownPoints&) const = default;
};
ShownPoints shown_points(double stock, int limit, double time_left);

}  // namespace game
