#pragma once

namespace engine {
class Log;
}

namespace game {

class Ledger;
class TableCommit;

// Stages into `tx` a won battle's three reward slots, `factor` times each (2 for the doubled
// claim), and the battle's done mark with the same payout, so that a stop before the claim
// loses nothing (the battle is fought again) and a claim is never paid twice. False, staging
// nothing, when the battle is missing or already done.
bool pay_battle_rewards(TableCommit& tx, Ledger& ledger, engine::Log& log, int battle_id, double factor);

}  // namespace game
