#pragma once
#include <cstddef>
#include <optional>

#include "explore/EventDraw.h"

namespace game {

class Ledger;
class TableCommit;
struct PlayerRecord;

// The last explorations' outcomes are kept in the player record, so that an event met
// lately stays out of the draw across a restart too, as the player counts explorations.

// The outcomes the record holds, oldest first; an entry that is no event's position counts
// as a planet found.
RecentOutcomes recent_explorations(const PlayerRecord& player);
// Adds one exploration's outcome (an event, or nothing for a planet) to the record in `tx`.
void stage_recent_exploration(Ledger& ledger, TableCommit& tx, std::optional<std::size_t> event);

}  // namespace game
