/*
 * Turns the buff table into the multipliers a mine applies to its ore value, upgrade price, build
 * time and output interval. `recompute` replaces one stored sum, and the factor methods work from
 * the stored sums without looking at the table. The ore quality and planet grade must therefore be
 * set before the sums are computed, and computed again if they change.
 */
#include "mining/MineFactors.h"

#include <algorithm>

#include "core/Buffs.h"
#include "core/records/Intensify.h"

namespace game {

namespace {
// 25 gives 0.75, while 120 gives 0 instead of a negative price or time.
double percent_off(double percent) { return std::max(0.0, 1.0 - percent / 100.0); }
}  // namespace

// The sum is overwritten, not added to, so a repeated call for the same type does no harm. True
// means that the type belongs to a mine, even if its sum came out the same.
bool MineBuffTerms::recompute(const std::vector<Intensify>& table, int type) {
    switch (buff_type(type)) {
        case BuffType::ore_value: s1 = buff_type_value(table, BuffType::ore_value); return true;
        case BuffType::upgrade_cost: s9 = buff_type_value(table, BuffType::upgrade_cost); return true;
        case BuffType::build_time: s10 = buff_type_value(table, BuffType::build_time); return true;
        case BuffType::ore_quality_value: s11 = buff_type_value(table, BuffType::ore_quality_value, ore_quality); return true;
        case BuffType::planet_level_value: s12 = buff_type_value(table, BuffType::planet_level_value, planet_lv); return true;
        case BuffType::ore_quality_interval: s15 = buff_type_value(table, BuffType::ore_quality_interval, ore_quality); return true;
        case BuffType::planet_level_interval: s16 = buff_type_value(table, BuffType::planet_level_interval, planet_lv); return true;
        default: return false;
    }
}

void MineBuffTerms::recompute_all(const std::vector<Intensify>& table) {
    for (BuffType type : {BuffType::ore_value, BuffType::upgrade_cost, BuffType::build_time, BuffType::ore_quality_value,
                          BuffType::planet_level_value, BuffType::ore_quality_interval, BuffType::planet_level_interval})
        recompute(table, static_cast<int>(type));
}

// The three percentages add up before they apply: 10, 20 and 5 give 1.35, not the 1.386 of
// multiplying them.
double MineBuffTerms::value_factor() const { return 1.0 + s1 / 100.0 + s11 / 100.0 + s12 / 100.0; }
double MineBuffTerms::cost_factor() const { return percent_off(s9); }
double MineBuffTerms::build_time_factor() const { return percent_off(s10); }
// Both cuts are taken from the full interval, so 10 and 20 leave 0.7; together they can't push it
// below 0.
double MineBuffTerms::interval_factor() const { return std::max(0.0, 1.0 - s15 / 100.0 - s16 / 100.0); }

bool is_mine_buff_type(int type) {
    const BuffType t = buff_type(type);
    return t == BuffType::upgrade_cost || t == BuffType::build_time || buff_type_refreshes_output(type);
}

bool buff_type_refreshes_output(int type) {
    const BuffType t = buff_type(type);
    return t == BuffType::ore_value || t == BuffType::ore_quality_value || t == BuffType::planet_level_value ||
           t == BuffType::ore_quality_interval || t == BuffType::planet_level_interval;
}

}  // namespace game
