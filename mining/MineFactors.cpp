#include "mining/MineFactors.h"

#include <algorithm>
#include <cmath>

#include "core/Buffs.h"
#include "core/records/Intensify.h"

namespace game {

namespace {
double percent_off(double percent) { return std::max(0.0, 1.0 - percent / 100.0); }
}  // namespace

bool MineBuffTerms::recompute(const std::vector<Intensify>& table, int type) {
    switch (type) {
        case 1: s1 = buff_type_value(table, 1); return true;
        case 9: s9 = buff_type_value(table, 9); return true;
        case 10: s10 = buff_type_value(table, 10); return true;
        case 11: s11 = buff_type_value(table, 11, ore_quality); return true;
        case 12: s12 = buff_type_value(table, 12, planet_lv); return true;
        case 15: s15 = buff_type_value(table, 15, ore_quality); return true;
        case 16: s16 = buff_type_value(table, 16, planet_lv); return true;
        default: return false;
    }
}

void MineBuffTerms::recompute_all(const std::vector<Intensify>& table) {
    for (int type : {1, 9, 10, 11, 12, 15, 16}) recompute(table, type);
}

double MineBuffTerms::value_factor() const { return 1.0 + s1 / 100.0 + s11 / 100.0 + s12 / 100.0; }
double MineBuffTerms::cost_factor() const { return percent_off(s9); }
double MineBuffTerms::build_time_factor() const { return percent_off(s10); }
double MineBuffTerms::interval_factor() const { return std::max(0.0, 1.0 - s15 / 100.0 - s16 / 100.0); }

bool is_mine_buff_type(int type) {
    return type == 1 || type == 9 || type == 10 || type == 11 || type == 12 || type == 15 || type == 16;
}

bool buff_type_refreshes_output(int type) {
    return type == 1 || type == 11 || type == 12 || type == 15 || type == 16;
}

double mine_ore_value(double base_value, double value_factor, int level) {
    return base_value * value_factor * std::pow(1.08, level - 1);
}

}  // namespace game
