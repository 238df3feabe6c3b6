/*
 * Plays one battle screen through its states and takes a picture in each: no squad, preparing,
 * fighting, lost and won. The single test is one continuous run, where each state is reached from
 * the one before by presses, record edits and simulated time, so a failed press stops everything
 * after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "FightFixture.h"
#include "core/records/Battle.h"
#include "support/ScreenShots.h"

namespace game::testing {
namespace {

// Draws the battle screen in each of its states. Set BATTLE_SHOTS to a folder to keep the
// pictures.
class FightRenderTest : public FightFixture {
protected:
    void SetUp() override {
        FightFixture::SetUp();
        shots = std::make_unique<ScreenShots>(*game, "BATTLE_SHOTS");
        ASSERT_TRUE(shots->ok()) << shots->error();
    }
    void shot(const std::string& name) {
        // The field is never left black in the middle.
        const engine::Color c = shots->shot(name, {375, 700});
        EXPECT_GT(int(c.r) + int(c.g) + int(c.b), 0) << name;
    }

    std::unique_ptr<ScreenShots> shots;
};

TEST_F(FightRenderTest, EveryStateDraws) {
    open_battle();
    shot("battle_no_squad");
    find("BattleScreen")->queue_free();
    advance(0.1);
    deploy({0, 1, 2, 3});
    edit_battles([](std::vector<Battle>& b) {
        b[0].enemy_num = {3, 0, 2, 0};
        b[0].enemy_id = {0, 0, 1, 0};
        b[0].base_flood = 3000;
    });
    // This pointer is used again after the lost fight, so the same screen has to live on into the
    // second one.
    BattleScreen* s = open_battle();
    shot("battle_preparing");
    start_fight();
    advance(5);
    shot("battle_fighting");
    advance(12);
    shot("battle_fighting_later");
    ASSERT_TRUE(press("RevokeButton"));
    advance(0.3);
    shot("battle_lost");
    ASSERT_TRUE(press("NextBattleButton"));
    advance(0.5);
    edit_battles([](std::vector<Battle>& b) { b[0].base_flood = 1; });
    ASSERT_TRUE(press("BattleSettingButton"));
    hub().events.close_battle_settings.emit();
    advance(0.5);
    start_fight();
    // Time moves a second per step, so the loop ends soon after the fight is decided. The limit of
    // 60 turns an endless fight into a failed assert.
    for (int i = 0; i < 60 && s->state() == BattleState::Fighting; ++i) advance(1);
    ASSERT_EQ(s->state(), BattleState::Won);
    advance(0.3);
    shot("battle_won");
}

}  // namespace
}  // namespace game::testing
