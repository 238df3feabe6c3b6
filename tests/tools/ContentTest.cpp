// Design checks on the shipped content: the promises the screens make and the pace of the
// first minutes, which no schema rule can see.
#include <algorithm>
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "core/records/Battle.h"
#include "core/records/Enemy.h"
#include "core/records/Gift.h"
#include "core/records/LoadMine.h"
#include "core/records/MineKind.h"
#include "core/records/MinePos.h"
#include "core/records/PlayerRecord.h"
#include "core/records/Role.h"
#include "core/records/IdList.h"
#include "core/validate/Validate.h"

namespace game {
namespace {

TableSet shipped_tables() {
    static engine::Log log;
    log.set_echo_to_stderr(false);
    return load_tables_from_folder(std::string(STARHIVE_SOURCE_DIR) + "/file", log);
}

// Percent chance of each prize currency in a box kind, from the cumulative thresholds.
std::map<int, int> odds(const TableSet& set, int box) {
    std::map<int, int> chance;
    int previous = 0;
    for (const Gift& g : set.prizes) {
        if (g.box_id != box) continue;
        chance[g.gift_id] += g.rate_num - previous;
        previous = g.rate_num;
    }
    return chance;
}

TEST(Content, BoxOddsMatchTheRateHintsOfTheBoxScreen) {
    const TableSet set = shipped_tables();
    EXPECT_EQ(odds(set, 10)[6], 10);  // 01号资源箱: 中级基因碎片10%
    EXPECT_EQ(odds(set, 11)[7], 10);  // 02号资源箱: 高级基因碎片10%
    EXPECT_EQ(odds(set, 12)[9], 5);   // 03号资源箱: 至尊基因碎片5%
}

// The opening coins build the second mine at once; what is left does not buy the first
// upgrade, which the first minute of mining pays for.
TEST(Content, OpeningCoinsBuildTheSecondMineAndTheFirstUpgradeFollowsWithinAMinute) {
    const TableSet set = shipped_tables();
    const PlayerRecord& player = set.players.at(0);
    ASSERT_EQ(set.built_mines.size(), 1u);
    const LoadMine& first = set.built_mines[0];
    const auto kinds = split_id_list(set.planets.at(static_cast<std::size_t>(first.planet_id - 1)).bind_mine);
    auto kind_at = [&](int order) -> const MineKind& {
        return set.mines.at(static_cast<std::size_t>(*kinds.at(static_cast<std::size_t>(order)) - 1));
    };
    const MineKind& kind = kind_at(first.mine_order_id);
    const double second_mine = kind_at(first.mine_order_id + 1).unlock_condition;
    ASSERT_GE(player.star_coin, second_mine);
    const double left = player.star_coin - second_mine;
    const double value = set.ores.at(static_cast<std::size_t>(kind.mine_id - 1)).ore_base_value;
    const double walk_seconds = 15;  // a carrier's walk from the slot to the collection point
    const double earned = left + value * std::floor((60 - walk_seconds) / kind.level_time[0]);
    EXPECT_GE(earned, kind.level_condition[0]);
    EXPECT_LT(left, kind.level_condition[0]);  // but not before the first harvest
}

// Carriers walk from each slot to the collection point; no other slot may stand on that line.
TEST(Content, SlotsLeaveCarriersAClearWalk) {
    const TableSet set = shipped_tables();
    const double cx = 375, cy = 1165, clearance = 60;
    for (std::size_t i = 0; i < set.mine_positions.size(); ++i) {
        const MinePos& from = set.mine_positions[i];
        const double dx = cx - from.pos_x, dy = cy - from.pos_y, length = std::hypot(dx, dy);
        EXPECT_GT(length, 200) << "slot " << i << " sits on the collection point";
        for (std::size_t k = 0; k < set.mine_positions.size(); ++k) {
            if (k == i) continue;
            const MinePos& other = set.mine_positions[k];
            const double t = ((other.pos_x - from.pos_x) * dx + (other.pos_y - from.pos_y) * dy) / (length * length);
            if (t <= 0 || t >= 1) continue;
            const double distance = std::fabs((other.pos_x - from.pos_x) * dy - (other.pos_y - from.pos_y) * dx) / length;
            EXPECT_GT(distance, clearance) << "slot " << k << " stands in the walk of slot " << i;
        }
    }
}

// A star is captioned with its name after the sign: captions repeated from page to page
// would leave the player no way to tell a page's stars from another's.
TEST(Content, EveryStarOfTheMapHasACaptionOfItsOwn) {
    const TableSet set = shipped_tables();
    ASSERT_FALSE(set.battles.empty());
    std::map<std::string, int> first_with;
    for (const Battle& b : set.battles) {
        const std::string caption = battle_stage_name(b.battle_name);
        EXPECT_NE(caption, b.battle_name) << "battle " << b.battle_id << " names no sign before its stage";
        EXPECT_EQ(b.battle_name.rfind(b.star_sign_id + "·", 0), 0u) << "battle " << b.battle_id;
        const auto [at, fresh] = first_with.emplace(caption, b.battle_id);
        EXPECT_TRUE(fresh) << "battle " << b.battle_id << " is captioned \"" << caption << "\" like battle " << at->second;
    }
}

TEST(Content, UnitsAndEnemiesCoverEveryGradeAndBothTypes) {
    const TableSet set = shipped_tables();
    std::map<int, std::map<int, int>> units;  // quality -> type -> count
    for (const Role& r : set.roles) ++units[r.role_quality][r.role_type];
    for (int q = 1; q <= 5; ++q) {
        EXPECT_GT(units[q][0], 0) << "no melee unit of quality " << q;
        EXPECT_GT(units[q][1], 0) << "no ranged unit of quality " << q;
    }
    int melee = 0, ranged = 0;
    for (const Enemy& e : set.enemies) (e.enemy_type == 0 ? melee : ranged)++;
    EXPECT_GT(melee, 0);
    EXPECT_GT(ranged, 0);
    // The first unit can be won on the first planet alone.
    const auto first_planet = split_id_list(set.planets.at(0).bind_mine);
    for (const auto& ore : split_id_list(set.roles.at(0).unlock_condition)) {
        EXPECT_NE(std::find(first_planet.begin(), first_planet.end(), ore), first_planet.end());
    }
}

}  // namespace
}  // namespace game
