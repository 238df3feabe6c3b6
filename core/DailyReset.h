#pragma once

namespace game {

class Ledger;
class Tables;

// The UTC day of a Unix moment, counted from 1970-01-01 (a double: no range to overflow).
double utc_day_number(double unix_seconds);
// Whether `now` lies on a later UTC date than the last reset at `last_reset`. A clock set
// back gives no new day, so going back and forth cannot reset the daily limits twice.
bool is_past_reset_day(double last_reset, double now);

// Whether a reset also writes the game's version into the player record (at login).
enum class VersionStamp { Leave, Stamp };

// When today's UTC date is past that of the player's `login_time` (or, with
// VersionStamp::Stamp, the record has no `game_version`): every shop offer's `use_counts`
// goes to 0, and `sum_adv_counts` to 0 and `login_time` to now in the player record, all in
// one commit. With VersionStamp::Stamp, `game_version` becomes "1.1.2". Returns whether it
// reset.
bool daily_reset(Tables& tables, Ledger& ledger, double now, VersionStamp version);

}  // namespace game
