/*
 * Checks the single player record, first alone and then against the planet table, and adds a
 * finding to the caller's list for each broken rule. The plain tests take one field at a time:
 * balances, ranges and counts. The later ones count the planets by state and compare the totals
 * with what the record claims. A broken rule does not stop the rules after it; only an empty
 * player table ends the check early.
 */
#include "tools/lib/Rules.h"
#include "core/records/Planet.h"
#include "core/records/PlayerRecord.h"

namespace game {

namespace {
const std::string player_table = "player_data.json";

// Zero passes. The row in the finding is fixed at 0 because check_player() reads only the first
// record.
void check_balance(Findings& out, const char* field, double value) {
    if (value < 0) out.add(player_table, 0, field, "the balance " + num_text(value) + " is negative");
}
}  // namespace

void check_player(const TableSet& set, Findings& out) {
    if (set.players.size() != 1) {
        // Row -1 without a field name marks a finding on the table as a whole. With two or more
        // records the check goes on with the first; with none there is nothing to read, so it
        // returns.
        out.add(player_table, -1, "", "holds " + std::to_string(set.players.size()) + " records instead of one");
        if (set.players.empty()) return;
    }
    const PlayerRecord& p = set.players[0];
    check_balance(out, "star_coin", p.star_coin);
    check_balance(out, "gas", p.gas);
    check_balance(out, "star_dust", p.star_dust);
    check_balance(out, "explore_point", p.explore_point);
    check_balance(out, "gene1_frag", p.gene1_frag);
    check_balance(out, "gene2_frag", p.gene2_frag);
    check_balance(out, "gene3_frag", p.gene3_frag);
    check_balance(out, "gene4_frag", p.gene4_frag);
    check_balance(out, "gene5_frag", p.gene5_frag);
    check_balance(out, "low_box", p.low_box);
    check_balance(out, "mid_box", p.mid_box);
    check_balance(out, "high_box", p.high_box);
    check_balance(out, "box_score", p.box_score);
    if (p.box_score_level < 1 || p.box_score_level > 5) {
        out.add(player_table, 0, "box_score_level", "step " + std::to_string(p.box_score_level) + " is outside 1..5");
    }
    if (p.cur_extract_pool < 1 || p.cur_extract_pool > 6) {
        out.add(player_table, 0, "cur_extract_pool", std::to_string(p.cur_extract_pool) + " open blocks is outside 1..6");
    }
    if (p.dis_end_times < 0) out.add(player_table, 0, "dis_end_times", "the count is negative");
    if (p.explore_point_limit < 1) out.add(player_table, 0, "explore_point_limit", "the limit must be at least 1");
    if (p.unlock_planet_limit < 1 || p.unlock_planet_limit > 10) {
        out.add(player_table, 0, "unlock_planet_limit",
                "limit " + std::to_string(p.unlock_planet_limit) + " is not a planet-bar position 1..10");
    }
    if (p.replace_planet_num < 0) out.add(player_table, 0, "replace_planet_num", "the count is negative");
    if (p.sum_adv_counts < 0) out.add(player_table, 0, "sum_adv_counts", "the count is negative");
    if (p.s_output_sum < 0) out.add(player_table, 0, "s_output_sum", "the output rate is negative");
    if (p.explore_left_time < 0) out.add(player_table, 0, "explore_left_time", "the time left is negative");
    if (p.music1_value < -60) out.add(player_table, 0, "music1_value", "below the off level of -60 dB");
    if (p.music2_value < -60) out.add(player_table, 0, "music2_value", "below the off level of -60 dB");

    // Held planets take the places 1..unlock_planet_num; given-up ones count replacements.
    int held = 0;
    int given_up = 0;
    for (const Planet& planet : set.planets) {
        // State 2 is a held planet. Its place may not exceed the number of places handed out: with
        // 3 unlocked, place 4 is reported even if the totals agree.
        if (planet.is_unlock == 2) {
            ++held;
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
    // Counts the planets of grade 1 and takes that as the size of a block, so the table must list
    // its planets block by block, each as long as the first.
    for (const Planet& planet : set.planets) {
        if (planet.planet_lv == 1) ++block;
    }
    // Without a grade 1 planet the division below would be by zero, so the test is left out then.
    if (block > 0) {
        for (std::size_t i = 0; i < set.planets.size(); ++i) {
            // Position gives the block, counted from 1: with 4 planets to a block, index 3 is in
            // block 1 and index 4 in block 2.
            const int grade_block = static_cast<int>(i) / block + 1;
            // Every state but 0 counts as found, so held and given-up planets are tested too. With
            // 2 open blocks, finds in blocks 1 to 3 pass and one in block 4 is reported.
            if (set.planets[i].is_unlock != 0 && grade_block > p.cur_extract_pool + 1) {
                out.add(player_table, 0, "cur_extract_pool",
                        "planet " + std::to_string(i + 1) + " was found in block " + std::to_string(grade_block) +
                            ", beyond the " + std::to_string(p.cur_extract_pool) + " open blocks and the next one");
            }
        }
    }
}

}  // namespace game
