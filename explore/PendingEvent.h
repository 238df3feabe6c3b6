#pragma once
#include <cstddef>
#include <optional>

namespace engine {
class Log;
}

namespace game {

class Ledger;
class TableCommit;
class Tables;

// The event an exploration drew stays in the player record until it is answered or turned
// away, so that a stop or a close before the answer shows it again at the next visit
// instead of losing the point it cost.

// The event waiting to be answered; nothing when none waits, or when the one saved is no
// longer in the draw (the table changed), which is then let go with a log line.
std::optional<std::size_t> pending_event(Tables& tables, Ledger& ledger, engine::Log& log);
// Stages the outcome of an exploration (an event, or nothing for a planet) into `tx`.
void stage_pending_event(Ledger& ledger, TableCommit& tx, std::optional<std::size_t> event);
// The player turned the event away without answering it.
void drop_pending_event(Ledger& ledger);

}  // namespace game
