/*
 * Drives the upgrade popup of a mine slot through real presses and checks what comes of it: level,
 * coins, gas, labels, sounds and saved records. The tests fall into two groups. The first follows
 * the confirm button and its hint as the balance and income change; the second follows the hub's
 * mouse guard, which an open popup holds so that presses elsewhere do nothing but close it.
 */
#include <gtest/gtest.h>

#include "SlotsFixture.h"
#include "core/records/LoadMine.h"
#include "mining/UpLevelDialog.h"

namespace game {
namespace {

class UpLevelTest : public testing::SlotsFixture {
protected:
    // The node stays in the tree while the popup is shut, so tests can ask is_open on it at any
    // time as long as the view exists.
    UpLevelDialog* dialog(int order) { return find_as<UpLevelDialog>(slot_path(order, "UpLevelDialog")); }
    bool guard() { return game->hub().is_handle_mouse_action; }
};

TEST_F(UpLevelTest, UpgradeToTwentyPaysGasAndLocksTheButton) {
    start_with([](Mining& h) {
        set_built(h, {{1, 0, 19}, {1, 0, 19}});
        set_coins(h, 1e6);
    });
    const double gas = player().gas;
    // Costs are indexed from 0, so the step from level 19 to 20 is entry 18.
    const double cost = table<MineKind>()[0].level_condition[18];
    ASSERT_TRUE(press(slot_path(0, "UpLevel")));
    EXPECT_TRUE(dialog(0)->is_open());
    EXPECT_TRUE(played("PressButton"));
    EXPECT_FALSE(disabled(slot_path(0, "EnsureUpLevel")));
    EXPECT_EQ(label(slot_path(0, "CostNum")), Mining::currency_unit_mapping(cost));

    // Forgets the sound of the opening press, so the checks below show that confirming plays
    // UpLevel and not PressButton.
    clear_records();
    ASSERT_TRUE(press(slot_path(0, "EnsureUpLevel")));
    EXPECT_EQ(slot(0)->level(), 20);
    EXPECT_DOUBLE_EQ(player().star_coin, 1e6 - cost);
    for (const LoadMine& r : table<LoadMine>()) EXPECT_EQ(r.level, 20);  // every record of the slot
    EXPECT_EQ(label(slot_path(0, "CostNum")), "已满级");
    EXPECT_EQ(label(slot_path(0, "AffordTime")), "");
    EXPECT_EQ(label(slot_path(0, "LevelName")), "Lv.20");
    EXPECT_TRUE(disabled(slot_path(0, "EnsureUpLevel")));
    EXPECT_FALSE(shown(slot_path(0, "MaxGift")));
    EXPECT_FALSE(shown(slot_path(0, "EnterUpLevelAnimation")));
    EXPECT_DOUBLE_EQ(player().gas, gas + 1);
    EXPECT_EQ(events_named("send_reward_msg").size(), 1u);
    EXPECT_TRUE(played("UpLevel"));
    EXPECT_FALSE(played("PressButton"));

    // A balance change makes the button look at its state again; at level 20 it must stay disabled
    // however many coins there are.
    game->hub().is_update_currency(1, 0, 5);
    EXPECT_TRUE(disabled(slot_path(0, "EnsureUpLevel")));
    // The press itself still lands on the disabled button, but it must not raise the level or pay
    // the gas a second time.
    ASSERT_TRUE(press(slot_path(0, "EnsureUpLevel")));
    EXPECT_EQ(slot(0)->level(), 20);
    EXPECT_DOUBLE_EQ(player().gas, gas + 1);
}

TEST_F(UpLevelTest, ConfirmFollowsTheBalanceAndTheHint) {
    start_with([](Mining& h) {
        set_built(h, {{1, 0, 1}});
        set_coins(h, 10);  // the first level costs 16
    });
    EXPECT_TRUE(disabled(slot_path(0, "EnsureUpLevel")));
    EXPECT_FALSE(shown(slot_path(0, "EnterUpLevelAnimation")));
    // The last argument is added to the balance: 10 + 6 = 16, exactly the cost, and an exact match
    // is enough.
    game->hub().is_update_currency(1, 0, 6);
    EXPECT_FALSE(disabled(slot_path(0, "EnsureUpLevel")));
    EXPECT_TRUE(shown(slot_path(0, "EnterUpLevelAnimation")));
    ASSERT_TRUE(press(slot_path(0, "UpLevel")));
    ASSERT_TRUE(press(slot_path(0, "EnsureUpLevel")));
    EXPECT_EQ(slot(0)->level(), 2);
    EXPECT_EQ(player().star_coin, 0);
    // With 0 coins left the next level is out of reach, so the button locks again right after the
    // upgrade.
    EXPECT_TRUE(disabled(slot_path(0, "EnsureUpLevel")));
    EXPECT_EQ(table<LoadMine>()[0].level, 2);
}

TEST_F(UpLevelTest, AnUnaffordableLevelSaysHowLongTheIncomeNeeds) {
    start_with([](Mining& h) {
        set_built(h, {{1, 0, 1}});
        set_coins(h, 10);  // the first level costs 16
    });
    // Replaces the rate with a fixed one so the wait can be worked out: (16 - 10) / 0.5 = 12
    // seconds.
    game->hub().state.star_coin_rate = [] { return 0.5; };
    ASSERT_TRUE(press(slot_path(0, "UpLevel")));
    EXPECT_EQ(label(slot_path(0, "AffordTime")), "还需 12秒");
    game->hub().is_update_currency(1, 0, 4);
    // The balance change refreshes the text at once: (16 - 14) / 0.5 = 4.
    EXPECT_EQ(label(slot_path(0, "AffordTime")), "还需 4秒");
    game->hub().state.star_coin_rate = [] { return 0.25; };
    // Swapping the rate announces nothing, so time has to pass before the text follows: 2 / 0.25 =
    // 8.
    advance(1.1);
    EXPECT_EQ(label(slot_path(0, "AffordTime")), "还需 8秒");
    game->hub().state.star_coin_rate = [] { return 0.0; };
    advance(1.1);
    // Without income there is no wait to compute, so the text lists where coins come from instead.
    EXPECT_EQ(label(slot_path(0, "AffordTime")), "来源：矿物开采、离线收益、探索事件、商店");
    game->hub().is_update_currency(1, 0, 2);
    // The balance reaches 16, the level is affordable and the hint goes away.
    EXPECT_EQ(label(slot_path(0, "AffordTime")), "");
}

TEST_F(UpLevelTest, PopupStaysOnScreenAndTheGuardFollowsIt) {
    start_with([](Mining& h) {
        set_built(h, {{1, 0, 1}, {1, 1, 1}});
        set_coins(h, 1e6);
        // Gives the harvest button something to pay, which the coin checks below depend on.
        set_income(h, 1, 100);
    });
    ASSERT_TRUE(press(slot_path(1, "UpLevel")));  // the right column
    engine::Rect r = dialog(1)->global_rect();
    EXPECT_DOUBLE_EQ(r.x + r.w, 750 - UpLevelDialog::side_margin);  // a margin clear of the side
    EXPECT_TRUE(guard());

    // Only one popup at a time, and no unlock, no harvest while it holds the pointer; the
    // press that closes it acts on nothing else.
    ASSERT_TRUE(press(slot_path(0, "UpLevel")));
    EXPECT_FALSE(dialog(0)->is_open());
    EXPECT_FALSE(dialog(1)->is_open());
    EXPECT_FALSE(guard());

    ASSERT_TRUE(press(slot_path(0, "UpLevel")));  // the left column
    r = dialog(0)->global_rect();
    EXPECT_DOUBLE_EQ(r.x, UpLevelDialog::side_margin);
    EXPECT_TRUE(guard());
    ASSERT_TRUE(press(slot_path(0, "UpLevel")));  // outside: the popup of the bottom row opens above it
    EXPECT_FALSE(guard());

    ASSERT_TRUE(press(slot_path(1, "UpLevel")));
    // There are coins enough for this unlock, so only the open popup can be what stops it from
    // building.
    ASSERT_TRUE(press(slot_path(2, "UnLockMine")));
    EXPECT_FALSE(slot(2)->is_building());
    EXPECT_FALSE(guard());

    ASSERT_TRUE(press(slot_path(1, "UpLevel")));
    const double coins = player().star_coin;
    ASSERT_TRUE(press("PlanetView1/HarvestButton"));
    EXPECT_DOUBLE_EQ(player().star_coin, coins);
    EXPECT_FALSE(guard());
    // The same press now pays, which shows the first one was swallowed and not merely without
    // income to collect.
    ASSERT_TRUE(press("PlanetView1/HarvestButton"));
    EXPECT_GT(player().star_coin, coins);

    // Presses inside keep it open.
    ASSERT_TRUE(press(slot_path(0, "UpLevel")));
    ASSERT_TRUE(press(slot_path(0, "LevelName")));
    EXPECT_TRUE(dialog(0)->is_open());
    EXPECT_TRUE(guard());
}

TEST_F(UpLevelTest, RemovedViewNeverLeavesTheGuardSet) {
    start_with([](Mining& h) { set_built(h, {{1, 0, 1}}); });
    ASSERT_TRUE(press(slot_path(0, "UpLevel")));
    ASSERT_TRUE(guard());
    // Takes the planet's view away while its popup is still open, so the guard has to be released
    // by the removal and not by a closing press.
    game->hub().events.queue_mineral.emit(1);
    advance(0.1);
    EXPECT_EQ(find("PlanetView1"), nullptr);
    EXPECT_FALSE(guard());
}

TEST_F(UpLevelTest, HeldGuardKeepsThePopupShut) {
    start_with([](Mining& h) { set_built(h, {{1, 0, 1}}); });
    // The hold lasts as long as this variable, here to the end of the test.
    auto hold = game->hub().is_handle_mouse_action.hold();
    ASSERT_TRUE(press(slot_path(0, "UpLevel")));
    EXPECT_FALSE(dialog(0)->is_open());
    EXPECT_FALSE(played("PressButton"));
    EXPECT_TRUE(guard());  // someone else's hold is not ours to let go
}

}  // namespace
}  // namespace game
