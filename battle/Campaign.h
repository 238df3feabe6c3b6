#pragma once
#include <string>
#include <vector>

#include "core/records/Battle.h"

namespace game {

class Tables;

// Why a battle record cannot be shown or fought, or "" when it can: a page no map has, or
// an enemy kind outside enemy.json in a group that sends enemies.
std::string battle_record_fault(const Battle& battle, int enemy_kinds);

// The battles in table order with the malformed ones marked, so the screens skip them.
struct Campaign {
    std::vector<Battle> battles;
    std::vector<bool> playable;  // per position

    static Campaign load(Tables& tables);
    // The first playable battle not yet won, -1 when none is left.
    int current_battle_id() const;
    bool is_playable(int id) const;
    const Battle* battle(int id) const;
};

}  // namespace game
