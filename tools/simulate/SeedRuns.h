#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "tools/simulate/SimOptions.h"
#include "tools/simulate/Simulation.h"

namespace game::sim {

// Plays one seed's run into the folder its options name; false if it failed.
using SeedRun = std::function<bool(const SimOptions& one, SimResult& result)>;

// Plays every seed from `options.seed` to `options.last_seed`, each into DIR/seed<N>/, up to
// `options.jobs` at once, each in a process of its own (a run is one thread's work). Fills
// `runs` in seed order with what the seed summary needs; false if any run failed.
bool run_seeds(const SimOptions& options, const SeedRun& run, std::vector<std::pair<std::uint64_t, SimResult>>& runs);

}  // namespace game::sim
