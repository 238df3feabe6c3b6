#include <gtest/gtest.h>

#include "battle/DefeatAdvice.h"
#include "core/Currency.h"

namespace game {
namespace {

Role unit(const char* name, int state, int level, int quality = 1) {
    Role r;
    r.role_name = name;
    r.state = state;
    r.level = level;
    r.role_quality = quality;
    r.go_time = state == 3 ? 100 : 0;
    r.unlock_condition = "1,2,3,4";
    return r;
}

// The defeat card names the first thing that would help, in the order a player can act on it.
TEST(DefeatAdvice, NamesWhatWouldHelpFirst) {
    std::vector<Ore> ores(4);
    for (Ore& o : ores) o.is_unlock = 1;
    struct Case {
        const char* what;
        std::vector<Role> roles;
        double gas, gene1;
        std::string advice;
    };
    const Case cases[] = {
        {"fragments for an evolution", {unit("工虫", 3, 0), unit("喷虫", 1, 0)}, 20, 10, "进化上阵的「工虫」，战力更强"},
        {"gas for a ready unit", {unit("工虫", 3, 0), unit("喷虫", 1, 0)}, 10, 0, "解锁新的单位「喷虫」，编入队伍"},
        {"an unlocked unit left out", {unit("工虫", 3, 0), unit("喷虫", 2, 0)}, 0, 0, "编队还有空位，上阵更多单位"},
        {"nothing affordable", {unit("工虫", 3, 1), unit("喷虫", 1, 0)}, 5, 5, "收集初级基因碎片，进化「工虫」"},
        {"everything done", {unit("工虫", 3, 5)}, 0, 0, "解锁更高品质的单位，组建更强的编队"},
    };
    for (const Case& c : cases) {
        PlayerRecord player;
        *currency_field(player, gas_id) = c.gas;
        *currency_field(player, gene1_id) = c.gene1;
        EXPECT_EQ(defeat_advice(c.roles, ores, player), c.advice) << c.what;
    }
    // A unit whose ores are not all found is not offered for unlocking.
    ores[3].is_unlock = 0;
    PlayerRecord rich;
    *currency_field(rich, gas_id) = 100;
    EXPECT_EQ(defeat_advice({unit("工虫", 3, 5), unit("喷虫", 1, 0)}, ores, rich), "解锁更高品质的单位，组建更强的编队");
}

}  // namespace
}  // namespace game
