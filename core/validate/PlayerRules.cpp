/*
 * Checks the player record against the planet table. It counts held and given-up planets and
 * compares the totals with the player's own counters, then checks that planets already found lie
 * within the blocks the player can reach. Unlock state 2 counts as held, 3 as given up, and any
 * state other than 0 as found.
 */
#include "core/validate/Rules.h"
#include "core/records/Planet.h"
#include "core/records/PlayerRecord.h"

namespace game {

namespace {
const std::string player_table = "player_data.json";

}  // namespace

void check_player(const TableSet& set, Findings& out) {
    if (set.players.size() != 1) {
        out.add(player_table, -1, "", "holds " + std::to_string(set.players.size()) + " records instead of one");
        // With no record there is nothing to compare; with several, the first is still checked.
        if (set.players.empty()) return;
    }
    const PlayerRecord& p = set.players[0];
    // Held planets take the places 1..unlock_planet_num; given-up ones count replacements.
    int held = 0;
    int given_up = 0;
    for (const Planet& planet : set.planets) {
        if (planet.is_unlock == 2) {
            ++held;
            // The totals alone would miss a gap: with two held planets at places 1 and 3 and a
            // counter of 2, the counts agree but place 3 is reported.
            if (planet.unlock_order > p.unlock_planet_num) {
                out.add(player_table, 0, "unlock_planet_num",
                        "planet " + std::to_string(planet.planet_id) + " holds place " +
                            std::to_string(planet.unlock_order) + ", beyond the " +
                            std::to_string(p.unlock_planet_num) + " places handed out");
            }
        }
        if (planet.is_unlock == 3) ++given_up;
    }
    if (held != p.unlock_planet_num) {
        out.add(player_table, 0, "unlock_planet_num",
                std::to_string(p.unlock_planet_num) + " planets unlocked, but planet.json holds " +
                    std::to_string(held));
    }
    if (held < 1) out.add(player_table, 0, "unlock_planet_num", "the player holds no planet");
    if (given_up != p.replace_planet_num) {
        out.add(player_table, 0, "replace_planet_num",
                std::to_string(p.replace_planet_num) + " replacements, but planet.json has " +
                    std::to_string(given_up) + " planets given up");
    }
    // Planets found but not taken can only lie in the open blocks.
    int block = 0;
    for (const Planet& planet : set.planets) {
        if (planet.planet_lv == 1) ++block;
    }
    // The guard avoids dividing by zero when no planet has grade 1.
    if (block > 0) {
        for (std::size_t i = 0; i < set.planets.size(); ++i) {
            const int grade_block = static_cast<int>(i) / block + 1;
            // The block after the open ones is allowed too: with blocks of 5 and 1 open, record 9
            // is in block 2 and passes, while record 10 is in block 3 and is reported.
            if (set.planets[i].is_unlock != 0 && grade_block > p.cur_extract_pool + 1) {
                out.add(player_table, 0, "cur_extract_pool",
                        "planet " + std::to_string(i + 1) + " was found in block " + std::to_string(grade_block) +
                            ", beyond the " + std::to_string(p.cur_extract_pool) + " open blocks and the next one");
            }
        }
    }
}

}  // namespace game
