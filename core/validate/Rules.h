#pragma once
#include <string>

#include "core/records/Fields.h"
#include "core/validate/Finding.h"
#include "core/validate/TableSet.h"

namespace game {

// Each group of rules adds its findings for one part of the game's data.
void check_planets(const TableSet& set, Findings& out);
void check_mines_and_ores(const TableSet& set, Findings& out);
void check_builds(const TableSet& set, Findings& out);
void check_player(const TableSet& set, Findings& out);
void check_buffs(const TableSet& set, Findings& out);
void check_events(const TableSet& set, Findings& out);
void check_battles(const TableSet& set, Findings& out);
void check_units(const TableSet& set, Findings& out);
void check_prizes(const TableSet& set, Findings& out);
void check_shop(const TableSet& set, Findings& out);
// Every number field against the range its record's field list gives it.
void check_field_ranges(const TableSet& set, Findings& out);

// Small shared wording.
inline bool is_currency(int id) { return id >= 1 && id <= 13; }

}  // namespace game
