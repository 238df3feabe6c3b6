/*
 * Turns a stored unit and the ore table into what the roster shows, in which order, and what
 * evolving costs. Nothing here keeps state or changes its arguments. An unlock condition becomes
 * ore ids, the ids are checked against the table, and the outcome decides the display state.
 */
#include "battle/Roster.h"

#include <algorithm>

#include "core/Currency.h"
#include "core/records/IdList.h"

namespace game {

// Ids past the fourth are ignored, and a shorter list leaves the remaining places nullopt.
std::array<std::optional<int>, 4> unlock_ores(const Role& role) {
    std::array<std::optional<int>, 4> out{};
    const auto ids = split_id_list(role.unlock_condition);
    for (std::size_t k = 0; k < out.size() && k < ids.size(); ++k) out[k] = ids[k];
    return out;
}

// Ids count from 1, so id 3 reads ores[2]. A nullopt counts as not found, so a condition with
// fewer than four ids keeps its unit hidden.
bool ore_found(const std::vector<Ore>& ores, std::optional<int> ore_id) {
    if (!ore_id || *ore_id < 1 || *ore_id > static_cast<int>(ores.size())) return false;
    return ores[static_cast<std::size_t>(*ore_id - 1)].is_unlock != 0;
}

int display_state(const Role& role, const std::vector<Ore>& ores) {
    if (role.state <= 0) return display_hidden;
    for (const auto& id : unlock_ores(role))
        if (!ore_found(ores, id)) return display_hidden;
    // A stored state above 3 is shown as deployed.
    return std::min(role.state, static_cast<int>(display_deployed));
}

std::vector<int> roster_order(const std::vector<Role>& roles) {
    std::vector<int> out(roles.size());
    for (std::size_t i = 0; i < roles.size(); ++i) out[i] = static_cast<int>(i);
    // Deployed shares the rank of unlocked, so deploying a unit does not move its entry.
    auto rank = [](const Role& r) { return r.state == 3 ? 2 : r.state; };
    std::stable_sort(out.begin(), out.end(), [&](int a, int b) {
        const Role& ra = roles[static_cast<std::size_t>(a)];
        const Role& rb = roles[static_cast<std::size_t>(b)];
        if (rank(ra) != rank(rb)) return rank(ra) > rank(rb);
        if (ra.role_quality != rb.role_quality) return ra.role_quality > rb.role_quality;
        return ra.level > rb.level;
    });
    return out;
}

// The level indexes the step that leads out of it: level 0 costs 10, level 4 costs 160.
std::optional<EvolutionStep> evolution_step(int level) {
    static const EvolutionStep steps[max_level] = {
        {"1级进化：血量+50%", "10 进化", 10},
        {"2级进化：攻击力+50%", "20 进化", 20},
        {"3级进化：移动速度+50%", "40 进化", 40},
        {"4级进化：攻击速度+50%", "80 进化", 80},
        {"5级进化：虫卵数量+50%", "160 进化", 160},
    };
    if (level < 0 || level >= max_level) return std::nullopt;
    return steps[level];
}

// Quality 1 gives gene1_id and 5 gives gene1_id + 4; values outside that range take the nearer
// end.
int fragment_currency(const Role& role) { return gene1_id + std::clamp(role.role_quality, 1, 5) - 1; }

std::string quality_name(int quality) {
    static const char* names[] = {"初级", "中级", "高级", "无双", "至尊"};
    return quality >= 1 && quality <= 5 ? names[quality - 1] : "";
}

engine::Color quality_colour(int quality) {
    static constexpr std::uint32_t colours[] = {0xcbdbfc, 0x7dce2f, 0x6ea1fd, 0xe067e4, 0xffac47};
    return engine::Color::hex(quality >= 1 && quality <= 5 ? colours[quality - 1] : 0xffffff);
}

}  // namespace game
