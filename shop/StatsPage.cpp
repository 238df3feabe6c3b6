/*
 * Builds a page of captioned figures with a rate chart below them, and fills both in on demand.
 * `build` makes the labels once and stores each value label in `m_values` beside a function that
 * produces its text. `refresh` calls those functions and redraws the chart, so a figure is as
 * fresh as the last refresh and does not move by itself while the page stays open. Numbers pass
 * through the player's notation, and a change of preferences therefore refreshes the page too.
 */
#include "shop/StatsPage.h"

#include <algorithm>

#include "art/ArtSet.h"
#include "core/SaveStore.h"
#include "core/NumberNotation.h"
#include "core/Preferences.h"
#include "core/StatsKeeper.h"
#include "core/Tables.h"
#include "core/TimeToAfford.h"
#include "core/UiStyle.h"
#include "shop/RateChart.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace game {

namespace {
constexpr double stats_x = 45, stats_y = 230, stats_w = 660, line_h = 50;
constexpr int line_count = 12;
// The layout below is chained from the row count: 12 rows of 50 end at 640, the heading starts at
// 664, the chart at 728, and the page is 998 high. A thirteenth row would push all of these down
// by 50.
constexpr double rows_end = 40 + line_count * line_h;
// The chart's heading stands clear of the last row, the chart's frame just below the heading.
constexpr double chart_heading_top = rows_end + 24, chart_heading_h = 44;
constexpr double chart_top = chart_heading_top + chart_heading_h + 20, chart_h = 230, chart_w = 604;
constexpr double stats_h = chart_top + chart_h + 40;

SlideInPanel::Layout stats_layout() { return {110, 110, {stats_x, stats_y, stats_w, stats_h}}; }
}  // namespace

StatsPage::StatsPage(Tables& tables, const ArtSet& art, SoundManager& sound, const StatsKeeper& keeper,
                     Preferences& preferences, std::function<double()> output_rate)
    : SlideInPanel(art, sound, {"StatsPage", "StatsShadow", "StatsTitle", "StatsMainSection"}, stats_layout()),
      m_tables(tables),
      m_art(art),
      m_keeper(keeper),
      m_preferences(preferences),
      m_output_rate(std::move(output_rate)) {
    // `build` has to come before the first `refresh`, which writes through `m_chart_peak` and
    // `m_chart` without a null check.
    build();
    preferences.changed.connect(life(), [this] { refresh(); });
}

// Adds one row and returns its value label, left empty until `refresh` fills it. The value is
// right-aligned and ends at x 630, so figures of different lengths line up 30 short of the page's
// right edge.
engine::Label* StatsPage::add_line(int row, const char* name, const char* caption) {
    auto* label = main_section()->add<engine::Label>(std::string(name) + "Caption", caption, 30);
    label->set_rect({36, 40 + row * line_h, 300, line_h});
    label->style.color = palette::muted;
    auto* value = main_section()->add<engine::Label>(name, "", 30);
    value->set_rect({330, 40 + row * line_h, 300, line_h});
    value->style.color = palette::text;
    value->style.bold = true;
    value->style.align = engine::TextAlign::Right;
    return value;
}

void StatsPage::build() {
    // The star coin stands for what the page counts most: coins earned and their rate.
    add_ribbon(m_art.photo_frames.frame("currency_icon", 0), "统计");
    add_close_button("StatsCloseButton");

    // Reads the notation when called, not when created, so the stored functions follow a later
    // change of it. They capture `number` by value because they outlive this local.
    auto number = [this](double v) { return format_number(v, m_preferences.notation()); };
    // The stored functions go on reading through `s` after `build` returns, so it must refer to
    // stats that live as long as the page.
    const PlayStats& s = m_keeper.stats();
    struct Line {
        const char* name;
        const char* caption;
        std::function<std::string()> value;
    };
    // The array's size is `line_count`, so a new row needs that constant raised as well. A count
    // above the number of entries would leave a null name, which `add_line` cannot turn into a
    // string. Without an output rate function the output row shows zero.
    const Line lines[line_count] = {
        {"StatTimePlayed", "游戏时长", [&s] { return span_text(s.time_played); }},
        {"StatTimeAway", "离线收益时长", [&s] { return span_text(s.time_away_paid); }},
        {"StatCoins", "累计获得星币", [&s, number] { return number(s.star_coin_earned); }},
        {"StatExplorations", "探索次数", [&s, number] { return number(s.explorations); }},
        {"StatPlanets", "占领 / 放弃星球", [&s, number] { return number(s.planets_taken) + " / " + number(s.planets_given_up); }},
        {"StatMineLevel", "最高矿场等级", [this] { return "Lv." + std::to_string(highest_mine_level()); }},
        {"StatBuffs", "购买强化", [&s, number] { return number(s.buffs_bought); }},
        {"StatBattles", "战斗 胜 / 负", [&s, number] { return number(s.battles_won) + " / " + number(s.battles_lost); }},
        {"StatBoxes", "开启资源箱", [&s, number] { return number(s.boxes_opened); }},
        {"StatVideos", "观看视频", [&s, number] { return number(s.videos_watched); }},
        // The mines' pace, as the top bar shows it; what came in lately besides, told apart,
        // since harvests, double drops and rewards make it differ.
        {"StatOutput", "单位产出", [this, number] { return number(m_output_rate ? m_output_rate() : 0) + "/s"; }},
        {"StatRateNow", "近15分钟实得", [&s, number] { return number(s.recent_coin_rate()) + "/s"; }},
    };
    for (int i = 0; i < line_count; ++i) m_values.emplace_back(add_line(i, lines[i].name, lines[i].caption), lines[i].value);

    auto* heading = main_section()->add<engine::Label>("StatChartTitle", "最近一天的实得星币速率", 28);
    heading->set_rect({36, chart_heading_top, 400, chart_heading_h});
    heading->style.color = palette::muted;
    m_chart_peak = main_section()->add<engine::Label>("StatChartPeak", "", 24);
    m_chart_peak->set_rect({330, chart_heading_top, 300, chart_heading_h});
    m_chart_peak->style.color = palette::muted;
    m_chart_peak->style.align = engine::TextAlign::Right;
    // The frame starts 12 above the chart and ends 12 below it, from 716 to 970, which leaves 8
    // clear under the heading's end at 708.
    auto* frame = main_section()->add<engine::Panel>("StatChartFrame", engine::Vec2{chart_w + 24, chart_h + 24},
                                                     engine::Color(6, 16, 40, 200));
    frame->position = {18, chart_top - 12};
    frame->radius = 12;
    m_chart = main_section()->add<RateChart>("StatChart", engine::Vec2{chart_w - 10, chart_h}, PlayStats::bucket_count,
                                             PlayStats::bucket_seconds);
    m_chart->position = {24, chart_top};
}

// Gives 0 when there are no mines, so the row then reads "Lv.0".
int StatsPage::highest_mine_level() {
    int best = 0;
    for (const LoadMine& m : m_tables.read<LoadMine>()) best = std::max(best, m.level);
    return best;
}

void StatsPage::draw_chart() {
    const auto rates = m_keeper.stats().coin_rates();
    // `max_element` on an empty range returns its end, which must not be dereferenced; with no
    // rates yet the peak is 0.
    const double peak = rates.empty() ? 0 : *std::max_element(rates.begin(), rates.end());
    auto number = [this](double v) { return format_number(v, m_preferences.notation()); };
    m_chart_peak->text = "峰值 " + number(peak) + "/s";
    m_chart->show(rates, number);
}

void StatsPage::refresh() {
    for (auto& [label, value] : m_values) label->text = value();
    draw_chart();
}

}  // namespace game
