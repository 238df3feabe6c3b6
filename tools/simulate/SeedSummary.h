#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/simulate/Simulation.h"

namespace game::sim {

// The longest stretch between two purchases in each hour of the active span, counted in
// the hour where the stretch ends: how steady the stream of decisions is.
std::vector<double> longest_purchase_gaps(const SimResult& result, double active_seconds);

// Several seeds' milestones side by side, each with the range over the seeds and how many
// times the latest is the earliest.
std::string seed_summary_text(const std::vector<std::pair<std::uint64_t, SimResult>>& runs, double active_seconds);

}  // namespace game::sim
