/*
 * Turns a drawn planet into a held one, either on a new place of the bar or on the place of a
 * planet given up. Both ways check first, then stage the gas, the planet records and the player's
 * counters in one TableCommit. `taken` is filled after the commit succeeds, so any other result
 * leaves it untouched.
 */
#include "explore/PlanetClaim.h"

#include <algorithm>
#include <vector>

#include "core/Currency.h"
#include "core/Ledger.h"
#include "core/records/Planet.h"
#include "core/records/PlayerRecord.h"
#include "core/TableCommit.h"

namespace game {

namespace {
constexpr int held = 2;
constexpr int given_up = 3;

// Looks the id up by position (id 5 is row 4) and returns null when it is out of range or the row
// carries another id. The pointer leads into `planets`, so that vector must not be resized while
// it is in use.
Planet* record_of(std::vector<Planet>& planets, int planet_id) {
    if (planet_id < 1 || planet_id > static_cast<int>(planets.size())) return nullptr;
    Planet& p = planets[static_cast<std::size_t>(planet_id - 1)];
    return p.planet_id == planet_id ? &p : nullptr;
}

// A find that is still on offer: not held and not given up since it was drawn.
bool claimable(const Planet* p) { return p && (p->is_unlock == 0 || p->is_unlock == 1); }
}  // namespace

bool at_planet_limit(const PlayerRecord& player) {
    // With a limit of 12 and ten places the smaller number counts, so 10 held planets are the
    // limit.
    return player.unlock_planet_num >= std::min(player.unlock_planet_limit, planet_places);
}

ClaimResult take_planet(Tables& tables, Ledger& ledger, const Planet& drawn, Planet& taken) {
    if (at_planet_limit(ledger.player())) return ClaimResult::AtLimit;
    // The gas, the planet and the count commit together.
    TableCommit tx(tables);
    auto planets = tx.read<Planet>();
    Planet* p = record_of(planets, drawn.planet_id);
    if (!claimable(p)) return ClaimResult::Unavailable;
    if (!ledger.is_update_currency(gas_id, opt_spend, planet_gas_price, tx)) return ClaimResult::NoGas;
    PlayerRecord player = ledger.player(tx);
    player.unlock_planet_num += 1;
    p->is_unlock = held;
    // The raised count is the place: with 4 planets held, the new one gets place 5.
    p->unlock_order = player.unlock_planet_num;
    tx.write(planets);
    ledger.save_player(player, tx);
    if (!tx.commit()) return ClaimResult::NotSaved;
    taken = drawn;
    taken.is_unlock = held;
    taken.unlock_order = p->unlock_order;
    return ClaimResult::Done;
}

ClaimResult replace_planet(Tables& tables, Ledger& ledger, const Planet& drawn, int given_up_id, Planet& taken) {
    TableCommit tx(tables);
    auto planets = tx.read<Planet>();
    Planet* p = record_of(planets, drawn.planet_id);
    Planet* old = record_of(planets, given_up_id);
    if (!claimable(p) || !old || old->is_unlock != held || p == old) return ClaimResult::Unavailable;
    if (!ledger.is_update_currency(gas_id, opt_spend, planet_gas_price, tx)) return ClaimResult::NoGas;
    p->is_unlock = held;
    // Copied before `old` loses its place below: if place 3 is given up, the new planet gets 3 and
    // the old one -1.
    p->unlock_order = old->unlock_order;
    old->is_unlock = given_up;
    old->unlock_order = -1;
    PlayerRecord player = ledger.player(tx);
    // The held count stays as it is; draw_planet adds both counters to tell how many planets were
    // taken in all.
    player.replace_planet_num += 1;
    tx.write(planets);
    ledger.save_player(player, tx);
    if (!tx.commit()) return ClaimResult::NotSaved;
    taken = drawn;
    taken.is_unlock = held;
    taken.unlock_order = p->unlock_order;
    return ClaimResult::Done;
}

}  // namespace game
