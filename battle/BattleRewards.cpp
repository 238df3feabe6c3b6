#include "battle/BattleRewards.h"

#include "core/Currency.h"
#include "core/Mining.h"

namespace game {

bool pay_battle_rewards(Mining& hub, int battle_id, double factor) {
    auto battles = hub.read<Battle>(hub.battle_file);
    if (battle_id < 0 || battle_id >= static_cast<int>(battles.size())) return false;
    Battle& b = battles[static_cast<std::size_t>(battle_id)];
    if (b.is_done != 0) {
        hub.log().line("battle: battle " + std::to_string(battle_id) + " is already won and paid");
        return false;
    }
    b.is_done = 1;
    if (!hub.write(hub.battle_file, battles)) return false;
    for (std::size_t k = 0; k < b.reward_id.size(); ++k) {
        const int id = b.reward_id[k];
        // -1 marks an empty slot; no currency has an id outside 1..13.
        if (id < 1 || id > currency_count) continue;
        hub.is_update_currency(id, opt_add, b.reward_num[k] * factor);
    }
    return true;
}

}  // namespace game
