#pragma once
#include <string>
#include <vector>

#include "tools/simulate/CampaignFigures.h"
#include "tools/simulate/Progress.h"
#include "tools/simulate/SimOptions.h"

namespace game::sim {

// Everything one run measured.
struct SimResult {
    bool started = false;
    std::vector<ProgressSample> samples;
    Milestones milestones;
    std::vector<std::string> notes;
    BotCounters counters;
    CampaignFigures campaign;
    std::vector<double> purchase_times;  // game times of every unlock, upgrade and buff
    double game_seconds = 0;
    double real_seconds = 0;
    long long frames = 0;
};

// Plays the game for the span of the options: the bot's turns, frames while it waits a
// little or something runs only while the game is open, and stretches away otherwise.
SimResult run_simulation(const SimOptions& options);

}  // namespace game::sim
