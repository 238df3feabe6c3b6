/*
 * Picks one line of advice by trying cases in a fixed order and returning at the first that fits.
 * The role cases search through first_where, in the squad's or the table's order, so the earliest
 * match is the one named. The last line needs no match, so there is always an answer.
 */
#include "battle/DefeatAdvice.h"

#include <optional>

#include "battle/Roster.h"
#include "battle/Squad.h"
#include "core/Currency.h"

namespace game {
namespace {

// A role without a further step cannot evolve; a balance equal to the cost is enough.
bool can_evolve(const Role& role, const PlayerRecord& player) {
    const std::optional<EvolutionStep> step = evolution_step(role.level);
    return step && currency_balance(player, fragment_currency(role)) >= step->cost;
}

const Role* first_where(const std::vector<Role>& roles, const std::vector<int>& ids, auto test) {
    for (int id : ids)
        if (test(roles[static_cast<std::size_t>(id)])) return &roles[static_cast<std::size_t>(id)];
    return nullptr;
}

}  // namespace

std::string defeat_advice(const std::vector<Role>& roles, const std::vector<Ore>& ores, const PlayerRecord& player) {
    const std::vector<int> squad = squad_of(roles);
    std::vector<int> all;
    for (std::size_t i = 0; i < roles.size(); ++i) all.push_back(static_cast<int>(i));
    if (const Role* r = first_where(roles, squad, [&](const Role& role) { return can_evolve(role, player); }))
        return "进化上阵的「" + r->role_name + "」，战力更强";
    const bool gas_enough = currency_balance(player, gas_id) >= unlock_gas;
    if (const Role* r = first_where(roles, all, [&](const Role& role) {
            return gas_enough && display_state(role, ores) == display_unlockable;
        }))
        return "解锁新的单位「" + r->role_name + "」，编入队伍";
    const bool room = static_cast<int>(squad.size()) < squad_size;
    if (room && first_where(roles, all, [](const Role& role) { return role.state == 2; }))
        return "编队还有空位，上阵更多单位";
    // Reached only when no deployed role could pay, so a step found here still lacks fragments.
    if (const Role* r = first_where(roles, squad, [](const Role& role) { return evolution_step(role.level).has_value(); }))
        return "收集" + currency_name(fragment_currency(*r)) + "，进化「" + r->role_name + "」";
    return "解锁更高品质的单位，组建更强的编队";
}

}  // namespace game
