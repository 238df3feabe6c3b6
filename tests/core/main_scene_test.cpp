/*
 * Checks which planet views the main scene builds from the save, in what order, and what it
 * announces on arrival. The planet tests first write a save through one game, then boot a second
 * on it, so the scene is built as for a returning player.
 */
#include <gtest/gtest.h>

#include "core/records/Planet.h"
#include "core/records/PlayerRecord.h"
#include "game/MainScene.h"
#include "support/GameFixture.h"

namespace game {
namespace {

class MainSceneTest : public testing::GameFixture {
protected:
    // Seeds the tables, then holds `held` planets: {planet_id, unlock_order, is_unlock}.
    void hold(std::vector<std::array<int, 3>> held, int unlock_planet_num) {
        make_game();
        game->boot();
        press("LoginButton");  // seeds
        auto planets = table<Planet>();
        for (auto& p : planets) { p.is_unlock = 0; p.unlock_order = 0; }
        for (auto& h : held) {
            // The id less one is used as the index, so the table must list planets by id from 1
            // without gaps.
            planets[static_cast<std::size_t>(h[0] - 1)].unlock_order = h[1];
            planets[static_cast<std::size_t>(h[0] - 1)].is_unlock = h[2];
        }
        game->hub().tables.write(planets);
        PlayerRecord p = player();
        p.unlock_planet_num = unlock_planet_num;
        game->hub().save_player(p);
        // Ends the first game before the next one opens the same save.
        game.reset();
        make_game();
        boot_to_main_scene();
    }
    std::vector<std::string> view_names() {
        std::vector<std::string> names;
        for (auto* v : planet_views(*game->main_scene())) names.push_back(v->name());
        return names;
    }
};

TEST_F(MainSceneTest, ViewsInFallingUnlockOrderUnderTheMenu) {
    // Unlock orders 3, 2, 1 belong to planets 5, 2, 7, which is the order expected among the
    // views.
    hold({{7, 1, 2}, {2, 2, 2}, {5, 3, 2}}, 3);
    EXPECT_EQ(view_names(), (std::vector<std::string>{"PlanetView5", "PlanetView2", "PlanetView7"}));
    auto& kids = game->main_scene()->children();
    EXPECT_EQ(kids.back()->name(), "ButtonUI");
    EXPECT_EQ(kids[kids.size() - 2]->name(), "PlanetView7");
}

TEST_F(MainSceneTest, SharedOrdersGivenUpPlanetsAndOrdersOutOfRange) {
    // Planets 3 and 4 share order 1, and the first in the table gets the view. Planet 6 is in
    // state 3, and planet 8's order 5 lies beyond the 2 unlocked, so neither is shown.
    hold({{3, 1, 2}, {4, 1, 2}, {6, 2, 3}, {8, 5, 2}}, 2);
    EXPECT_EQ(view_names(), (std::vector<std::string>{"PlanetView3"}));
}

TEST_F(MainSceneTest, NoHeldPlanetGivesMenuAndPanelsOnly) {
    hold({}, 0);
    EXPECT_TRUE(view_names().empty());
    for (const char* name : {"ButtonUI", "BuffScreen", "Achieve", "NewGuide", "Toast", "RewardBanner",
                             "ExploreTimer", "OfflineIncomeDialog", "Shop", "MusicSettings"})
        EXPECT_NE(find(std::string("MainScene/") + name), nullptr) << name;
}

TEST_F(MainSceneTest, AnnouncesTheMiningViewAndStartsItsMusic) {
    make_game();
    game->boot();
    press("LoginButton");
    // Cleared after the login press, so the counts below cover only what arriving in the scene
    // raises.
    clear_records();
    advance(2.2);
    EXPECT_EQ(events_named("close_explore").size(), 1u);
    EXPECT_EQ(events_named("get_planet_index").size(), 1u);
    bool mining_bgm = false;
    for (auto& r : audio().records())
        if (r.kind == engine::AudioRecord::Kind::start && r.name == "MiningBgm") mining_bgm = true;
    EXPECT_TRUE(mining_bgm);
}

}  // namespace
}  // namespace game
