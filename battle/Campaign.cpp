/*
 * Reads the battle and enemy tables once, judges each battle record and then answers lookups by
 * position. The lookups go through the verdicts stored at load, so a malformed battle is neither
 * current nor handed out.
 */
#include "battle/Campaign.h"

#include "core/Tables.h"
#include "core/records/Battle.h"
#include "core/records/Enemy.h"
#include "core/records/Enemy.h"
#include "core/records/StarSigns.h"

namespace game {

std::string battle_record_fault(const Battle& battle, int enemy_kinds) {
    if (star_sign_index(battle.star_sign_id) < 0) return "star_sign_id \"" + battle.star_sign_id + "\" names no page of the star map";
    for (std::size_t g = 0; g < battle.enemy_id.size(); ++g) {
        // A group that sends nobody is skipped, so a leftover enemy_id in it does not spoil the
        // record.
        if (battle.enemy_num[g] <= 0) continue;
        if (battle.enemy_id[g] < 0 || battle.enemy_id[g] >= enemy_kinds)
            return "enemy_id_" + std::to_string(g + 1) + " " + std::to_string(battle.enemy_id[g]) + " is outside enemy.json";
    }
    return "";
}

Campaign Campaign::load(Tables& tables) {
    Campaign c;
    c.battles = tables.read<Battle>();
    const int kinds = static_cast<int>(tables.read<Enemy>().size());
    // Keeps playable as long as battles; is_playable checks its index against battles alone.
    for (const Battle& b : c.battles) c.playable.push_back(battle_record_fault(b, kinds).empty());
    return c;
}

int Campaign::current_battle_id() const {
    for (std::size_t i = 0; i < battles.size(); ++i)
        if (playable[i] && battles[i].is_done == 0) return static_cast<int>(i);
    return -1;
}

bool Campaign::is_playable(int id) const {
    return id >= 0 && id < static_cast<int>(battles.size()) && playable[static_cast<std::size_t>(id)];
}

// Null for a bad id. The pointer goes into battles, so changing that vector can invalidate it.
const Battle* Campaign::battle(int id) const {
    return is_playable(id) ? &battles[static_cast<std::size_t>(id)] : nullptr;
}

}  // namespace game
