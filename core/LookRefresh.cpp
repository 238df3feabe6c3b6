/*
 * Brings the look fields of saved tables up to the shipped ones while leaving the player's
 * progress in the same records alone. Each table is read in both forms, compared row by row in
 * memory, and written back whole only if something differed, so a second run normally writes
 * nothing.
 */
#include "core/LookRefresh.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/SaveStore.h"
#include "core/Tables.h"
#include "core/records/Adventure.h"
#include "core/records/Battle.h"
#include "core/records/Planet.h"
#include "engine/platform/Log.h"

namespace game {

namespace {

// Returns 1 for a change so that callers can add results up: a planet with a new picture and a new
// ground counts as 2.
template <class V>
int take(V& saved, const V& shipped) {
    if (saved == shipped) return 0;
    saved = shipped;
    return 1;
}

// `follow(saved, shipped)` brings one record's look fields to the shipped record's and
// answers how many it changed.
template <TableRecord R, class Follow>
bool refresh_table(Tables& tables, engine::Log& log, const char* what, Follow follow) {
    const std::vector<R> shipped = tables.store().read<R>(tables.paths().shipped_path_of(R::table_file));
    std::vector<R> saved = tables.read<R>();
    int changed = 0;
    // Rows pair by position up to the shorter table: with 8 saved and 10 shipped, the last two are
    // neither compared nor added.
    for (std::size_t i = 0; i < std::min(saved.size(), shipped.size()); ++i) changed += follow(saved[i], shipped[i]);
    if (changed == 0) return false;
    const std::string& path = tables.path<R>();
    if (!tables.write(saved)) {
        log.line("save table " + path + ": " + std::to_string(changed) + " " + what +
                       " of an earlier version could not be brought to this version's");
        return false;
    }
    log.line("save table " + path + ": " + std::to_string(changed) + " " + what +
                   " of an earlier version now follow this version's table");
    return true;
}

}  // namespace

// Returns how many tables were written, 0 to 3; a failed write is logged and not counted.
int refresh_looks(Tables& tables, engine::Log& log) {
    int written = 0;
    written += refresh_table<Planet>(tables, log, "planet pictures and grounds", [](Planet& saved, const Planet& shipped) {
        // A differing id means the rows at this position are not the same planet, so the saved one
        // keeps its look.
        if (saved.planet_id != shipped.planet_id) return 0;
        return take(saved.planet_texture, shipped.planet_texture) + take(saved.background_texture, shipped.background_texture);
    });
    written += refresh_table<Adventure>(tables, log, "event icons", [](Adventure& saved, const Adventure& shipped) {
        return take(saved.adventure_icon, shipped.adventure_icon);
    });
    written += refresh_table<Battle>(tables, log, "star names", [](Battle& saved, const Battle& shipped) {
        if (saved.battle_id != shipped.battle_id) return 0;
        return take(saved.battle_name, shipped.battle_name);
    });
    return written;
}

}  // namespace game
