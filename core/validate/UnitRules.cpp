/*
 * Checks units and enemy kinds, including whether the ores a unit needs can be obtained at all.
 * The set of obtainable ores is built once, by following each planet's mine kind list to the ore
 * each kind is bound to, and is then consulted for each unit's unlock condition. Enemy kinds are
 * checked on their own, for names, whole-number stats and animation strips.
 */
#include <cmath>
#include <set>

#include "core/records/Enemy.h"
#include "core/records/Planet.h"
#include "core/records/Role.h"
#include "core/records/IdList.h"
#include "core/validate/Rules.h"

namespace game {

namespace {
const std::string role_table = "role.json";
const std::string enemy_table = "enemy.json";

// Ores that some planet mines, and so that a player can find.
std::set<int> reachable_ores(const TableSet& set) {
    std::set<int> ores;
    for (const Planet& p : set.planets) {
        for (const auto& id : split_id_list(p.bind_mine)) {
            // Bad entries are skipped silently here because the planet rules report them. The
            // bounds also protect the index, which turns id 3 into mines[2].
            if (id && *id >= 1 && *id <= static_cast<int>(set.mines.size())) {
                ores.insert(set.mines[static_cast<std::size_t>(*id - 1)].bind_ore_id);
            }
        }
    }
    return ores;
}

void check_strip(Findings& out, const std::string& table, int r, const char* field, const std::string& name) {
    if (name.empty()) out.add(table, r, field, "names no animation strip");
}
}  // namespace

void check_units(const TableSet& set, Findings& out) {
    if (set.roles.empty()) out.add(role_table, -1, "", "the table holds no unit; the roster needs one");
    const std::set<int> reachable = reachable_ores(set);
    for (std::size_t i = 0; i < set.roles.size(); ++i) {
        const Role& u = set.roles[i];
        const int r = static_cast<int>(i);
        if (u.role_name.empty()) out.add(role_table, r, "role_name", "the name is empty");
        // The two go_time rules mirror each other: state 3 needs a time above 0, and any other
        // state must not have one.
        if (u.state == 3 && !(u.go_time > 0)) out.add(role_table, r, "go_time", "a deployed unit needs its deploy time");
        if (u.state != 3 && u.go_time > 0) out.add(role_table, r, "go_time", "only a deployed unit has a deploy time");
        check_strip(out, role_table, r, "walk_anima", u.walk_anima);
        check_strip(out, role_table, r, "hit_anima", u.hit_anima);
        check_strip(out, role_table, r, "death_anima", u.death_anima);
        const auto ores = split_id_list(u.unlock_condition);
        if (ores.size() != 4) {
            out.add(role_table, r, "unlock_condition", "lists " + std::to_string(ores.size()) + " ores instead of four");
        }
        // The order of the tests matters: an entry must be a number before it is dereferenced, and
        // must exist before reachability is asked, so an entry gets at most one finding. An ore 5
        // that is in the ore table but bound to no mine kind listed by a planet fails the last
        // test.
        for (std::size_t k = 0; k < ores.size(); ++k) {
            if (!ores[k]) {
                out.add(role_table, r, "unlock_condition", "entry " + std::to_string(k + 1) + " is not an ore id");
            } else if (*ores[k] < 1 || *ores[k] > static_cast<int>(set.ores.size())) {
                out.add(role_table, r, "unlock_condition", "ore " + std::to_string(*ores[k]) + " does not exist");
            } else if (!reachable.count(*ores[k])) {
                out.add(role_table, r, "unlock_condition",
                        "ore " + std::to_string(*ores[k]) + " is mined on no planet, so the unit can never be unlocked");
            }
        }
    }
    if (set.enemies.empty()) out.add(enemy_table, -1, "", "the table holds no enemy kinds");
    for (std::size_t i = 0; i < set.enemies.size(); ++i) {
        const Enemy& e = set.enemies[i];
        const int r = static_cast<int>(i);
        if (e.enemy_name.empty()) out.add(enemy_table, r, "enemy_name", "the name is empty");
        // Rounding down changes only a fraction, so 12.5 becomes 12 and is reported, while 12
        // passes.
        if (std::floor(e.enemy_health) != e.enemy_health) out.add(enemy_table, r, "enemy_health", "must be a whole number");
        if (std::floor(e.enemy_attack_num) != e.enemy_attack_num) {
            out.add(enemy_table, r, "enemy_attack_num", "must be a whole number");
        }
        check_strip(out, enemy_table, r, "idle_anima", e.idle_anima);
        check_strip(out, enemy_table, r, "walk_anima", e.walk_anima);
        check_strip(out, enemy_table, r, "hit_anima", e.hit_anima);
        check_strip(out, enemy_table, r, "death_anima", e.death_anima);
    }
}

}  // namespace game
