#include "core/Buffs.h"

#include <algorithm>

#include "core/Mining.h"
#include "core/records/Intensify.h"

namespace game {

double buff_value(const Intensify& r) {
    if (r.intensify_unlock_level == 0) return 0;
    return r.intensify_initial_val + (r.intensify_unlock_level - 1) * r.intensify_lv_val;
}

namespace {
bool matches(const Intensify& r, int type, std::optional<int> quality) {
    if (r.intensify_type != type || r.intensify_unlock_level == 0) return false;
    if (type >= 11 && type <= 16 && quality && r.quality != *quality) return false;
    return true;
}
}  // namespace

double buff_type_value(const std::vector<Intensify>& table, int type, std::optional<int> quality) {
    const bool last_wins = type == 2 || type == 6 || type == 7;
    double v = 0;
    for (const Intensify& r : table) {
        if (!matches(r, type, quality)) continue;
        v = last_wins ? buff_value(r) : v + buff_value(r);
    }
    return v;
}

bool buff_type_active(const std::vector<Intensify>& table, int type) {
    return std::any_of(table.begin(), table.end(), [type](const Intensify& r) { return matches(r, type, std::nullopt); });
}

double buff_type_value(Mining& hub, int type, std::optional<int> quality) {
    return buff_type_value(hub.read<Intensify>(hub.intensify_file), type, quality);
}

double floored_duration(double seconds) { return std::max(seconds, 1.0 / 60.0); }

}  // namespace game
