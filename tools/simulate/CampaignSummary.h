#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/simulate/Simulation.h"

namespace game::sim {

// One run's long game on one line: battles won by each mark, the longest waits for a new
// win, the campaign's end, the visits that bought something and gas a day by source.
std::string campaign_line(const SimResult& result);
// The run's stall lines, at most `most` of them and a count of the rest.
std::string stall_text(const SimResult& result, std::size_t most);
// Every seed's line, then each figure's lowest / median / highest over the seeds.
std::string campaign_summary_text(const std::vector<std::pair<std::uint64_t, SimResult>>& runs);

}  // namespace game::sim
