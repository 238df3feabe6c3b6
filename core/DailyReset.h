#pragma once

namespace game {

class Mining;

// When the UTC date of the player's `login_time` is not today's (or, with `stamp_version`,
// the record has no `game_version`): every shop offer's `use_counts` goes to 0, and
// `sum_adv_counts` to 0 and `login_time` to now in the player record. With
// `stamp_version`, `game_version` becomes "1.1.2". Returns whether it reset.
bool daily_reset(Mining& hub, bool stamp_version);

}  // namespace game
