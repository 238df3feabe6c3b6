/*
 * Checks mine kinds, ores and mine slot positions, adding a finding for each broken rule and
 * leaving the tables unchanged. Mine kinds and ores are numbered by position, and a kind must be
 * bound to the ore with its own id. The two lists are walked separately, so unequal lengths are
 * reported without one list being indexed by the other. Slot positions are then compared pair by
 * pair.
 */
#include <cmath>

#include "core/records/MineKind.h"
#include "core/records/MinePos.h"
#include "core/records/Ore.h"
#include "core/validate/Rules.h"

namespace game {

namespace {
const std::string mine_table = "mine.json";
const std::string ore_table = "ore.json";
const std::string pos_table = "mine_pos.json";

}  // namespace

void check_mines_and_ores(const TableSet& set, Findings& out) {
    if (set.mines.size() != set.ores.size()) {
        out.add(mine_table, -1, "", "there are " + std::to_string(set.mines.size()) + " mine kinds but " +
                                        std::to_string(set.ores.size()) + " ores; each kind needs its own ore");
    }
    for (std::size_t i = 0; i < set.mines.size(); ++i) {
        const MineKind& m = set.mines[i];
        const int r = static_cast<int>(i);
        // Ids are 1-based while records count from 0, so record 3 must hold id 4.
        if (m.mine_id != r + 1) {
            out.add(mine_table, r, "mine_id", "id " + std::to_string(m.mine_id) + " should be " + std::to_string(r + 1));
        }
        // The comparison uses the record's own id, not its position, so a misnumbered kind whose
        // ore matches it gets one finding, not two.
        if (m.bind_ore_id != m.mine_id) {
            out.add(mine_table, r, "bind_ore_id", "ore " + std::to_string(m.bind_ore_id) +
                                                      " differs from the kind's own ore " + std::to_string(m.mine_id));
        }
        if (m.mine_name.empty()) out.add(mine_table, r, "mine_name", "the name is empty");
    }
    for (std::size_t i = 0; i < set.ores.size(); ++i) {
        const Ore& o = set.ores[i];
        const int r = static_cast<int>(i);
        if (o.ore_id != r + 1) {
            out.add(ore_table, r, "ore_id", "id " + std::to_string(o.ore_id) + " should be " + std::to_string(r + 1));
        }
        if (o.ore_name.empty()) out.add(ore_table, r, "ore_name", "the name is empty");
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
        // Looking only at earlier slots reports a close pair once, on the later record, and keeps
        // a slot from being compared with itself.
        for (std::size_t k = 0; k < i; ++k) {
            const MinePos& q = set.mine_positions[k];
            // The distance is a straight line and the limit is strict: offsets of 90 and 120 give
            // exactly 150 and pass.
            if (std::hypot(p.pos_x - q.pos_x, p.pos_y - q.pos_y) < 150) {
                out.add(pos_table, r, "", "stands on top of slot " + std::to_string(k));
            }
        }
    }
}

}  // namespace game
