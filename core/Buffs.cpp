/*
 * Turns the bought intensify records into one number per buff type. Records are filtered by type,
 * level and, for some types, quality, then added up or reduced to the last one in table order.
 */
#include "core/Buffs.h"

#include <algorithm>
#include <cmath>

#include "core/Tables.h"
#include "core/records/Intensify.h"

namespace game {

// The first level gives the initial value alone: initial 10 with 5 per level is 10 at level 1 and
// 20 at level 3.
double buff_value(const Intensify& r) {
    if (r.intensify_unlock_level == 0) return 0;
    return r.intensify_initial_val + (r.intensify_unlock_level - 1) * r.intensify_lv_val;
}

namespace {
// Relies on the enum keeping 11 to 16 contiguous.
bool matched_by_quality(BuffType type) { return type >= BuffType::ore_quality_value && type <= BuffType::planet_level_interval; }

bool last_record_wins(BuffType type) {
    return type == BuffType::explore_point_limit || type == BuffType::one_click_collect || type == BuffType::planet_limit;
}

// Without a quality, a matched type accepts records of every quality, which is what
// buff_type_active needs.
bool matches(const Intensify& r, BuffType type, std::optional<int> quality) {
    if (buff_type(r.intensify_type) != type || r.intensify_unlock_level == 0) return false;
    if (matched_by_quality(type) && quality && r.quality != *quality) return false;
    return true;
}
}  // namespace

double buff_type_value(const std::vector<Intensify>& table, BuffType type, std::optional<int> quality) {
    const bool last_wins = last_record_wins(type);
    double v = 0;
    for (const Intensify& r : table) {
        if (!matches(r, type, quality)) continue;
        // Active records worth 10 and then 20 give 20 when the last wins, 30 otherwise.
        v = last_wins ? buff_value(r) : v + buff_value(r);
    }
    return v;
}

double applied_buff_value(BuffType type, double value) {
    const bool count = type == BuffType::explore_point_limit || type == BuffType::planet_limit;
    if (count && std::isfinite(value)) return std::round(value);
    return value;
}

bool buff_type_active(const std::vector<Intensify>& table, BuffType type) {
    return std::any_of(table.begin(), table.end(), [type](const Intensify& r) { return matches(r, type, std::nullopt); });
}

double buff_type_value(Tables& tables, BuffType type, std::optional<int> quality) {
    return buff_type_value(tables.read<Intensify>(), type, quality);
}

double floored_duration(double seconds) { return std::max(seconds, 1.0 / 60.0); }

}  // namespace game
