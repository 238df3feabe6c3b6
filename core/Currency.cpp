/*
 * Maps currency ids to balance fields, names and sources, and keeps counted balances whole.
 * Readers and the rounding pass share the one id switch, so a new currency needs its case there as
 * well as in the count and the name list.
 */
#include "core/Currency.h"
#include "core/records/PlayerRecord.h"

#include <array>
#include <cmath>

namespace game {

double* currency_field(PlayerRecord& p, int id) {
    switch (id) {
        case 1: return &p.star_coin;
        case 2: return &p.gas;
        case 3: return &p.star_dust;
        case 4: return &p.explore_point;
        case 5: return &p.gene1_frag;
        case 6: return &p.gene2_frag;
        case 7: return &p.gene3_frag;
        case 8: return &p.gene4_frag;
        case 9: return &p.gene5_frag;
        case 10: return &p.low_box;
        case 11: return &p.mid_box;
        case 12: return &p.high_box;
        case 13: return &p.box_score;
        default: return nullptr;
    }
}

bool counts_things(int id) { return id > star_coin_id && id <= currency_count; }

// The small addition lifts 2.9999999999 to 3, while 2.9 still becomes 2.
double whole_count(double amount) { return std::floor(amount + 1e-9); }

bool round_counted_balances(PlayerRecord& player) {
    bool changed = false;
    for (int id = star_coin_id + 1; id <= currency_count; ++id) {
        double* f = currency_field(player, id);
        // NaN differs even from itself, so without the finite test it would report a change on
        // every call. The ids in this loop all have a field, so the pointer is not null.
        if (std::isfinite(*f) && *f != whole_count(*f)) {
            *f = whole_count(*f);
            changed = true;
        }
    }
    return changed;
}

double currency_balance(const PlayerRecord& p, int id) {
    // The cast only lets the shared switch be reused; nothing is written through the pointer.
    double* f = currency_field(const_cast<PlayerRecord&>(p), id);
    return f ? *f : 0;
}

std::string currency_name(int id) {
    static const std::array<const char*, 13> names = {
        "星币", "瓦斯", "星尘", "探索点", "初级基因碎片", "中级基因碎片", "高级基因碎片",
        "无双基因碎片", "至尊基因碎片", "01号资源箱", "02号资源箱", "03号资源箱", "积分"};
    if (id < 1 || id > 13) return {};
    return names[static_cast<std::size_t>(id - 1)];
}

std::string currency_source(int id) {
    switch (id) {
        case star_coin_id: return "矿物开采、离线收益、探索事件、商店";
        case gas_id: return "战斗奖励、矿场升至满级、探索事件、资源箱、商店每日免费、星币兑换";
        case star_dust_id: return "战斗奖励、探索事件、图鉴奖励、资源箱、商店";
        case explore_point_id: return "间隔时间自动获取、探索事件、资源箱、商店";
        case gene1_id: case gene2_id: case gene3_id: case gene4_id: case gene5_id:
            return "战斗奖励、探索事件、资源箱、星币兑换";
        default: return {};
    }
}

}  // namespace game
