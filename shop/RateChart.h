#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Control.h"

namespace engine {
class Label;
}

namespace game {

// Round steps for a value axis from 0 to at least `peak`: 0, s, 2s ... with s of 1, 2 or 5
// times a power of ten, at most four steps; {0, 1} when there is nothing to show.
std::vector<double> axis_ticks(double peak);

// A bar chart of a rate over time: one bar a slot, the newest at the right edge, over a
// value axis of round steps on the left and a time axis in hours below. `Bar<i>` are the
// bars, `YTick<k>` and `XTick<k>` the tick labels.
class RateChart : public engine::Control {
public:
    static constexpr double value_axis_w = 92, time_axis_h = 34;
    static constexpr std::size_t max_value_ticks = 5, time_ticks = 5;

    RateChart(std::string name, engine::Vec2 size, std::size_t slots, double slot_seconds);
    const char* type_name() const override { return "RateChart"; }

    // `rates` oldest first (at most `slots` of them); `number` writes the value ticks.
    void show(const std::vector<double>& rates, const std::function<std::string(double)>& number);

private:
    void build_time_axis(double span_seconds);
    engine::Panel* line(const std::string& name, engine::Rect r, int alpha);

    engine::Vec2 m_plot_size;
    engine::Control* m_plot = nullptr;
    std::vector<engine::Panel*> m_bars;
    std::vector<engine::Panel*> m_grid;
    std::vector<engine::Label*> m_value_labels;
};

}  // namespace game
