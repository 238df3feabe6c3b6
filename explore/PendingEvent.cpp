/*
 * Keeps one event position in the player record, with -1 for none: an exploration stages it,
 * reading it checks it against the event table, and dropping it puts back -1.
 */
#include "explore/PendingEvent.h"

#include <string>

#include "core/Ledger.h"
#include "core/TableCommit.h"
#include "core/Tables.h"
#include "core/records/Adventure.h"
#include "core/records/PlayerRecord.h"
#include "explore/EventDraw.h"

namespace game {

std::optional<std::size_t> pending_event(Tables& tables, Ledger& ledger, engine::Log& log) {
    const int saved = ledger.player().pending_event;
    // Tested before the cast, since -1 as a std::size_t would become a huge position.
    if (saved < 0) return std::nullopt;
    const auto position = static_cast<std::size_t>(saved);
    if (event_available(tables.read<Adventure>(), position)) return position;
    log.line("explore: the waiting event " + std::to_string(saved) + " is no longer in the draw; let go");
    drop_pending_event(ledger);
    return std::nullopt;
}

// Leaves the commit to the caller, so the event is saved together with whatever else `tx` holds.
void stage_pending_event(Ledger& ledger, TableCommit& tx, std::optional<std::size_t> event) {
    PlayerRecord player = ledger.player(tx);
    player.pending_event = event ? static_cast<int>(*event) : -1;
    ledger.save_player(player, tx);
}

void drop_pending_event(Ledger& ledger) {
    PlayerRecord player = ledger.player();
    if (player.pending_event < 0) return;
    player.pending_event = -1;
    ledger.save_player(player);
}

}  // namespace game
