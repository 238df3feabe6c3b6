#pragma once
#include <functional>
#include <vector>

#include "core/SlideInPanel.h"

namespace engine {
class Label;
}

namespace game {

class SoundManager;
class Tables;
struct ArtSet;

class StatsKeeper;
class Preferences;
class RateChart;

// `StatsPage`: what the player's time has built, from the settings: time played and time
// away paid, star coins earned, explorations, planets, the highest mine level, buffs,
// battles, boxes and videos; the mines' output (`output_rate`, the top bar's figure) beside
// the star coins that came in lately, and a chart of those over the last day of play.
// Refreshed each time it opens.
class StatsPage : public SlideInPanel {
public:
    StatsPage(Tables& tables, const ArtSet& art, SoundManager& sound, const StatsKeeper& keeper,
              Preferences& preferences, std::function<double()> output_rate);
    const char* type_name() const override { return "StatsPage"; }

    void refresh();

protected:
    void on_opened() override { refresh(); }

private:
    Tables& m_tables;
    const ArtSet& m_art;
    void build();
    engine::Label* add_line(int row, const char* name, const char* caption);
    void draw_chart();
    int highest_mine_level();

    const StatsKeeper& m_keeper;
    const Preferences& m_preferences;
    std::vector<std::pair<engine::Label*, std::function<std::string()>>> m_values;
    std::function<double()> m_output_rate;
    RateChart* m_chart = nullptr;
    engine::Label* m_chart_peak = nullptr;
};

}  // namespace game
