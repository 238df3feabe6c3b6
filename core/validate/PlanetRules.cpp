/*
 * Checks the planet table in two passes. The first tests that grades lie in equal blocks by
 * position; the second tests each record's id, texts, unlock state, place on the planet bar and
 * list of mine kinds. The second pass runs even when the first gives up early. The mine table is
 * needed only for its length, which bounds the valid mine kind ids.
 */
#include <map>
#include <set>

#include "core/records/Planet.h"
#include "core/records/IdList.h"
#include "core/validate/Rules.h"

namespace game {

namespace {

const std::string planet_table = "planet.json";

// Discovery reads the table as six equal blocks of grades 1 to 6, in order.
void check_grade_blocks(const std::vector<Planet>& planets, Findings& out) {
    if (planets.empty()) {
        out.add(planet_table, -1, "", "the table holds no planets");
        return;
    }
    int grade_one = 0;
    for (const Planet& p : planets) {
        if (p.planet_lv == 1) ++grade_one;
    }
    // Discovery takes the block size from the grade-1 count; the positions are checked
    // against the size the table's length implies, so one wrong grade is named alone.
    int block = grade_one;
    // With 30 planets the block is 5 whatever the grade-1 count says, so a count of 4 does not
    // shift the expected grades of later records. A length that is not a multiple of 6 falls back
    // on the grade-1 count.
    if (planets.size() % 6 != 0) {
        out.add(planet_table, -1, "", std::to_string(planets.size()) + " planets cannot form six blocks of equal size");
    } else {
        block = static_cast<int>(planets.size()) / 6;
        if (grade_one != block) {
            out.add(planet_table, -1, "planet_lv", std::to_string(grade_one) + " planets have grade 1, but discovery needs " +
                                                std::to_string(block) + ", one block of the six");
        }
    }
    // Reached only when the length is not a multiple of 6 and no grade is 1; the return keeps the
    // loop below from dividing by zero.
    if (block == 0) {
        out.add(planet_table, -1, "planet_lv", "no planet has grade 1, so the discovery blocks have no size");
        return;
    }
    for (std::size_t i = 0; i < planets.size(); ++i) {
        // Integer division turns a position into its grade: with blocks of 5, record 12 gives 12 /
        // 5 + 1 = 3.
        const int grade = static_cast<int>(i) / block + 1;
        // A block size taken from the grade-1 count can leave a tail past the sixth block with no
        // expected grade: with 20 planets and a block of 3, record 18 would come out as 7.
        if (grade <= 6 && planets[i].planet_lv != grade) {
            out.add(planet_table, static_cast<int>(i), "planet_lv",
                    "grade " + std::to_string(planets[i].planet_lv) + " stands in the block of grade " +
                        std::to_string(grade));
        }
    }
}

}  // namespace

void check_planets(const TableSet& set, Findings& out) {
    const auto& planets = set.planets;
    check_grade_blocks(planets, out);
    // Maps a place on the planet bar to the first held record that claims it; later claimants are
    // reported against that record.
    std::map<int, int> order_owner;
    for (std::size_t i = 0; i < planets.size(); ++i) {
        const Planet& p = planets[i];
        const int r = static_cast<int>(i);
        if (p.planet_id != r + 1) {
            out.add(planet_table, r, "planet_id", "id " + std::to_string(p.planet_id) + " should be " + std::to_string(r + 1) +
                                               ", its position + 1");
        }
        if (p.planet_name.empty()) out.add(planet_table, r, "planet_name", "the name is empty");
        if (p.desc.empty()) out.add(planet_table, r, "desc", "the description is empty");
        if (p.background_texture.empty()) out.add(planet_table, r, "background_texture", "no background picture is named");
        if (p.is_unlock == 2) {
            if (p.unlock_order < 1) {
                out.add(planet_table, r, "unlock_order", "a held planet needs a place 1 or more on the planet bar");
            } else if (order_owner.count(p.unlock_order)) {
                out.add(planet_table, r, "unlock_order", "place " + std::to_string(p.unlock_order) +
                                                      " on the planet bar is already taken by record " +
                                                      std::to_string(order_owner[p.unlock_order]));
            } else {
                order_owner[p.unlock_order] = r;
            }
        }
        if (p.is_unlock == 3 && p.unlock_order != -1) {
            out.add(planet_table, r, "unlock_order", "a given-up planet keeps -1, not " + std::to_string(p.unlock_order));
        }
        if (p.is_click_reward == 1 && p.is_unlock != 2 && p.is_unlock != 3) {
            out.add(planet_table, r, "is_click_reward", "the book reward was claimed for a planet never held");
        }
        // Entries that are not ids stay in the list as empty values, so they still count towards
        // the six and keep their position for the message.
        const auto ids = split_id_list(p.bind_mine);
        if (ids.size() != 6) {
            out.add(planet_table, r, "bind_mine", "lists " + std::to_string(ids.size()) + " mine kinds instead of six");
        }
        for (std::size_t k = 0; k < ids.size(); ++k) {
            if (!ids[k]) {
                out.add(planet_table, r, "bind_mine", "entry " + std::to_string(k + 1) + " is not a mine kind id");
            } else if (*ids[k] < 1 || *ids[k] > static_cast<int>(set.mines.size())) {
                out.add(planet_table, r, "bind_mine", "mine kind " + std::to_string(*ids[k]) + " does not exist");
            }
        }
    }
}

}  // namespace game
