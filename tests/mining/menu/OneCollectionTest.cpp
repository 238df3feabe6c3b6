/*
 * The collect-all button is tested through its timer, its label and the harvest events and coins
 * that a press brings. Its period comes from the type-6 buffs and runs on whether or not the
 * button is pressed; a press disables the button for whatever is left of the current period. Tests
 * either boot with a buff already saved or change the level later and emit update_task_list(6),
 * which makes the button read the table again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "MenuFixture.h"
#include "core/records/MineKind.h"
#include "mining/OneCollection.h"

namespace game {
namespace {

// The shipped type-6 records: 14 (10 - 1.5 per level minutes), 15 (2 - 0.3 per level).
constexpr int collect_buff = 14;
// Level 1 gives the full 2 minutes, so level 6 gives 2 - 5 * 0.3 = 0.5 minutes.
constexpr int collect_buff_fast = 15;

class OneCollectionTest : public testing::MenuFixture {
protected:
    OneCollection* button() { return find_as<OneCollection>("ButtonUI/OneCollection"); }
    std::string label() { return text_of("OneCollection/CollectionLabel"); }
    // Runs whole frames until the period has at most `seconds` left (less than a frame under).
    void advance_until_left(double seconds) {
        const double left = button()->timer()->time_left();
        // With 29.5 s left and 1 wanted, 28.5 * 60 = 1710 frames plus one are run, which leaves
        // about 0.983 s. The extra frame keeps the result from ending above the wanted time.
        advance((std::floor((left - seconds) * 60) + 1) / 60.0);
    }
};

TEST_F(OneCollectionTest, HiddenUntilATypeSixBuffThenNeverHiddenAgain) {
    boot_menu({});
    EXPECT_FALSE(button()->visible);
    set_buff_levels({{collect_buff, 1}});
    game->hub().events.update_task_list.emit(6);
    EXPECT_TRUE(button()->visible);
    EXPECT_NEAR(button()->timer()->wait_time(), 600, 1e-9);
    EXPECT_FALSE(button()->timer()->is_stopped());
    // Taken back (a reset save): still shown, the wait stops, the button stays usable.
    set_buff_levels({{collect_buff, 0}});
    game->hub().events.update_task_list.emit(6);
    EXPECT_TRUE(button()->visible);
    EXPECT_TRUE(button()->timer()->is_stopped());
    EXPECT_EQ(label(), "一键领取");
}

TEST_F(OneCollectionTest, PressOneSecondBeforeThePeriodEndsIsReadyOneSecondLater) {
    boot_menu({1, 3, {{collect_buff_fast, 6}}});  // 0.5 minutes
    ASSERT_TRUE(button()->visible);
    ASSERT_NEAR(button()->timer()->wait_time(), 30, 1e-9);
    advance_until_left(1);
    ASSERT_NEAR(button()->timer()->time_left(), 1, 0.02);
    EXPECT_EQ(label(), "一键领取");
    ASSERT_TRUE(press("ButtonUI/OneCollection"));
    EXPECT_EQ(events_named("on_click_harvest").size(), 1u);
    EXPECT_TRUE(button()->is_disabled());
    // Slightly less than a second is left, and the label still shows it as 00:01, not 00:00.
    EXPECT_EQ(label(), "00:01");
    // Disabled presses do nothing.
    ASSERT_TRUE(press("ButtonUI/OneCollection"));
    EXPECT_EQ(events_named("on_click_harvest").size(), 1u);
    advance(1.0);
    EXPECT_FALSE(button()->is_disabled());
    EXPECT_EQ(label(), "一键领取");
    ASSERT_TRUE(press("ButtonUI/OneCollection"));
    EXPECT_EQ(events_named("on_click_harvest").size(), 2u);
}

TEST_F(OneCollectionTest, CountdownShowsMinutesAndSecondsLeft) {
    boot_menu({1, 3, {{collect_buff, 1}}});  // 10 minutes
    advance_until_left(595);
    ASSERT_TRUE(press("ButtonUI/OneCollection"));
    EXPECT_EQ(label(), "09:55");
    advance(60);
    EXPECT_EQ(label(), "08:55");
}

TEST_F(OneCollectionTest, UpgradeAfterAPressRestartsTheFullNewPeriod) {
    boot_menu({1, 3, {{collect_buff_fast, 6}}});  // 30 s
    // About 10 s of the old period remain at the press, so the 48 s checked below can only be a
    // fresh period.
    advance(20);
    ASSERT_TRUE(press("ButtonUI/OneCollection"));
    set_buff_levels({{collect_buff_fast, 5}});  // 2 - 1.2 = 0.8 minutes
    game->hub().events.update_task_list.emit(6);
    EXPECT_NEAR(button()->timer()->time_left(), 48, 1e-9);
    advance(47.8);
    EXPECT_TRUE(button()->is_disabled());
    advance(0.3);
    EXPECT_FALSE(button()->is_disabled());
}

TEST_F(OneCollectionTest, PressThatClosesAnUpgradePopupKeepsThePeriodForALaterCollect) {
    boot_menu({1, 3, {{collect_buff, 1}}});
    Mining& hub = game->hub();
    hub.events.get_ore_value.emit(1, MineKind{}, 50);
    ASSERT_TRUE(press("PlanetView1/MineSlot0/UpLevel"));
    ASSERT_TRUE(hub.is_handle_mouse_action);
    const double coins = player().star_coin;

    // This press only closes the popup: no coins are paid and the period is not used up, so the
    // second press can still collect.
    ASSERT_TRUE(press("ButtonUI/OneCollection"));
    advance(0.1);
    EXPECT_FALSE(hub.is_handle_mouse_action);
    EXPECT_DOUBLE_EQ(player().star_coin, coins);
    EXPECT_FALSE(button()->is_collected());
    EXPECT_FALSE(button()->is_disabled());

    ASSERT_TRUE(press("ButtonUI/OneCollection"));
    EXPECT_GT(player().star_coin, coins);
    EXPECT_TRUE(button()->is_disabled());
}

}  // namespace
}  // namespace game
