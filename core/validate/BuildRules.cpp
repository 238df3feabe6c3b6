/*
 * Compares the mines already built with the builds in progress and adds findings to out. The first
 * pass collects the built slots as pairs of planet and slot; the gap test and the pass over
 * running builds both read that set, so it must be complete before they start. Rows that name no
 * real planet or slot are kept out of the sets.
 */
#include <set>
#include <utility>

#include "core/records/LoadMine.h"
#include "core/records/UnlockingMine.h"
#include "core/records/IdList.h"
#include "core/validate/Rules.h"

namespace game {

namespace {
const std::string built_table = "load_mine.json";
const std::string build_table = "unlocking_mine.json";
constexpr int dead_mark = -999;

// Planet ids count from 1, so planet n is at planets[n - 1]; callers must test here before they
// index.
bool planet_exists(const TableSet& set, int planet_id) {
    return planet_id >= 1 && planet_id <= static_cast<int>(set.planets.size());
}
}  // namespace

void check_builds(const TableSet& set, Findings& out) {
    std::set<std::pair<int, int>> built;
    for (std::size_t i = 0; i < set.built_mines.size(); ++i) {
        const LoadMine& m = set.built_mines[i];
        const int r = static_cast<int>(i);
        if (!planet_exists(set, m.planet_id)) {
            out.add(built_table, r, "planet_id", "planet " + std::to_string(m.planet_id) + " does not exist");
            continue;
        }
        if (m.mine_order_id < 0 || m.mine_order_id > 5) continue;  // the range check names it
        built.insert({m.planet_id, m.mine_order_id});
        // A finished build puts its ore in the collection book.
        const auto kinds = split_id_list(set.planets[static_cast<std::size_t>(m.planet_id - 1)].bind_mine);
        const std::size_t slot = static_cast<std::size_t>(m.mine_order_id);
        // The tests run from left to right and guard the ones after them: the planet's list may be
        // too short or the entry without a value, and the ore number must be in the table. Ore
        // numbers count from 1, so for slot 2 a third entry of 7 leads to ores[6].
        if (slot < kinds.size() && kinds[slot] && *kinds[slot] >= 1 &&
            *kinds[slot] <= static_cast<int>(set.ores.size()) &&
            set.ores[static_cast<std::size_t>(*kinds[slot] - 1)].is_unlock == 0) {
            out.add(built_table, r, "",
                    "the mine is built but its ore " + std::to_string(*kinds[slot]) + " is not marked found in ore.json");
        }
    }
    // Slots are built in order, so a planet's built slots are 0 up to some n - 1.
    for (const auto& [planet_id, order] : built) {
        // Only the first slot after a gap is reported: with slots 0, 3 and 4 built, 3 lacks slot
        // 2, while 4 has 3 before it. The set keeps no row numbers, hence position -1.
        if (order > 0 && !built.count({planet_id, order - 1})) {
            out.add(built_table, -1, "mine_order_id",
                    "planet " + std::to_string(planet_id) + " has slot " + std::to_string(order) +
                        " built but not slot " + std::to_string(order - 1));
        }
    }
    std::set<std::pair<int, int>> running;
    for (std::size_t i = 0; i < set.builds.size(); ++i) {
        const UnlockingMine& b = set.builds[i];
        const int r = static_cast<int>(i);
        // True when just one of the two ids carries the mark. After this test, planet_id alone
        // tells whether the build has finished.
        if ((b.planet_id == dead_mark) != (b.mine_order_id == dead_mark)) {
            out.add(build_table, r, "", "a finished build marks both planet_id and mine_order_id with -999");
            continue;
        }
        if (b.planet_id == dead_mark) continue;
        if (!planet_exists(set, b.planet_id)) {
            out.add(build_table, r, "planet_id", "planet " + std::to_string(b.planet_id) + " does not exist");
            continue;
        }
        if (b.mine_order_id < 0 || b.mine_order_id > 5) {
            out.add(build_table, r, "mine_order_id", "slot " + std::to_string(b.mine_order_id) + " is outside 0..5");
            continue;
        }
        if (built.count({b.planet_id, b.mine_order_id})) {
            out.add(build_table, r, "", "the build is still running, but load_mine.json has the slot built");
        }
        // The insert fails when the pair is already there, so the first build of a slot passes and
        // later ones are reported.
        if (!running.insert({b.planet_id, b.mine_order_id}).second) {
            out.add(build_table, r, "", "a second running build for the same slot");
        }
    }
}

}  // namespace game
