/*
 * Builds a save at the heaviest load the game can carry, entirely by rewriting tables in the given
 * store. The save is seeded first, because the later steps read tables back, change rows and write
 * them again. The ids of the planets marked as held then decide where mines are built, the buffs
 * are bought, and the player record is brought into line with the planets.
 */
#include "support/MaxLoadSave.h"

#include <algorithm>
#include <vector>

#include "core/Mining.h"
#include "core/SaveSeeding.h"
#include "core/records/Intensify.h"
#include "core/records/LoadMine.h"
#include "core/records/MineKind.h"
#include "core/records/Planet.h"
#include "core/records/PlayerRecord.h"
#include "core/records/UnlockingMine.h"

namespace game::testing {

namespace {

constexpr double chance_percent = 45;    // double and triple alike
constexpr int interval_buff_level = 10;  // the worth of each interval buff record

// Holds the first ten rows in table order, numbering their unlock order 1 to 10. A later planet
// that was held goes back to 0, while its other states stay as they were. The returned ids tell
// the caller where to build.
std::vector<int> hold_planets(Mining& hub) {
    auto planets = hub.tables.read<Planet>();
    std::vector<int> held;
    for (Planet& p : planets) {
        const int order = static_cast<int>(held.size()) + 1;
        if (order <= MaxLoadSave::held_planets) {
            p.is_unlock = 2;
            p.unlock_order = order;
            held.push_back(p.planet_id);
        } else if (p.is_unlock == 2) {
            p.is_unlock = 0;
        }
    }
    hub.tables.write(planets);
    return held;
}

void build_top_mines(Mining& hub, const std::vector<int>& held) {
    auto kinds = hub.tables.read<MineKind>();
    double shortest = 1e9;
    // Index 19 is level 20. Every kind gets the smallest level-20 interval found, so with 4, 3 and
    // 5 seconds all would run at 3.
    for (auto& k : kinds) shortest = std::min(shortest, k.level_time[19]);
    for (auto& k : kinds) k.level_time[19] = shortest;
    hub.tables.write(kinds);

    std::vector<LoadMine> built;
    for (int id : held)
        for (int order = 0; order < 6; ++order) {
            LoadMine m;
            m.planet_id = id;
            m.mine_order_id = order;
            m.level = 20;
            built.push_back(m);
        }
    hub.tables.write(built);
    // An empty table leaves no mine still under construction beside the finished ones.
    hub.tables.write(std::vector<UnlockingMine>{});
}

void buy_buffs(Mining& hub, const MaxLoadSave& save) {
    auto buffs = hub.tables.read<Intensify>();
    for (auto& r : buffs) {
        if (r.intensify_type == 13 || r.intensify_type == 14) {
            // Level 1 marks the buff as bought, and the chance itself is put straight into the
            // initial value.
            r.intensify_unlock_level = 1;
            r.intensify_initial_val = chance_percent;
        } else if (save.interval_buffs && (r.intensify_type == 15 || r.intensify_type == 16)) {
            // Bought once, worth what ten levels would be worth (a save holds six at most).
            r.intensify_initial_val += (interval_buff_level - 1) * r.intensify_lv_val;
            r.intensify_unlock_level = 1;
        }
    }
    hub.tables.write(buffs);
}

}  // namespace

void write_max_load(Mining& hub, const MaxLoadSave& save) {
    seed_save_tables({hub.tables, hub.backups, hub.log()});
    build_top_mines(hub, hold_planets(hub));
    buy_buffs(hub, save);
    PlayerRecord player = hub.player();
    player.unlock_planet_num = MaxLoadSave::held_planets;
    // The limit is only ever raised: 6 becomes 10, but 12 stays 12.
    player.unlock_planet_limit = std::max(player.unlock_planet_limit, MaxLoadSave::held_planets);
    player.exit_time = 0;
    hub.save_player(player);
}

}  // namespace game::testing
