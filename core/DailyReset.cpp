#include "core/DailyReset.h"

#include <cmath>

#include "core/Ledger.h"
#include "core/records/Adv.h"
#include "core/records/PlayerRecord.h"
#include "core/TableCommit.h"

namespace game {

double utc_day_number(double unix_seconds) { return std::floor(unix_seconds / 86400.0); }

bool is_past_reset_day(double last_reset, double now) {
    // A stamp that is not a moment counts as never reset; a clock set back is no new day.
    if (!std::isfinite(last_reset)) return true;
    return utc_day_number(now) > utc_day_number(last_reset);
}

bool daily_reset(Tables& tables, Ledger& ledger, double now, VersionStamp version) {
    const bool stamp_version = version == VersionStamp::Stamp;
    TableCommit tx(tables);
    PlayerRecord player = ledger.player(tx);
    const bool new_day = is_past_reset_day(player.login_time, now);
    const bool unstamped = stamp_version && !player.game_version.has_value();
    if (!new_day && !unstamped) return false;
    // The counters and the stamp commit together, so a stop cannot reset only the shop.
    tx.change<Adv>([](std::vector<Adv>& offers) {
        for (std::size_t i = 0; i < offers.size() && i < daily_adv_records; ++i) offers[i].use_counts = 0;
        return !offers.empty();
    });
    player.sum_adv_counts = 0;
    if (stamp_version) player.game_version = "1.1.2";
    player.login_time = now;
    ledger.save_player(player, tx);
    return tx.commit();
}

}  // namespace game
