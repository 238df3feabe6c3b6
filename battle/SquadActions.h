#pragma once

namespace engine {
class Clock;
}

namespace game {

class Ledger;
class Tables;
struct BattleEvents;

// What the squad changes read, pay with and announce on.
struct SquadParts {
    Tables& tables;
    Ledger& ledger;
    BattleEvents& events;
    engine::Clock& clock;
};

// The four changes of the squad setup. Each reads the saved unit, checks it may act, and
// commits the unit and what it pays as one unit, then raises `update_role_state`.
enum class SquadResult {
    done,
    short_of_currency,  // nothing paid, nothing changed
    refused,            // the unit is not in a state for this (or the squad is full)
    not_saved,          // the commit failed: nothing paid, nothing changed
};

// 10 gas; the unit becomes unlocked (2). Only a locked unit whose four ores are found.
SquadResult unlock_role(const SquadParts& parts, int role_id);
// The next level's fragments, by the saved level; refused at level 5 or above.
SquadResult evolve_role(const SquadParts& parts, int role_id);
// Unlocked (2) to deployed (3) with the deploy time; refused while the squad is full.
SquadResult deploy_role(const SquadParts& parts, int role_id);
// Deployed (3) back to unlocked (2), deploy time 0.
SquadResult withdraw_role(const SquadParts& parts, int role_id);

}  // namespace game
