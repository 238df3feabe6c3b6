/*
 * Settles a won battle inside the caller's transaction: the done mark is staged first and acts as
 * the gate, so currency follows only when the mark went through, and committing is left to the
 * caller.
 */
#include "battle/BattleRewards.h"

#include "core/Currency.h"
#include "core/Ledger.h"
#include "engine/platform/Log.h"
#include "core/SaveStore.h"
#include "core/TableCommit.h"
#include "core/records/Battle.h"

namespace game {

bool pay_battle_rewards(TableCommit& tx, Ledger& ledger, engine::Log& log, int battle_id, double factor) {
    Battle won;
    const bool marked = tx.change<Battle>([&](std::vector<Battle>& battles) {
        if (battle_id < 0 || battle_id >= static_cast<int>(battles.size())) return false;
        Battle& b = battles[static_cast<std::size_t>(battle_id)];
        if (b.is_done != 0) return false;
        b.is_done = 1;
        // The payout works from this copy, so it uses exactly the record that was marked.
        won = b;
        return true;
    });
    if (!marked) {
        log.line("battle: battle " + std::to_string(battle_id) + " is missing or already won and paid");
        return false;
    }
    for (std::size_t k = 0; k < won.reward_id.size(); ++k) {
        const int id = won.reward_id[k];
        // -1 marks an empty slot; no currency has an id outside 1..13.
        if (id < 1 || id > currency_count) continue;
        // A stored 30 with factor 2 stages 60.
        ledger.is_update_currency(id, opt_add, won.reward_num[k] * factor, tx);
    }
    return true;
}

}  // namespace game
