#pragma once

namespace game {

// What an event choice pays in `currency`, from its table amount and the event reward
// factor (1 + V8 / 100). What counts things comes whole, rounded by whole_count, so no
// fraction of a point, a fragment or a box builds up. A star-coin amount is a number of seconds
// of the mines' output (`coins_per_second`, at least 1), so the reward keeps pace with
// the player instead of dwarfing the first mines.
double event_reward_amount(int currency, double table_amount, double factor, double coins_per_second);

}  // namespace game
