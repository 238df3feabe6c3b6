/*
 * Checks what a mine slot shows and reports in its states: built, next to unlock, or locked. Tests
 * write the tables before the start and read buttons, labels and sprites from the running scene,
 * or change balance and buffs later and look for the refresh. Buffs get special care, since they
 * alter value, interval and cost, and large ones must not give a negative price or a timer without
 * a wait.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "SlotsFixture.h"
#include "core/records/LoadMine.h"
#include "core/records/MineKind.h"
#include "core/records/MinePos.h"
#include "core/records/Ore.h"
#include "engine/gfx/Sprite.h"

namespace game {
namespace {

class MineSlotStatesTest : public testing::SlotsFixture {
protected:
    // Gives an empty text when the sprite is absent, so a comparison fails with a message and does
    // not crash on a null pointer.
    std::string photo_strip(int order) {
        auto* s = find_as<engine::Sprite>(slot_path(order, "MinePhoto"));
        return s ? s->strip() : "";
    }
};

TEST_F(MineSlotStatesTest, ThreeBuiltSlotsOfferOnlyTheFourthForUnlock) {
    std::vector<std::tuple<int, int, double>> rates;
    start_with(
        [](Mining& h) {
            set_built(h, {{1, 0, 1}, {1, 1, 1}, {1, 2, 4}});
            set_coins(h, 0);
        },
        [&rates](Mining& h) {
            // Connected in the second callback, so that the listener is in place for the rates the
            // slots send as they start. One attached after start_with returns would miss them.
            h.events.avg_time_output.connect([&rates](int planet, int order, double rate) { rates.emplace_back(planet, order, rate); });
        });
    for (int order : {0, 1, 2}) {
        SCOPED_TRACE(order);
        EXPECT_TRUE(shown(slot_path(order, "UpLevel")));
        EXPECT_FALSE(shown(slot_path(order, "UnLockMine")));
        EXPECT_FALSE(shown(slot_path(order, "LockIcon")));
        EXPECT_TRUE(shown(slot_path(order, "InsectHit")));
        EXPECT_EQ(photo_strip(order), "unlock_mine");
    }
    EXPECT_EQ(find_as<engine::RichText>(slot_path(2, "MineType"))->plain_text(), "Lv.4 " + table<MineKind>()[2].mine_name);
    EXPECT_EQ(slot(2)->level(), 4);

    EXPECT_TRUE(shown(slot_path(3, "UnLockMine")));
    // Slot 3 is offered but cannot be bought: the balance is 0 and the price 1400, shown as 1.4k.
    EXPECT_TRUE(disabled(slot_path(3, "UnLockMine")));
    EXPECT_EQ(label(slot_path(3, "UnlockNum")), "1.4k");
    EXPECT_TRUE(shown(slot_path(3, "LockIcon")));
    EXPECT_FALSE(shown(slot_path(3, "UpLevel")));
    EXPECT_FALSE(shown(slot_path(3, "MineType")));
    EXPECT_EQ(photo_strip(3), "lock_mine");
    // Slots beyond the next one keep their lock and show no unlock button, so mines have to be
    // opened in order.
    for (int order : {4, 5}) {
        EXPECT_FALSE(shown(slot_path(order, "UnLockMine"))) << order;
        EXPECT_TRUE(shown(slot_path(order, "LockIcon"))) << order;
    }

    // One rate per built slot, none from the locked ones, all finite.
    ASSERT_EQ(rates.size(), 3u);
    for (auto& [planet, order, rate] : rates) {
        EXPECT_EQ(planet, 1);
        EXPECT_LE(order, 2);
        EXPECT_TRUE(std::isfinite(rate));
    }
    // A rate is ore value divided by interval. Comparing sums keeps the check independent of the
    // order in which the slots report.
    EXPECT_DOUBLE_EQ(std::get<2>(rates[0]) + std::get<2>(rates[1]) + std::get<2>(rates[2]),
                     slot(0)->ore_value() / slot(0)->interval() + slot(1)->ore_value() / slot(1)->interval() +
                         slot(2)->ore_value() / slot(2)->interval());

    // The unlock price becomes affordable: the button follows the balance.
    game->hub().is_update_currency(1, 0, 1400);
    EXPECT_FALSE(disabled(slot_path(3, "UnLockMine")));
    // A second argument of 1 takes away: 1400 - 1 = 1399 falls one coin short, so the button must
    // be disabled again.
    game->hub().is_update_currency(1, 1, 1);
    EXPECT_TRUE(disabled(slot_path(3, "UnLockMine")));
}

TEST_F(MineSlotStatesTest, SlotsStandAtTheirTablePositions) {
    start_with([](Mining&) {});
    const auto positions = table<MinePos>();
    for (int order = 0; order < 6; ++order) {
        ASSERT_NE(slot(order), nullptr) << order;
        // The first six rows of the table belong to planet 1 in slot order, so the slot number
        // serves as the row index.
        EXPECT_EQ(slot(order)->global_position(), (engine::Vec2{positions[order].pos_x, positions[order].pos_y}));
    }
    // Slots were made from the last to the first.
    engine::Node* view = find("PlanetView1");
    EXPECT_LT(slot(5)->index_in_parent(), slot(0)->index_in_parent());
    EXPECT_EQ(view->find_child("Carriers") != nullptr, true);
    // The harvest animation must stay the last child, behind the slots and carriers in the list; a
    // node added after it would break this.
    EXPECT_EQ(view->child(view->child_count() - 1)->name(), "HarvestAnimation");
}

// One row of the label test. The name becomes the suffix of the test's name, so it must be unique
// and made of letters, digits or underscores. The two expected texts include the colour markup.
struct LabelCase {
    const char* name;
    double type1_value;   // sum of type-1 buffs
    double type15_value;  // sum of type-15 buffs on the ore's quality
    int level;
    const char* value_text;
    const char* time_text;
};

class MineLabelsInGameTest : public MineSlotStatesTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(MineLabelsInGameTest, ShowsValueAndIntervalWithTheirBuffMarks) {
    const LabelCase c = GetParam();
    start_with([&c](Mining& h) {
        set_built(h, {{1, 0, c.level}});
        auto ores = h.tables.read<Ore>();
        // A round base value makes the expected texts easy to follow: level 1 shows 10 and level 3
        // shows 11.66, which a 25 % buff raises to 14.58.
        ores[0].ore_base_value = 10;
        h.tables.write(ores);
        auto kinds = h.tables.read<MineKind>();
        // Times are indexed by level minus one, so entry 2 is level 3: 10 seconds, or 9 with 10 %
        // off. The level 1 case uses the table's own time, 2.5 seconds cut to 2.25.
        kinds[0].level_time[2] = 10;
        h.tables.write(kinds);
        // Zero means no buff row is written at all, which is how the plain case checks that no
        // mark appears.
        if (c.type1_value) set_buff(h, 0, 1, c.type1_value);
        if (c.type15_value) set_buff(h, 28, 1, c.type15_value);  // type 15, quality 1
    });
    EXPECT_EQ(bbcode(slot_path(0, "OutPutValue")), c.value_text);
    EXPECT_EQ(bbcode(slot_path(0, "OutPutTime")), c.time_text);
    EXPECT_EQ(label(slot_path(0, "LevelName")), "Lv." + std::to_string(c.level));
}

INSTANTIATE_TEST_SUITE_P(
    Marks, MineLabelsInGameTest,
    ::testing::Values(LabelCase{"plain", 0, 0, 3, "11.66", "10s"},
                      LabelCase{"both", 25, 10, 3, "14.58[color=#6abe30] (+25%)[/color]", "9s[color=#6abe30] (-10%)[/color]"},
                      LabelCase{"level1", 0, 10, 1, "10", "2.25s[color=#6abe30] (-10%)[/color]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MineSlotStatesTest, BuffPurchaseRefreshesValueAtOnceButCostOnlyLater) {
    start_with([](Mining& h) {
        set_built(h, {{1, 0, 1}});
        set_coins(h, 1e6);
    });
    const std::string first_cost = label(slot_path(0, "CostNum"));
    // Writing the buffs to the table does not refresh the labels; the slot has to be told through
    // update_task_list.
    set_buff(game->hub(), 0, 1, 50);
    set_buff(game->hub(), 19, 1, 50);  // type 9: half price
    // Type 9 is the cost buff, yet its own event leaves the cost label alone. The type 1 event
    // below refreshes the value, 2 × 1.5 = 3, and the cost along with it.
    game->hub().events.update_task_list.emit(9);
    EXPECT_EQ(label(slot_path(0, "CostNum")), first_cost);
    game->hub().events.update_task_list.emit(1);
    EXPECT_EQ(bbcode(slot_path(0, "OutPutValue")), "3[color=#6abe30] (+50%)[/color]");
    EXPECT_EQ(label(slot_path(0, "CostNum")), "8");  // 16 at half price, shown with the refresh
}

TEST_F(MineSlotStatesTest, CostFactorFloorsAtZeroAndUpgradesAreFree) {
    start_with([](Mining& h) {
        set_built(h, {{1, 0, 1}});
        set_coins(h, 0);
        // 120 % off would turn the price negative, and an upgrade would then pay the player. Held
        // at zero, it is free and works with an empty balance.
        set_buff(h, 19, 1, 120);  // type 9 worth 120 %
    });
    EXPECT_EQ(label(slot_path(0, "CostNum")), "0");
    EXPECT_FALSE(disabled(slot_path(0, "EnsureUpLevel")));
    // Upgrading takes two presses: the first opens the confirmation, the second buys the level and
    // stores it.
    ASSERT_TRUE(press(slot_path(0, "UpLevel")));
    ASSERT_TRUE(press(slot_path(0, "EnsureUpLevel")));
    EXPECT_EQ(slot(0)->level(), 2);
    EXPECT_EQ(player().star_coin, 0);
    EXPECT_EQ(table<LoadMine>()[0].level, 2);
}

TEST_F(MineSlotStatesTest, FullIntervalBuffNeverFiresMoreThanOnceAFrame) {
    start_with([](Mining& h) {
        set_built(h, {{1, 0, 1}});
        set_buff(h, 28, 1, 100);  // type 15 worth 100 %: interval 0
    });
    auto* timer = find_as<engine::Timer>(slot_path(0, "OreSpawnerTimer"));
    ASSERT_NE(timer, nullptr);
    // The interval works out to 0, but the timer must keep a positive wait, or it could fire
    // without end inside one frame.
    EXPECT_GT(timer->wait_time(), 0);
    int ticks = 0;
    timer->timeout.connect([&ticks] { ++ticks; });
    advance(1);
    // One second is 60 frames, so 60 ticks is the ceiling at one per frame. The next check makes
    // sure the limit has not stopped the ore altogether.
    EXPECT_LE(ticks, 60);
    EXPECT_GT(ticks, 0);
}

}  // namespace
}  // namespace game
