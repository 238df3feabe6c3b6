#pragma once

namespace game {

class Mining;

// Pays a won battle's three reward slots, `factor` times each (2 for the doubled claim),
// and marks the battle done with the same payout, so that a stop before the claim loses
// nothing (the battle is fought again) and a claim is never paid twice. False, paying
// nothing, when the battle is missing or already done.
bool pay_battle_rewards(Mining& hub, int battle_id, double factor);

}  // namespace game
