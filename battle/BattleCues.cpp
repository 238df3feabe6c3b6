/*
 * Checks the squad first, so an empty one answers without loading the campaign.
 */
#include "battle/BattleCues.h"

#include "battle/Campaign.h"
#include "battle/Squad.h"

namespace game {

bool battle_ready(Tables& tables, const std::vector<Role>& roles) {
    return !squad_of(roles).empty() && Campaign::load(tables).current_battle_id() >= 0;
}

}  // namespace game
