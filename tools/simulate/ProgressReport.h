#pragma once
#include <string>

#include "tools/simulate/Simulation.h"

namespace game::sim {

// The column names of progress.csv, in order.
extern const char* const progress_columns[];
extern const int progress_column_count;

// Writes DIR/progress.csv and DIR/milestones.txt; false, with the reason, if a file could
// not be written.
bool write_progress_csv(const SimResult& result, const std::string& path, std::string& error);
bool write_milestones(const SimResult& result, const SimOptions& options, const std::string& path, std::string& error);
// The milestones as a few lines of plain text, also printed at the end of a run.
std::string milestone_text(const SimResult& result, const SimOptions& options);

}  // namespace game::sim
