#pragma once
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "core/validate/Finding.h"
#include "core/validate/TableSet.h"

namespace game {

// Every finding about a set of tables: what went wrong reading them, each table against
// its schema and the rules that tie the tables together.
std::vector<Finding> validate_tables(const TableSet& set);

// For start-up: checks the save tables of a data directory, writes one log line per
// finding and returns how many there were. The game goes on whatever it finds.
int log_save_findings(const std::string& data_dir, engine::Log& log);

}  // namespace game
