#pragma once
#include <string>

#include "engine/gfx/Image.h"
#include "tools/simulate/Simulation.h"

namespace game::sim {

// The star-coin rate over game time on a log scale (time too, for runs of six hours or
// more): one line, a grid line per power of
// ten (labelled), time marks along the bottom and a tick for every milestone reached.
engine::Image progress_chart(const SimResult& result);
bool write_progress_chart(const SimResult& result, const std::string& path, std::string& error);

}  // namespace game::sim
