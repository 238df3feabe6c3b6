#pragma once
#include "core/records/Planet.h"
#include "core/records/PlayerRecord.h"

namespace game {

class Ledger;
class Tables;

// NotSaved: the commit failed, nothing changed (the store logged why and a toast says so).
enum class ClaimResult { Done, NoGas, AtLimit, Unavailable, NotSaved };

constexpr double planet_gas_price = 10;
// The planet bar and the replacement picker have ten places.
constexpr int planet_places = 10;

// Whether the player holds as many planets as allowed: then a find can only replace one.
bool at_planet_limit(const PlayerRecord& player);

// Takes the drawn planet for gas: it becomes held, last on the bar. `taken` is the drawn
// record with its new state.
ClaimResult take_planet(Tables& tables, Ledger& ledger, const Planet& drawn, Planet& taken);
// Takes the drawn planet in place of the held planet `given_up_id`, which is given up;
// the new one takes its place on the bar.
ClaimResult replace_planet(Tables& tables, Ledger& ledger, const Planet& drawn, int given_up_id, Planet& taken);

}  // namespace game
