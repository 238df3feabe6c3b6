/*
 * Judges the buff table and adds findings to out without stopping at the first. check_buffs looks
 * at single records and at which types and qualities are covered, then hands the same unchanged
 * table to the helpers above it, which look at chains, sums and values and, for some rules, at the
 * ores, planets and player. Records refer to one another by position through unlock_factor, where
 * -1 means no prerequisite, so a helper tests the bounds itself before it follows a link. A
 * finding about the table as a whole has position -1.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "core/Buffs.h"
#include "core/records/Intensify.h"
#include "core/validate/Rules.h"

namespace game {

namespace {
const std::string buff_table = "intensify.json";

// Level 1 has the initial value and later levels add the step: initial 10 and step 5 give 10 at
// level 1 and 35 at level 6.
double value_at(const Intensify& b, int level) {
    return b.intensify_initial_val + (level - 1) * b.intensify_lv_val;
}
// Level 6 is the top level, the same bound check_buffs sets for intensify_unlock_level.
double top_value(const Intensify& b) { return value_at(b, 6); }

// The types whose quality field is a key: an ore quality or a planet grade, as check_matched_keys
// splits them.
bool quality_matched(int type) { return type >= 11 && type <= 16; }
// Only meaningful for a type that quality_matched accepts; any other type would also get 6.
int quality_count(int type) { return (type == 11 || type == 15) ? 5 : 6; }

// Follows unlock_factor from every record; a walk that comes back to a record it passed
// is a cycle, and no record on it can ever be offered.
void check_prerequisites(const std::vector<Intensify>& buffs, Findings& out) {
    // The first loop reports links that are wrong by themselves, the second those that are wrong
    // only as part of a longer loop.
    const int n = static_cast<int>(buffs.size());
    for (int i = 0; i < n; ++i) {
        const int after = buffs[static_cast<std::size_t>(i)].unlock_factor;
        if (after == -1) continue;
        if (after < 0 || after >= n) {
            out.add(buff_table, i, "unlock_factor", "names record " + std::to_string(after) + ", which does not exist");
        } else if (after == i) {
            out.add(buff_table, i, "unlock_factor", "names the record itself");
        }
    }
    for (int i = 0; i < n; ++i) {
        // The set ends a walk that enters a loop without i. With links 0 to 1, 1 to 2 and 2 to 1,
        // the walk from 0 stops when it meets 1 again and reports nothing, while the walks from 1
        // and 2 get back to their start and are reported.
        std::set<int> seen{i};
        int at = buffs[static_cast<std::size_t>(i)].unlock_factor;
        while (at >= 0 && at < n && at != i) {
            if (!seen.insert(at).second) break;  // a cycle further on, reported from its own records
            at = buffs[static_cast<std::size_t>(at)].unlock_factor;
        }
        // A record that names itself also ends with at == i, but the first loop has reported it,
        // so it is left out here.
        if (at == i && buffs[static_cast<std::size_t>(i)].unlock_factor != i) {
            out.add(buff_table, i, "unlock_factor", "the prerequisites lead back to this record, so it is never offered");
        }
    }
}

// Tests that the ore-value records form one unbranched line: one start, links that stay within the
// type, and no record followed by two others. Loops are left to check_prerequisites.
void check_type1_chain(const std::vector<Intensify>& buffs, Findings& out) {
    int starts = 0;
    std::map<int, int> named_by;
    for (std::size_t i = 0; i < buffs.size(); ++i) {
        const Intensify& b = buffs[i];
        if (buff_type(b.intensify_type) != BuffType::ore_value) continue;
        const int r = static_cast<int>(i);
        if (b.unlock_factor == -1) {
            ++starts;
            continue;
        }
        // The bounds test guards the index; a link outside the table is already reported by
        // check_prerequisites.
        if (b.unlock_factor >= 0 && b.unlock_factor < static_cast<int>(buffs.size()) &&
            buff_type(buffs[static_cast<std::size_t>(b.unlock_factor)].intensify_type) != BuffType::ore_value) {
            out.add(buff_table, r, "unlock_factor", "an ore-value step must follow another ore-value (type 1) record");
        }
        // Keeps the first follower as the holder of the link: if records 3 and 7 both follow 2,
        // the finding is on 7 and names 3.
        if (named_by.count(b.unlock_factor)) {
            out.add(buff_table, r, "unlock_factor", "record " + std::to_string(b.unlock_factor) +
                                                   " already leads on to record " +
                                                   std::to_string(named_by[b.unlock_factor]));
        } else {
            named_by[b.unlock_factor] = r;
        }
    }
    // A table without ore-value records is reported here too, with a count of 0.
    if (starts != 1) {
        out.add(buff_table, -1, "unlock_factor",
                std::to_string(starts) + " ore-value (type 1) records start a chain; there must be exactly one");
    }
}

// Tests single records in the switch and gathers sums for the types whose records add up; the sums
// can be judged only after the loop. Top-level values are summed whether or not the records are
// bought, so the result is the most that play can reach.
void check_ranges(const std::vector<Intensify>& buffs, Findings& out) {
    double type3 = 0, type9 = 0, type10 = 0;
    std::map<int, double> interval_by_quality, interval_by_grade, double_by_grade, triple_by_grade;
    for (std::size_t i = 0; i < buffs.size(); ++i) {
        const Intensify& b = buffs[i];
        const int r = static_cast<int>(i);
        // Values change by a fixed step, so the extremes lie at levels 1 and 6. The step may be
        // negative: initial 60 and step -10 run from 60 down to 10, which makes level 6 the lower
        // end.
        const double lo = std::min(value_at(b, 1), top_value(b));
        const double hi = std::max(value_at(b, 1), top_value(b));
        switch (b.intensify_type) {
            case 2:
                if (lo < 1) out.add(buff_table, r, "intensify_initial_val", "an explore-point limit below 1 at some level");
                break;
            case 3: type3 += top_value(b); break;
            case 6:
                if (!(lo > 0)) out.add(buff_table, r, "intensify_lv_val", "the collect cooldown reaches 0 minutes or less");
                break;
            case 7:
                if (lo < 2 || hi > 10) {
                    out.add(buff_table, r, "intensify_initial_val", "the planet limit runs from " + plain_number(value_at(b, 1)) +
                                                                   " to " + plain_number(top_value(b)) +
                                                                   " but must stay a planet-bar position 2..10");
                }
                // The step needs its own test, because whole ends do not prove whole levels:
                // initial 2 and step 0.2 give 2 at level 1 and 3 at level 6, but 2.2 at level 2.
                if (std::floor(lo) != lo || std::floor(hi) != hi || std::floor(b.intensify_lv_val) != b.intensify_lv_val) {
                    out.add(buff_table, r, "intensify_lv_val", "the planet limit must be a whole number at every level");
                }
                break;
            case 9: type9 += top_value(b); break;
            case 10: type10 += top_value(b); break;
            // From here on the sums are kept per quality, because records for different grades or
            // ore qualities do not add to one another.
            case 13: double_by_grade[b.quality] += top_value(b); break;
            case 14: triple_by_grade[b.quality] += top_value(b); break;
            case 15: interval_by_quality[b.quality] += top_value(b); break;
            case 16: interval_by_grade[b.quality] += top_value(b); break;
            default: break;
        }
        // One-click collect is the one kind whose value may go below 0.
        if (lo < 0 && buff_type(b.intensify_type) != BuffType::one_click_collect) {
            out.add(buff_table, r, "intensify_lv_val", "the value falls below 0 at some level");
        }
    }
    if (type3 >= 100) {
        out.add(buff_table, -1, "intensify_initial_val", "explore-point time cuts (type 3) add up to " + plain_number(type3) +
                                                        "% at the top level; they must stay below 100");
    }
    if (type9 >= 100) out.add(buff_table, -1, "intensify_initial_val", "upgrade price cuts (type 9) reach 100%");
    if (type10 >= 100) out.add(buff_table, -1, "intensify_initial_val", "build time cuts (type 10) reach 100%");
    // An ore quality and a planet grade can meet in any pairing, so the worst of each are added:
    // 60 for one quality and 40 for one grade reach 100 and are reported. A type with no records
    // counts as 0.
    double worst_quality = 0, worst_grade = 0;
    for (const auto& [q, v] : interval_by_quality) worst_quality = std::max(worst_quality, v);
    for (const auto& [g, v] : interval_by_grade) worst_grade = std::max(worst_grade, v);
    if (worst_quality + worst_grade >= 100) {
        out.add(buff_table, -1, "intensify_initial_val", "output interval cuts (types 15 and 16) can reach 100%");
    }
    for (const auto& [g, v] : double_by_grade) {
        // A grade with no triple record reads as 0 here. Exactly 100 is allowed: 70 and 30 pass,
        // 70 and 31 do not.
        if (v + triple_by_grade[g] > 100) {
            out.add(buff_table, -1, "intensify_initial_val",
                    "double and triple chances of grade " + std::to_string(g) + " add up to more than 100%");
        }
    }
}

// A bought level must change what the game does. Type 1 is bought whole, straight to the
// top level, and its card shows initial + position x per level, so there the per-level
// value must be 0 for the card to show what the purchase applies.
void check_levels(const std::vector<Intensify>& buffs, Findings& out) {
    for (std::size_t i = 0; i < buffs.size(); ++i) {
        const Intensify& b = buffs[i];
        const int r = static_cast<int>(i);
        if (b.intensify_type == 1) {
            if (b.intensify_lv_val != 0) {
                // The card takes position + 1 as the level. At position 3 with initial 10 and step
                // 2 it shows 16, while the purchase applies the level 6 value, 20.
                out.add(buff_table, r, "intensify_lv_val", "an ore-value (type 1) record is bought whole, so its card shows " +
                                                          plain_number(value_at(b, static_cast<int>(i) + 1)) +
                                                          " while the purchase applies " + plain_number(top_value(b)));
            }
        } else if (b.intensify_type >= 2 && b.intensify_type <= 16 && b.intensify_lv_val == 0) {
            out.add(buff_table, r, "intensify_lv_val", "levels 2 to 6 have the value of level 1, so they cost star dust and change nothing");
        }
    }
}

// Limits, roll chances and counts are applied as whole numbers; a fraction would show a
// figure the game does not apply.
bool whole_valued(int type) { return type == 2 || type == 4 || type == 7 || type == 13 || type == 14; }

void check_whole_values(const std::vector<Intensify>& buffs, Findings& out) {
    for (std::size_t i = 0; i < buffs.size(); ++i) {
        const Intensify& b = buffs[i];
        if (!whole_valued(b.intensify_type)) continue;
        // A whole initial value and a whole step make all levels whole, so testing the two fields
        // is enough. The initial value is named first when both are fractions, and null means
        // there is nothing to report.
        const char* field = std::floor(b.intensify_initial_val) != b.intensify_initial_val ? "intensify_initial_val"
                            : std::floor(b.intensify_lv_val) != b.intensify_lv_val      ? "intensify_lv_val"
                                                                                        : nullptr;
        if (field) {
            out.add(buff_table, static_cast<int>(i), field,
                    "buff type " + std::to_string(b.intensify_type) + " applies whole numbers, so every level must be one");
        }
    }
}

// Where the player's limit of buff type 2 or 7 stands before any purchase: the stored limit
// while no record of the type is bought. A purchase overwrites it, so a save that holds one
// no longer tells where the player started, and nothing is judged from it.
std::optional<double> starting_limit(const TableSet& set, int type) {
    // Type 6 ends here as well, so check_successors compares its records with the one before but
    // not with a starting value.
    if (set.players.empty() || (type != 2 && type != 7)) return std::nullopt;
    for (const Intensify& b : set.buffs)
        if (b.intensify_type == type && b.intensify_unlock_level > 0) return std::nullopt;
    // Only the first player record is consulted.
    const PlayerRecord& p = set.players[0];
    return type == 2 ? p.explore_point_limit : p.unlock_planet_limit;
}

// Types 2, 6 and 7 take the last bought record: a record that follows another of its type
// must start from a different value than the one it replaces, and a limit must rise above
// where the player starts.
void check_successors(const TableSet& set, Findings& out) {
    const auto& buffs = set.buffs;
    const int n = static_cast<int>(buffs.size());
    for (int i = 0; i < n; ++i) {
        const Intensify& b = buffs[static_cast<std::size_t>(i)];
        const int t = b.intensify_type;
        if (t != 2 && t != 6 && t != 7) continue;
        // A prerequisite of another type is not replaced by this record, so only one of the same
        // type is compared. If the earlier record has initial 5 and step 1, its top is 10, and a
        // follower that starts at 10 is reported.
        if (b.unlock_factor >= 0 && b.unlock_factor < n) {
            const Intensify& before = buffs[static_cast<std::size_t>(b.unlock_factor)];
            if (before.intensify_type == t && value_at(b, 1) == top_value(before)) {
                out.add(buff_table, i, "intensify_initial_val",
                        "level 1 has the value of record " + std::to_string(b.unlock_factor) + " at its top level, so it changes nothing");
            }
        }
        const std::optional<double> start = starting_limit(set, t);
        // The lowest level is compared, so a falling step is caught too. The limit must be
        // strictly higher: a start of 3 and a level worth 3 is reported.
        if (start && std::min(value_at(b, 1), top_value(b)) <= *start) {
            out.add(buff_table, i, "intensify_initial_val",
                    "a level sets the limit to " + plain_number(std::min(value_at(b, 1), top_value(b))) +
                        ", no more than the player's starting " + plain_number(*start));
        }
    }
}

// A matched record whose quality no ore (types 11, 15) or no planet grade (12, 13, 14, 16)
// has is read by no rule.
void check_matched_keys(const TableSet& set, Findings& out) {
    // Gathers the keys that really occur, which can be fewer than the range check_buffs accepts:
    // quality 5 is in range, yet is reported here if no ore has it.
    std::set<int> ore_qualities, grades;
    for (const Ore& o : set.ores) ore_qualities.insert(o.ore_quality);
    for (const Planet& p : set.planets) grades.insert(p.planet_lv);
    for (std::size_t i = 0; i < set.buffs.size(); ++i) {
        const Intensify& b = set.buffs[i];
        if (!quality_matched(b.intensify_type)) continue;
        const bool by_ore = b.intensify_type == 11 || b.intensify_type == 15;
        const auto& keys = by_ore ? ore_qualities : grades;
        // With no ores or no planets there is nothing to compare against, so the records are not
        // all reported for an empty table.
        if (!keys.empty() && !keys.count(b.quality)) {
            out.add(buff_table, static_cast<int>(i), "quality",
                    std::string("no ") + (by_ore ? "ore has quality " : "planet has grade ") + std::to_string(b.quality) +
                        ", so no rule reads this record");
        }
    }
}

}  // namespace

void check_buffs(const TableSet& set, Findings& out) {
    const auto& buffs = set.buffs;
    // Both are filled by the loop and read afterwards to find types and qualities that no record
    // covers.
    std::set<int> types;
    std::map<int, std::set<int>> qualities;
    for (std::size_t i = 0; i < buffs.size(); ++i) {
        const Intensify& b = buffs[i];
        const int r = static_cast<int>(i);
        if (b.intensify_type < 1 || b.intensify_type > 16) continue;  // the range check names it
        types.insert(b.intensify_type);
        if (b.intensify_unlock_level > 6) {
            out.add(buff_table, r, "intensify_unlock_level",
                    "level " + std::to_string(b.intensify_unlock_level) + " is above the top level 6");
        }
        if (b.consume_type != 3) {
            out.add(buff_table, r, "consume_type", "only star dust (currency 3) can buy a buff; this one could never be bought");
        }
        if (b.intensify_name.empty()) out.add(buff_table, r, "intensify_name", "the name is empty");
        if (b.intensify_desc.find("/n") == std::string::npos) {
            out.add(buff_table, r, "intensify_desc", "has no \"/n\" where the card writes the value");
        }
        if (quality_matched(b.intensify_type)) {
            if (b.quality < 1 || b.quality > quality_count(b.intensify_type)) {
                out.add(buff_table, r, "quality", "quality " + std::to_string(b.quality) + " is outside 1.." +
                                                 std::to_string(quality_count(b.intensify_type)) + " for type " +
                                                 std::to_string(b.intensify_type));
            } else {
                // Only qualities in range are noted, so a bad one gets its own finding and its
                // type still shows the gap it leaves.
                qualities[b.intensify_type].insert(b.quality);
            }
        }
    }
    for (int t = 1; t <= 16; ++t) {
        if (!types.count(t)) out.add(buff_table, -1, "intensify_type", "no record of buff type " + std::to_string(t));
        // A type with no records at all is reported once, not again for each of its qualities.
        if (quality_matched(t) && types.count(t)) {
            for (int q = 1; q <= quality_count(t); ++q) {
                if (!qualities[t].count(q)) {
                    out.add(buff_table, -1, "quality",
                            "buff type " + std::to_string(t) + " has no record for quality " + std::to_string(q));
                }
            }
        }
    }
    // The helpers run even after findings above, so they cannot count on valid links or types.
    // None changes the table, so their order decides only the order of the findings.
    check_prerequisites(buffs, out);
    check_type1_chain(buffs, out);
    check_ranges(buffs, out);
    check_levels(buffs, out);
    check_whole_values(buffs, out);
    check_successors(set, out);
    check_matched_keys(set, out);
}

}  // namespace game
