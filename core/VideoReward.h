#pragma once

namespace game {

class Ledger;
struct RunState;

// The most star coins one rewarded video pays: two hours of the live output, but no more
// than the player took in over the last two hours of play (early on the output grows
// faster than prices, and one video must not skip a mine's whole climb), and at least a
// new player's floor.
constexpr double video_reward_seconds = 2 * 60 * 60;
constexpr double video_coin_floor = 300;
double video_coin_cap(double live_rate, double earned_recently);
// The same with the live rate and the recent earnings the running game reports.
double video_coin_cap(const RunState& state, Ledger& ledger);

}  // namespace game
