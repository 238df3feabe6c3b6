#pragma once
#include <string>

namespace game {

class Mining;

// Makes every save table usable before the game reads it: a commit left by a stop is
// finished, leftover temp files go, a missing table is copied from its default, and one
// that is not a table (does not parse, no "data" list of objects, a folder, a huge file)
// is renamed aside (never deleted) and then copied from its default; fields missing or
// of the wrong kind and numbers out of their range are repaired from the default records
// (TableRepair). A save that exists and parses is never overwritten. Tables are done in
// the first-run order (gift, planet, mine, ...). Returns how many tables were copied.
int seed_save_tables(Mining& hub);

// The first save table that exists but cannot be read (permission denied, an I/O error), as
// "cannot read PATH: REASON", or empty. Such a table must never be replaced by its default:
// the game stops before writing anything. A folder in a table's place is not this case:
// seeding keeps it aside like a table that does not parse.
std::string unreadable_save_table(Mining& hub);

}  // namespace game
