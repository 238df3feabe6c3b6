#pragma once
#include <string>

namespace engine {
class Log;
}

namespace game {

class Backups;
class Tables;

// What seeding works with: the tables (their store and paths), the backups it restores
// from, and the log it reports to.
struct SeedingParts {
    Tables& tables;
    Backups& backups;
    engine::Log& log;
};

// Makes every save table usable before the game reads it: a commit left by a stop is
// finished, leftover temp files of the game's files go, and a table that is not one (does
// not parse, nests too deeply, has no "data" list of objects or an empty one where records
// belong, is a folder, a link, a pipe, a huge file) is kept aside (never deleted) and
// restored from the newest backup that holds it whole, else from its default; a missing
// table the same, except on the first run, which copies the defaults. A damaged file keeps
// its place until the restored table replaces it, so a stop in between finds it again.
// Fields missing or of the wrong kind and numbers out of their range are repaired from the
// default records (TableRepair). A save that exists and is sound is never overwritten. A
// table the disk refuses is kept in memory for this run. Tables are done in the first-run
// order (gift, planet, mine, ...). Returns how many tables were written.
int seed_save_tables(const SeedingParts& parts);

// The first save table (or the journal) that exists but cannot be read (permission denied,
// an I/O error), as "cannot read PATH: REASON", or empty. Such a table must never be replaced by its default:
// the game stops before writing anything. A folder in a table's place is not this case:
// seeding keeps it aside like a table that does not parse; the same for a link or a pipe.
std::string unreadable_save_table(const Tables& tables);

}  // namespace game
