/*
 * Checks the mine kinds, the ores and the slot positions of a table set, and adds a finding for
 * each broken rule. It changes nothing in the set and does not stop at the first problem, so one
 * pass lists them all. A finding names the table, the row counted from 0, the field and the
 * reason; row -1 with no field speaks of the table as a whole.
 */
#include <cmath>

#include "core/records/MineKind.h"
#include "core/records/MinePos.h"
#include "core/records/Ore.h"
#include "tools/lib/Rules.h"

namespace game {

namespace {
const std::string mine_table = "mine.json";
const std::string ore_table = "ore.json";
const std::string pos_table = "mine_pos.json";

// Size of the view that slot positions must lie in; the edges themselves are allowed.
constexpr double view_width = 750;
constexpr double view_height = 1334;
}  // namespace

void check_mines_and_ores(const TableSet& set, Findings& out) {
    if (set.mines.size() != set.ores.size()) {
        out.add(mine_table, -1, "", "there are " + std::to_string(set.mines.size()) + " mine kinds but " +
                                        std::to_string(set.ores.size()) + " ores; each kind needs its own ore");
    }
    for (std::size_t i = 0; i < set.mines.size(); ++i) {
        const MineKind& m = set.mines[i];
        const int r = static_cast<int>(i);
        // Ids run from 1 without gaps, in row order, so row 0 must hold id 1. Other code can then
        // reach a kind as row id - 1.
        if (m.mine_id != r + 1) {
            out.add(mine_table, r, "mine_id", "id " + std::to_string(m.mine_id) + " should be " + std::to_string(r + 1));
        }
        if (m.bind_ore_id != m.mine_id) {
            out.add(mine_table, r, "bind_ore_id", "ore " + std::to_string(m.bind_ore_id) +
                                                      " differs from the kind's own ore " + std::to_string(m.mine_id));
        }
        if (m.mine_name.empty()) out.add(mine_table, r, "mine_name", "the name is empty");
        if (m.unlock_condition < 0) out.add(mine_table, r, "unlock_condition", "the unlock price is negative");
        if (m.unlock_time < 0) out.add(mine_table, r, "unlock_time", "the build time is negative");
        for (std::size_t n = 0; n < m.level_time.size(); ++n) {
            // Written as "not above 0" so that NaN is caught as well, which a plain "<= 0" would
            // let through. Prices and build times may be 0, but an interval may not.
            if (!(m.level_time[n] > 0)) {
                // Level fields are numbered from 1, so index 0 is reported as level1_time.
                out.add(mine_table, r, "level" + std::to_string(n + 1) + "_time",
                        "an output interval must be above 0 seconds");
            }
        }
        for (std::size_t n = 0; n < m.level_condition.size(); ++n) {
            if (m.level_condition[n] < 0) {
                out.add(mine_table, r, "level" + std::to_string(n + 1) + "_condition", "the upgrade price is negative");
            }
        }
    }
    for (std::size_t i = 0; i < set.ores.size(); ++i) {
        const Ore& o = set.ores[i];
        const int r = static_cast<int>(i);
        if (o.ore_id != r + 1) {
            out.add(ore_table, r, "ore_id", "id " + std::to_string(o.ore_id) + " should be " + std::to_string(r + 1));
        }
        if (o.ore_quality < 1 || o.ore_quality > 5) {
            out.add(ore_table, r, "ore_quality", "quality " + std::to_string(o.ore_quality) + " is outside 1..5");
        }
        if (!(o.ore_base_value > 0)) out.add(ore_table, r, "ore_base_value", "an ore must be worth more than 0");
        if (o.ore_name.empty()) out.add(ore_table, r, "ore_name", "the name is empty");
        if (o.is_unlock != 0 && o.is_unlock != 1) out.add(ore_table, r, "is_unlock", "must be 0 or 1");
        if (o.is_click_reward != 0 && o.is_click_reward != 1) out.add(ore_table, r, "is_click_reward", "must be 0 or 1");
        // The two flags depend on each other: a reward can be claimed only for an ore that was
        // found. Unlocked and not yet claimed is fine.
        if (o.is_click_reward == 1 && o.is_unlock == 0) {
            out.add(ore_table, r, "is_click_reward", "the book reward was claimed for an ore never found");
        }
    }
    if (set.mine_positions.size() != 6) {
        out.add(pos_table, -1, "", "holds " + std::to_string(set.mine_positions.size()) +
                                       " slot positions instead of six");
    }
    for (std::size_t i = 0; i < set.mine_positions.size(); ++i) {
        const MinePos& p = set.mine_positions[i];
        const int r = static_cast<int>(i);
        if (p.pos_x < 0 || p.pos_x > view_width) out.add(pos_table, r, "pos_x", "lies outside the 750-wide view");
        if (p.pos_y < 0 || p.pos_y > view_height) out.add(pos_table, r, "pos_y", "lies outside the 1334-high view");
        // Looking only at earlier slots compares each pair once and reports it on the later one.
        for (std::size_t k = 0; k < i; ++k) {
            const MinePos& q = set.mine_positions[k];
            // Distance is measured in a straight line, and exactly 150 passes: slots 90 apart
            // across and 120 down are 150 apart and allowed, while 90 and 110 give about 142 and
            // are reported.
            if (std::hypot(p.pos_x - q.pos_x, p.pos_y - q.pos_y) < 150) {
                out.add(pos_table, r, "", "stands on top of slot " + std::to_string(k));
            }
        }
    }
}

}  // namespace game
