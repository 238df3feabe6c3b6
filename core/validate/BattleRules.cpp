/*
 * Checks the battle table in one pass and adds findings to out without stopping at the first bad
 * row. The pass carries state from row to row (the pages met, where each was last seen, whether an
 * unwon battle has passed), so rows must be visited in table order. A finding about the table as a
 * whole has position -1.
 */
#include <map>
#include <set>

#include "core/records/Battle.h"
#include "core/records/StarSigns.h"
#include "core/validate/Rules.h"

namespace game {

namespace {
const std::string battle_table = "battle.json";
}  // namespace

void check_battles(const TableSet& set, Findings& out) {
    const auto& battles = set.battles;
    if (battles.empty()) {
        out.add(battle_table, -1, "", "the table holds no battles");
        // Returning here keeps an empty table from also being reported for its missing sign pages.
        return;
    }
    std::vector<std::string> pages;          // in order of first appearance
    std::map<std::string, int> last_seen;    // page -> last battle position
    bool undone_seen = false;
    for (std::size_t i = 0; i < battles.size(); ++i) {
        const Battle& b = battles[i];
        const int r = static_cast<int>(i);
        if (b.battle_id != r) {
            out.add(battle_table, r, "battle_id", "id " + std::to_string(b.battle_id) + " should equal its position " +
                                               std::to_string(r));
        }
        if (b.battle_name.empty()) out.add(battle_table, r, "battle_name", "the name is empty");
        if (b.star_sign_id.empty()) {
            out.add(battle_table, r, "star_sign_id", "names no sign page");
        } else if (star_sign_index(b.star_sign_id) < 0) {
            out.add(battle_table, r, "star_sign_id", "\"" + b.star_sign_id + "\" is no page of the star map; the map skips this battle");
        } else if (!last_seen.count(b.star_sign_id)) {
            pages.push_back(b.star_sign_id);
            last_seen[b.star_sign_id] = r;
        } else {
            // With pages A, A, B, A, row 3 finds A last seen at row 1 instead of row 2 and is
            // reported.
            if (last_seen[b.star_sign_id] != r - 1) {
                out.add(battle_table, r, "star_sign_id", "page \"" + b.star_sign_id +
                                                      "\" continues after other pages; a page's battles must follow one another");
            }
            // Updated after a break too, so the rows that carry on from it are not reported again.
            last_seen[b.star_sign_id] = r;
        }
        int groups = 0;
        for (std::size_t g = 0; g < 4; ++g) {
            const std::string n1 = std::to_string(g + 1);
            // A count of 0 or less means the group is unused, so its enemy id is not looked at.
            if (b.enemy_num[g] <= 0) continue;
            ++groups;
            if (b.enemy_id[g] < 0 || b.enemy_id[g] >= static_cast<int>(set.enemies.size())) {
                out.add(battle_table, r, "enemy_id_" + n1, "enemy kind " + std::to_string(b.enemy_id[g]) + " does not exist");
            }
        }
        if (groups == 0) out.add(battle_table, r, "enemy_num_1", "the battle sends no enemies");
        for (std::size_t s = 0; s < 3; ++s) {
            const std::string n1 = std::to_string(s + 1);
            if (b.reward_id[s] == -1) continue;
            if (!is_currency(b.reward_id[s])) {
                out.add(battle_table, r, "reward_id_" + n1, "currency " + std::to_string(b.reward_id[s]) +
                                                         " does not exist; use -1 for an empty slot");
            }
        }
        // Once set, this stays set: with is_done 1, 0, 1, 1, both rows 2 and 3 are reported.
        if (b.is_done == 0) undone_seen = true;
        if (b.is_done == 1 && undone_seen) {
            out.add(battle_table, r, "is_done", "won before an earlier battle; battles are won in table order");
        }
    }
    // Only known pages were added, and a split page only once, so a different count means pages of
    // the map have no battle.
    if (static_cast<int>(pages.size()) != star_sign_count) {
        out.add(battle_table, -1, "star_sign_id", "the battles name " + std::to_string(pages.size()) +
                                               " sign pages; the star map has exactly twelve");
    }
}

}  // namespace game
