/*
 * Takes pictures of the squad setup and the star map, one test for each. The states build on one
 * another: records are edited and buttons pressed in between, and short waits catch an animation
 * midway before a longer one moves past it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "SquadFixture.h"
#include "core/Currency.h"
#include "support/ScreenShots.h"

namespace game {
namespace {

// Draws the squad setup and the star map in their main states. Set BATTLE_SHOTS to a folder
// to keep the pictures.
class CampaignRenderTest : public testing::SquadFixture {
protected:
    void SetUp() override {
        // The last argument, 0, keeps a driver already set in the environment. The variable is set
        // before the fixture starts the game, so it is in place by then.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        SquadFixture::SetUp();
        shots = std::make_unique<testing::ScreenShots>(*game, "BATTLE_SHOTS");
        ASSERT_TRUE(shots->ok()) << shots->error();
    }
    // The middle of the screen is never left black.
    void shot(const std::string& name) {
        const engine::Color c = shots->shot(name, {375, 700});
        EXPECT_GT(int(c.r) + int(c.g) + int(c.b), 0) << name;
    }

    std::unique_ptr<testing::ScreenShots> shots;
};

TEST_F(CampaignRenderTest, SquadSetupStatesDraw) {
    open();
    shot("squad_new_player");
    find_ores(true);
    set_balance(gas_id, 30);
    set_balance(gene1_id, 500);
    edit_roles([](std::vector<Role>& roles) {
        roles[0].state = 3;
        roles[0].go_time = 100;
        roles[0].level = 2;
        roles[1].state = 2;
        roles[2].state = 3;
        roles[2].go_time = 200;
        roles[2].level = 5;
    });
    // The setup is opened again after the edits, so that the picture shows the new balances and
    // roles.
    open();
    shot("squad_deployed");
    ASSERT_TRUE(select(1));
    ASSERT_TRUE(press("BattleSettings/UpLevelButton"));
    advance(0.25);
    shot("squad_evolving");
    advance(1);
    ASSERT_TRUE(select(8));
    shot("squad_unlockable");
    ASSERT_TRUE(press("BattleSettings/UnLockRoleButton"));
    advance(0.2);
    shot("squad_unlocking");
}

TEST_F(CampaignRenderTest, StarMapStatesDraw) {
    ASSERT_TRUE(press("EnterBattle"));
    advance(0.5);
    shot("map_current");
    ASSERT_TRUE(press("StarMap/SignGroup/2"));
    shot("map_card");
    ASSERT_TRUE(press("StarMap/RightSwitch"));
    // The short wait takes the picture while the pages are still moving; the next wait lets them
    // arrive.
    advance(0.1);
    shot("map_sliding");
    advance(0.3);
    shot("map_later_page");
}

}  // namespace
}  // namespace game
