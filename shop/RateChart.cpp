/*
 * Draws the chart with panels and labels that the constructor creates once; show() then only
 * moves, resizes, relabels and hides them. axis_ticks() chooses the scale, and its last tick
 * stands for the full plot height, so bars and grid lines share one measure. The time axis depends
 * only on the slot count and slot length, and is written once.
 */
#include "shop/RateChart.h"

#include <algorithm>
#include <cmath>

#include "core/NumberFormat.h"
#include "core/UiStyle.h"
#include "engine/ui/Label.h"

namespace game {

namespace {
constexpr double tick_font = 20, tick_len = 6;
constexpr double label_h = 28;

engine::Label* tick_label(engine::Control& parent, const std::string& name, engine::Rect r, engine::TextAlign align) {
    auto* label = parent.add<engine::Label>(name, "", tick_font);
    label->set_rect(r);
    label->style.color = palette::muted;
    label->style.align = align;
    return label;
}

std::string hours_ago_text(double hours) {
    if (hours <= 0) return "现在";
    return two_decimal(hours) + "小时前";
}
}  // namespace

std::vector<double> axis_ticks(double peak) {
    if (!(peak > 0) || !std::isfinite(peak)) return {0, 1};
    const double steps = static_cast<double>(RateChart::max_value_ticks - 1);
    const double raw = peak / steps;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    // Used when even 5 times the power is too small: a peak of 2400 gives a raw step of 600, so
    // the step becomes 1000 and the axis ends at 3000.
    double step = 10 * power;
    for (double m : {1.0, 2.0, 5.0})
        if (m * power >= raw * (1 - 1e-9)) {
            step = m * power;
            break;
        }
    std::vector<double> ticks;
    // The small allowance keeps a quotient a hair above 4 from rounding up to a fifth step, for
    // which show() has no label.
    const auto count = static_cast<int>(std::ceil(peak / step - 1e-9));
    // At least one step is written, so the last tick is above zero and show() can divide by it.
    for (int k = 0; k <= std::max(1, count); ++k) ticks.push_back(k * step);
    return ticks;
}

RateChart::RateChart(std::string name, engine::Vec2 size, std::size_t slots, double slot_seconds)
    : engine::Control(std::move(name), size), m_plot_size{size.x - value_axis_w, size.y - time_axis_h} {
    m_plot = add<engine::Control>("Plot", m_plot_size);
    m_plot->position = {value_axis_w, 0};
    for (std::size_t k = 0; k < max_value_ticks; ++k) {
        m_grid.push_back(line("Grid" + std::to_string(k), {0, 0, m_plot_size.x, 1}, 45));
        m_value_labels.push_back(tick_label(*this, "YTick" + std::to_string(k), {0, 0, value_axis_w - 14, label_h},
                                            engine::TextAlign::Right));
    }
    for (std::size_t i = 0; i < slots; ++i) {
        auto* bar = m_plot->add<engine::Panel>("Bar" + std::to_string(i), engine::Vec2{1, 2}, palette::gold_light.with_alpha(220));
        bar->radius = 0;
        bar->edge_width = 0;
        bar->visible = false;
        m_bars.push_back(bar);
    }
    line("ValueAxis", {0, 0, 2, m_plot_size.y}, 150);
    line("TimeAxis", {0, m_plot_size.y - 1, m_plot_size.x, 2}, 150);
    build_time_axis(static_cast<double>(slots) * slot_seconds);
}

engine::Panel* RateChart::line(const std::string& name, engine::Rect r, int alpha) {
    auto* l = m_plot->add<engine::Panel>(name, engine::Vec2{r.w, r.h}, palette::muted.with_alpha(alpha));
    l->position = {r.x, r.y};
    l->radius = 0;
    l->edge_width = 0;
    return l;
}

void RateChart::build_time_axis(double span_seconds) {
    const double hours = span_seconds / 3600;
    for (std::size_t k = 0; k < time_ticks; ++k) {
        const double share = static_cast<double>(k) / static_cast<double>(time_ticks - 1);
        const double x = share * m_plot_size.x;
        // The last mark is pulled in by its own width of 2, so it ends flush with the plot.
        line("TimeMark" + std::to_string(k), {std::min(x, m_plot_size.x - 2), m_plot_size.y, 2, tick_len}, 150);
        // Centred on its mark: the first reaches under the value axis, the last into the margin.
        const double w = 120;
        tick_label(*this, "XTick" + std::to_string(k), {value_axis_w + x - w / 2, m_plot_size.y + tick_len, w, label_h},
                   engine::TextAlign::Center)->text =
            hours_ago_text(hours * (1 - share));
    }
}

void RateChart::show(const std::vector<double>& rates, const std::function<std::string(double)>& number) {
    const std::size_t slots = m_bars.size();
    // Starting from 0 and skipping non-finite rates keeps one bad or negative value from spoiling
    // the scale.
    double peak = 0;
    for (double r : rates)
        if (std::isfinite(r)) peak = std::max(peak, r);
    const std::vector<double> ticks = axis_ticks(peak);
    const double top = ticks.back();
    for (std::size_t k = 0; k < max_value_ticks; ++k) {
        const bool shown = k < ticks.size();
        // Tick 0 gets a label but no grid line, as the time axis already runs there.
        m_grid[k]->visible = shown && k > 0;
        m_value_labels[k]->visible = shown;
        if (!shown) continue;
        // y grows downwards: with a top of 800, tick 200 lies at three quarters of the height.
        const double y = m_plot_size.y * (1 - ticks[k] / top);
        m_grid[k]->position.y = y;
        // The lowest label is held inside the plot instead of centred on its tick, which keeps it
        // off the time labels.
        m_value_labels[k]->position.y = std::clamp(y - label_h / 2, -label_h / 2, m_plot_size.y - label_h);
        m_value_labels[k]->text = number(ticks[k]);
    }
    const double slot = m_plot_size.x / static_cast<double>(std::max<std::size_t>(1, slots));
    // The newest slot stands at the right edge, as a day scrolls past.
    const std::size_t offset = slots - std::min(rates.size(), slots);
    for (std::size_t i = 0; i < slots; ++i) {
        engine::Panel* bar = m_bars[i];
        bar->visible = i >= offset;
        if (!bar->visible) continue;
        // With 10 slots and 4 rates the offset is 6: bar 6 takes rates[0] and bar 9 takes
        // rates[3].
        const double rate = rates[rates.size() - (slots - i)];
        const double h = std::isfinite(rate) ? std::clamp(m_plot_size.y * rate / top, 0.0, m_plot_size.y) : 0.0;
        // A bar less than one unit high is hidden, so a zero or non-finite rate leaves a gap.
        bar->visible = h >= 1;
        bar->size = {std::max(1.0, slot - 1), h};
        bar->position = {static_cast<double>(i) * slot + 1, m_plot_size.y - h};
    }
}

}  // namespace game
