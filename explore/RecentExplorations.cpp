/*
 * Converts the recent outcomes between the player record's text and RecentOutcomes; reading and
 * adding both go through note_exploration, so one rule shapes the list in both cases.
 */
#include "explore/RecentExplorations.h"

#include <string>

#include "core/Ledger.h"
#include "core/records/IdList.h"
#include "core/records/PlayerRecord.h"

namespace game {

namespace {
// Must stay something split_id_list does not read as a number, so that it comes back as an empty
// entry, which means a planet.
constexpr const char* planet_mark = "-";
}

RecentOutcomes recent_explorations(const PlayerRecord& player) {
    RecentOutcomes out;
    if (!player.recent_explorations) return out;
    for (const std::optional<int>& entry : split_id_list(*player.recent_explorations))
        note_exploration(out, entry ? std::optional<std::size_t>(static_cast<std::size_t>(*entry)) : std::nullopt);
    return out;
}

void stage_recent_exploration(Ledger& ledger, TableCommit& tx, std::optional<std::size_t> event) {
    PlayerRecord player = ledger.player(tx);
    RecentOutcomes recent = recent_explorations(player);
    note_exploration(recent, event);
    std::string text;
    for (const auto& outcome : recent) {
        // Event 4, a planet, then event 7 are written as "4,-,7". An entry writes at least one
        // character, so an empty text means the first one.
        if (!text.empty()) text += ",";
        text += outcome ? std::to_string(*outcome) : planet_mark;
    }
    player.recent_explorations = text;
    ledger.save_player(player, tx);
}

}  // namespace game
