#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "FightFixture.h"
#include "engine/gfx/FontLibrary.h"
#include "engine/gfx/Offscreen.h"

namespace game::testing {
namespace {

// Draws the battle screen in each of its states. Set BATTLE_SHOTS to a folder to keep the
// pictures.
class FightRenderTest : public FightFixture {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        FightFixture::SetUp();
        fonts = std::make_unique<engine::FontLibrary>(game->log());
        target = std::make_unique<engine::Offscreen>(*fonts, game->log());
        ASSERT_TRUE(target->ok()) << target->error();
    }
    void shot(const std::string& name) {
        target->begin_frame();
        game->draw(*target->renderer());
        // The field is never left black in the middle.
        const engine::Color c = target->pixel(375, 700);
        EXPECT_GT(int(c.r) + int(c.g) + int(c.b), 0) << name;
        if (const char* dir = std::getenv("BATTLE_SHOTS")) {
            std::string error;
            EXPECT_TRUE(target->save_png(std::string(dir) + "/" + name + ".png", error)) << error;
        }
    }

    std::unique_ptr<engine::FontLibrary> fonts;
    std::unique_ptr<engine::Offscreen> target;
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
    for (int i = 0; i < 60 && s->state() == BattleState::Fighting; ++i) advance(1);
    ASSERT_EQ(s->state(), BattleState::Won);
    advance(0.3);
    shot("battle_won");
}

}  // namespace
}  // namespace game::testing
