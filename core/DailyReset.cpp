#include "core/DailyReset.h"

#include "core/Mining.h"
#include "core/records/Adv.h"
#include "core/records/PlayerRecord.h"

namespace game {

bool daily_reset(Mining& hub, bool stamp_version) {
    PlayerRecord player = hub.player();
    const double now = hub.now();
    const bool new_day = engine::utc_date(player.login_time) != engine::utc_date(now);
    const bool unstamped = stamp_version && !player.game_version.has_value();
    if (!new_day && !unstamped) return false;
    auto offers = hub.read<Adv>(hub.adv_file);
    for (auto& offer : offers) offer.use_counts = 0;
    if (!offers.empty()) hub.write(hub.adv_file, offers);
    player.sum_adv_counts = 0;
    if (stamp_version) player.game_version = "1.1.2";
    player.login_time = now;
    hub.save_player(player);
    return true;
}

}  // namespace game
