#pragma once

namespace engine {
class Log;
}

namespace game {

class Ledger;
class Tables;

// Pays a won battle's three reward slots, `factor` times each (2 for the doubled claim),
// and marks the battle done with the same payout, so that a stop before the claim loses
// nothing (the battle is fought again) and a claim is never paid twice. False, paying
// nothing, when the battle is missing or already done.
bool pay_battle_rewards(Tables& tables, Ledger& ledger, engine::Log& log, int battle_id, double factor);

}  // namespace game
