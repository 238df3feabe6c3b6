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
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace game {

namespace {
constexpr double stats_x = 45, stats_y = 250, stats_w = 660, line_h = 54;
constexpr int line_count = 11;
constexpr double chart_top = 40 + line_count * line_h + 60, chart_h = 190, chart_w = 600;
constexpr double stats_h = chart_top + chart_h + 70;

SlideInPanel::Layout stats_layout() { return {110, 110, {stats_x, stats_y, stats_w, stats_h}}; }
}  // namespace

StatsPage::StatsPage(Tables& tables, const ArtSet& art, SoundManager& sound, const StatsKeeper& keeper,
                     Preferences& preferences)
    : SlideInPanel(art, sound, {"StatsPage", "StatsShadow", "StatsTitle", "StatsMainSection"}, stats_layout()),
      m_tables(tables),
      m_art(art),
      m_keeper(keeper),
      m_preferences(preferences) {
    build();
    preferences.changed.connect(life(), [this] { refresh(); });
}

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

    auto number = [this](double v) { return format_number(v, m_preferences.notation()); };
    const PlayStats& s = m_keeper.stats();
    struct Line {
        const char* name;
        const char* caption;
        std::function<std::string()> value;
    };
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
        {"StatRateNow", "当前星币速率", [&s, number] {
             auto rates = s.coin_rates();
             return number(rates.empty() ? 0 : rates.back()) + "/s";
         }},
    };
    for (int i = 0; i < line_count; ++i) m_values.emplace_back(add_line(i, lines[i].name, lines[i].caption), lines[i].value);

    auto* heading = main_section()->add<engine::Label>("StatChartTitle", "最近一天的星币速率", 28);
    heading->set_rect({36, chart_top - 70, 400, 44});
    heading->style.color = palette::muted;
    m_chart_peak = main_section()->add<engine::Label>("StatChartPeak", "", 24);
    m_chart_peak->set_rect({330, chart_top - 70, 300, 44});
    m_chart_peak->style.color = palette::muted;
    m_chart_peak->style.align = engine::TextAlign::Right;
    auto* frame = main_section()->add<engine::Panel>("StatChartFrame", engine::Vec2{chart_w + 20, chart_h + 20},
                                                     engine::Color(6, 16, 40, 200));
    frame->position = {20, chart_top - 10};
    frame->radius = 12;
    m_chart = main_section()->add<engine::Control>("StatChart", engine::Vec2{chart_w, chart_h});
    m_chart->position = {30, chart_top};
    for (std::size_t i = 0; i < PlayStats::bucket_count; ++i) {
        auto* bar = m_chart->add<engine::Panel>("Bar" + std::to_string(i), engine::Vec2{1, 2}, palette::gold_light.with_alpha(220));
        bar->radius = 0;
        bar->edge_width = 0;
        bar->visible = false;
    }
}

int StatsPage::highest_mine_level() {
    int best = 0;
    for (const LoadMine& m : m_tables.read<LoadMine>()) best = std::max(best, m.level);
    return best;
}

void StatsPage::draw_chart() {
    const auto rates = m_keeper.stats().coin_rates();
    const double peak = rates.empty() ? 0 : *std::max_element(rates.begin(), rates.end());
    m_chart_peak->text = "峰值 " + format_number(peak, m_preferences.notation()) + "/s";
    const double slot = chart_w / static_cast<double>(PlayStats::bucket_count);
    // The newest bucket stands at the right edge, as a day scrolls past.
    const std::size_t offset = PlayStats::bucket_count - std::min(rates.size(), PlayStats::bucket_count);
    for (std::size_t i = 0; i < PlayStats::bucket_count; ++i) {
        auto* bar = static_cast<engine::Panel*>(m_chart->child(static_cast<int>(i)));
        bar->visible = i >= offset;
        if (!bar->visible) continue;
        const double rate = rates[i - offset];
        const double h = peak > 0 ? std::max(2.0, chart_h * rate / peak) : 2.0;
        bar->size = {std::max(1.0, slot - 1), h};
        bar->position = {static_cast<double>(i) * slot, chart_h - h};
    }
}

void StatsPage::refresh() {
    for (auto& [label, value] : m_values) label->text = value();
    draw_chart();
}

}  // namespace game
