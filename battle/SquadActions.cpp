/*
 * Carries out the four squad changes through one shared transaction. Each public function supplies
 * only its own check, payment and edit of the unit; change_role reads the table, runs that step,
 * commits and announces. A step that returns anything but done ends the change before the write
 * and commit.
 */
#include "battle/SquadActions.h"

#include "battle/BattleEvents.h"
#include "battle/Roster.h"
#include "battle/Squad.h"
#include "core/Currency.h"
#include "core/Ledger.h"
#include "core/TableCommit.h"
#include "engine/platform/Clock.h"

namespace game {

namespace {
enum RoleStateChange { role_unlocked = 1, role_deployed = 2, role_withdrawn = 3, role_evolved = 4 };

// Reads the unit through `tx`, lets `act` change it and stage what it pays, and commits.
template <class Act>
SquadResult change_role(const SquadParts& parts, int role_id, int change, Act&& act) {
    TableCommit tx(parts.tables);
    auto roles = tx.read<Role>();
    if (role_id < 0 || role_id >= static_cast<int>(roles.size())) return SquadResult::refused;
    const SquadResult r = act(tx, roles, roles[static_cast<std::size_t>(role_id)]);
    if (r != SquadResult::done) return r;
    tx.write(roles);
    if (!tx.commit()) return SquadResult::not_saved;
    // Raised after the commit, so listeners that read the tables find the new state.
    parts.events.update_role_state.emit(role_id, change);
    return SquadResult::done;
}
}  // namespace

SquadResult unlock_role(const SquadParts& parts, int role_id) {
    return change_role(parts, role_id, role_unlocked, [&](TableCommit& tx, std::vector<Role>&, Role& role) {
        if (display_state(role, tx.read<Ore>()) != display_unlockable) return SquadResult::refused;
        // Comes after the state check because it stages the payment in `tx`, which is then
        // committed together with the unit.
        if (!parts.ledger.is_update_currency(gas_id, opt_spend, unlock_gas, tx)) return SquadResult::short_of_currency;
        role.state = display_unlocked;
        return SquadResult::done;
    });
}

SquadResult evolve_role(const SquadParts& parts, int role_id) {
    return change_role(parts, role_id, role_evolved, [&](TableCommit& tx, std::vector<Role>&, Role& role) {
        const auto step = evolution_step(role.level);
        if (!step || role.state < display_unlocked) return SquadResult::refused;
        // Price and currency come from the unit before its level rises: at level 2 it pays 40 and
        // becomes level 3.
        if (!parts.ledger.is_update_currency(fragment_currency(role), opt_spend, step->cost, tx))
            return SquadResult::short_of_currency;
        role.level += 1;
        return SquadResult::done;
    });
}

SquadResult deploy_role(const SquadParts& parts, int role_id) {
    return change_role(parts, role_id, role_deployed, [&](TableCommit&, std::vector<Role>& roles, Role& role) {
        if (role.state != display_unlocked) return SquadResult::refused;
        // Fullness is counted by deploy time, as squad_of does, not by state.
        if (static_cast<int>(squad_of(roles).size()) >= squad_size) return SquadResult::refused;
        role.state = display_deployed;
        role.go_time = parts.clock.now();
        return SquadResult::done;
    });
}

SquadResult withdraw_role(const SquadParts& parts, int role_id) {
    return change_role(parts, role_id, role_withdrawn, [&](TableCommit&, std::vector<Role>&, Role& role) {
        // Either sign of deployment is enough, so a unit whose state and deploy time disagree can
        // still be withdrawn.
        if (role.state != display_deployed && !(role.go_time > 0)) return SquadResult::refused;
        role.state = display_unlocked;
        // A zero time is what takes the unit out of squad_of.
        role.go_time = 0;
        return SquadResult::done;
    });
}

}  // namespace game
