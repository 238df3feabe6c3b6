#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "core/Currency.h"
#include "core/records/Ore.h"
#include "core/records/Planet.h"
#include "core/records/Role.h"
#include "mining/MenuButton.h"
#include "mining/PlanetSlot.h"

namespace game {
namespace {

class MenuBadgesTest : public testing::MenuFixture {
protected:
    bool badge(const char* button) {
        auto* b = find_as<MenuButton>(button);
        return b && b->badge;
    }
    void give(int currency, double amount) {
        ASSERT_TRUE(game->hub().is_update_currency(currency, opt_add, amount));
        advance(0.3);
    }
};

// A red dot on a menu button says something waits behind it; it goes when that is dealt with.
TEST_F(MenuBadgesTest, DotsFollowWhatWaitsBehindEachButton) {
    boot_menu({1, 4, {}});
    // The home planet's book reward waits from the start.
    EXPECT_TRUE(badge("EnterAchieve"));
    auto planets = table<Planet>();
    for (Planet& pl : planets) pl.is_click_reward = 1;
    game->hub().tables.write(planets);
    auto claimed = table<Ore>();
    for (Ore& o : claimed) o.is_click_reward = 1;
    game->hub().tables.write(claimed);
    advance(5.1);
    // Then: the first battle is open but nobody is deployed; nothing to buy, open or claim.
    for (const char* b : {"EnterGift", "EnterBuff", "EnterBattle", "EnterAchieve"}) EXPECT_FALSE(badge(b)) << b;

    give(low_box_id, 1);
    EXPECT_TRUE(badge("EnterGift"));

    give(star_dust_id, 1e6);
    EXPECT_TRUE(badge("EnterBuff"));

    auto ores = table<Ore>();
    ores[0].is_unlock = 1;
    ores[0].is_click_reward = 0;
    game->hub().tables.write(ores);
    advance(5.1);  // found while mining: the slow look catches it
    EXPECT_TRUE(badge("EnterAchieve"));

    auto roles = table<Role>();
    roles[0].state = 3;
    roles[0].go_time = 100;
    game->hub().tables.write(roles);
    game->hub().events.close_battle_settings.emit();
    EXPECT_TRUE(badge("EnterBattle"));

    PlayerRecord p = player();
    p.low_box = 0;
    game->hub().save_player(p);
    give(gas_id, 0);
    EXPECT_FALSE(badge("EnterGift"));
}

// An open place on the planet bar is room for a planet: pressing it starts an exploration,
// as the menu's own button does; a closed place stays still.
TEST_F(MenuBadgesTest, AnOpenPlanetPlaceOpensTheExploration) {
    boot_menu({1, 3, {}});
    ScreenFactories f;
    f.explore = [] { return std::make_unique<engine::Control>("ExploreScreen", engine::Vec2{750, 1334}); };
    menu()->set_factories(f);
    press("PlanetSlot5");  // closed
    EXPECT_EQ(find("MainScene/ExploreScreen"), nullptr);
    ASSERT_TRUE(press("PlanetSlot2"));
    EXPECT_NE(find("MainScene/ExploreScreen"), nullptr);
    EXPECT_EQ(events_named("open_explore").size(), 1u);
}

}  // namespace
}  // namespace game
