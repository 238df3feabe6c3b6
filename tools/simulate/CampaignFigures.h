#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game::sim {

// What one run says about the long game: when battles were won, where gas came from and
// how many short visits ended with something bought.
struct CampaignFigures {
    std::vector<double> win_times;        // game time of each new battle won, in order
    std::optional<double> campaign_end;   // when the last battle was won
    std::map<std::string, double> gas_by_source;
    int visits = 0;                       // sessions begun after the first day
    int visits_with_purchase = 0;
    std::vector<std::string> stalls;      // one line each time a battle was lost three visits running
};

// Battles won by game time `t`.
int wins_by(const CampaignFigures& f, double t);
// The longest stretch without a new win among the stretches that end in [from, to], a
// stretch still open at `to` (or at the run's end, if sooner) included; none after the
// campaign's end.
double longest_win_wait(const CampaignFigures& f, double from, double to, double run_end);

}  // namespace game::sim
