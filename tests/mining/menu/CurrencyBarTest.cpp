/*
 * Drives the currency bar of a booted menu through presses and hub events, and reads back what is
 * visible, where it stands and what its labels say. Pressing an item opens a description with a
 * button that closes it again. Balances, battles, other screens and tooltips reach the bar as
 * events, so most tests emit one and look at the result at once. The battle test depends on the
 * order of its events, since different parts return at different steps.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "battle/BattleEvents.h"
#include "core/Currency.h"
#include "mining/CurrencyBar.h"
#include "mining/CurrencyDesc.h"

namespace game {
namespace {

class CurrencyBarTest : public testing::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        boot_menu({});
    }
    engine::Control* control(const std::string& path) { return find_as<engine::Control>(path); }
    // A path that finds nothing also counts as not shown, so a check for hidden means something
    // only beside one that finds the same path shown.
    bool shown(const std::string& path) { return find(path) && find(path)->is_visible_in_tree(); }
};

TEST(CurrencyDescPlacement, KeptInsideTheDesignWidth) {
    struct Case {
        double x, width, left;
    };
    // The left edge is held to at most 750 minus the width: at 500 with width 420 it moves to 330,
    // and 330 itself stays. A popup wider than the screen would get 750 - 800 = -50 and starts at
    // 0 instead.
    for (const Case& c : {Case{10, 420, 10}, Case{330, 420, 330}, Case{500, 420, 330}, Case{740, 420, 330},
                          Case{100, 800, 0}}) {
        EXPECT_DOUBLE_EQ(CurrencyDesc::kept_inside(c.x, c.width), c.left) << c.x;
    }
}

TEST_F(CurrencyBarTest, DescriptionsOpenUnderTheirItemInsideTheScreen) {
    struct Case {
        const char* item;
        const char* text;
    };
    for (const Case& c : {Case{"StarCoin", "星币\n来源：矿物开采、离线收益、探索事件、商店\n用途：升级矿场等"},
                          Case{"Gas", "瓦斯\n来源：战斗奖励、矿场升至满级、探索事件、资源箱、商店每日免费、星币兑换\n用途：占领新星球"},
                          Case{"StarDust", "星尘\n来源：战斗奖励、探索事件、图鉴奖励、资源箱、商店\n用途：强化"},
                          Case{"ExplorePoint", "探索点\n来源：间隔时间自动获取、探索事件、资源箱、商店\n用途：探索消耗"}}) {
        SCOPED_TRACE(c.item);
        ASSERT_TRUE(press(std::string("CurrencyBar/") + c.item));
        ASSERT_TRUE(shown("CurrencyDesc"));
        EXPECT_TRUE(shown("VisibleButton"));
        EXPECT_EQ(text_of("CurrencyDesc/DescLabel"), c.text);
        const engine::Rect popup = control("CurrencyDesc")->global_rect();
        const engine::Rect item = control(std::string("CurrencyBar/") + c.item)->global_rect();
        EXPECT_GE(popup.x, 0);
        EXPECT_LE(popup.x + popup.w, 750);
        // y grows downwards, so the popup starts at or below the item's lower edge.
        EXPECT_GE(popup.y, item.y + item.h);
        // Closing here also lets the next item start with no popup open.
        ASSERT_TRUE(press("VisibleButton"));
        EXPECT_FALSE(shown("CurrencyDesc"));
        EXPECT_FALSE(shown("VisibleButton"));
    }
}

TEST_F(CurrencyBarTest, DescriptionNearTheRightEdgeEndsExactlyAt750) {
    ASSERT_TRUE(press("CurrencyBar/ExplorePoint"));
    const engine::Rect popup = control("CurrencyDesc")->global_rect();
    // An exact match shows that the popup was pushed left just as far as needed and no further.
    EXPECT_DOUBLE_EQ(popup.x + popup.w, 750);
    // The first item's popup needs no move.
    ASSERT_TRUE(press("VisibleButton"));
    ASSERT_TRUE(press("CurrencyBar/StarCoin"));
    // With room to spare, the popup keeps the item's own left edge.
    EXPECT_DOUBLE_EQ(control("CurrencyDesc")->global_rect().x, control("CurrencyBar/StarCoin")->global_rect().x);
}

TEST_F(CurrencyBarTest, LabelsShowTheBalancesAndFollowUpdateCurrency) {
    EXPECT_EQ(text_of("CoinNum"), Mining::currency_unit_mapping(player().star_coin));
    EXPECT_EQ(text_of("ExplorePointNum"), Mining::currency_unit_mapping(player().explore_point));
    auto& events = game->hub().events;
    struct Case {
        int type;
        const char* label;
    };
    for (const Case& c : {Case{1, "CoinNum"}, Case{2, "GasNum"}, Case{3, "StarDustNum"}, Case{4, "ExplorePointNum"}}) {
        // The player's balance is not touched, so the label must take the amount from the event
        // itself.
        events.update_currency.emit(c.type, 123456);
        EXPECT_EQ(text_of(c.label), Mining::currency_unit_mapping(123456)) << c.label;
    }
    // Other currencies have no label here.
    events.update_currency.emit(5, 7);
    // 0 and 5 lie just outside the types 1 to 4; had either reached a label, it would show 7
    // instead of 123456.
    events.update_currency.emit(0, 7);
    for (const char* l : {"CoinNum", "GasNum", "StarDustNum", "ExplorePointNum"})
        EXPECT_EQ(text_of(l), Mining::currency_unit_mapping(123456)) << l;
}

TEST_F(CurrencyBarTest, HiddenDuringABattleUntilAfterEndBattle) {
    const char* parts[] = {"StarCoin", "Gas", "StarDust", "ExplorePoint", "EnterMusicSettings"};
    auto& events = game->hub().events;
    // Opening the battle already hides the output label; the bar's items are checked once it has
    // started.
    events.open_battle.emit();
    EXPECT_FALSE(shown("SOutputLabel"));
    events.start_battle.emit();
    for (const char* p : parts) EXPECT_FALSE(shown(std::string("CurrencyBar/") + p)) << p;
    // This signal belongs to the battle's own events, not to the hub's.
    game->battle_events().end_battle.emit();
    events.close_battle.emit();
    // Closing the battle brings back the output label alone; the items and the settings button
    // wait for after_end_battle.
    for (const char* p : parts) EXPECT_FALSE(shown(std::string("CurrencyBar/") + p)) << p;
    EXPECT_TRUE(shown("SOutputLabel"));
    events.after_end_battle.emit();
    for (const char* p : parts) EXPECT_TRUE(shown(std::string("CurrencyBar/") + p)) << p;
}

TEST_F(CurrencyBarTest, OutputLabelStepsAsideWithTheOpenScreens) {
    auto& events = game->hub().events;
    // Both screens go through the same steps, and the label has to come back after the first
    // before the second opens.
    for (auto [open, close] : {std::pair{&events.open_explore, &events.close_explore},
                               std::pair{&events.open_gift, &events.close_gift}}) {
        open->emit();
        EXPECT_FALSE(shown("SOutputLabel"));
        close->emit();
        EXPECT_TRUE(shown("SOutputLabel"));
    }
    // rfind from position 0 can match only at the start, so this checks the prefix and leaves the
    // amount after it open.
    EXPECT_EQ(text_of("SOutputLabel").rfind("单位产出:", 0), 0u);
}

TEST_F(CurrencyBarTest, TooltipShowsAtThePositionAndHides) {
    auto& events = game->hub().events;
    events.show_gift_reward_desc.emit("每次开启获得积分", {120, 640});
    ASSERT_TRUE(shown("GiftRwardDesc"));
    EXPECT_EQ(text_of("GiftRwardDesc"), "每次开启获得积分");
    // With room on the right, the tooltip stands exactly at the point given; only near the edge
    // may it move.
    EXPECT_EQ(control("GiftRwardDesc")->global_rect().position(), engine::Vec2(120, 640));
    // Near the edge it stays on screen.
    events.show_gift_reward_desc.emit("每次开启获得积分", {740, 640});
    const engine::Rect r = control("GiftRwardDesc")->global_rect();
    EXPECT_LE(r.x + r.w, 750);
    events.hide_gift_reward_desc.emit();
    EXPECT_FALSE(shown("GiftRwardDesc"));
}

TEST_F(CurrencyBarTest, DrawnAboveEveryScreenAndSettingsRaisesNothing) {
    EXPECT_GT(find("CurrencyBar")->canvas_layer, 10);
    // Forgets the events raised while booting, so the loop below sees those raised from the press
    // on. If there are none, it passes without checking anything.
    clear_records();
    ASSERT_TRUE(press("EnterMusicSettings"));
    // The explore timer reports its countdown as it changes; nothing else may be raised.
    for (const auto& e : raised_events()) EXPECT_EQ(e, "add_explore_point");
}

}  // namespace
}  // namespace game
