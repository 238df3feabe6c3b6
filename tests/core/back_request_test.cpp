#include "core/SaveStore.h"
#include "support/GameFixture.h"

namespace game {
namespace {

// Escape and Android's back button: the topmost panel closes as its close control would,
// and only with nothing open does the back request reach the main scene, which saves.
class BackRequestTest : public testing::GameFixture {
protected:
    bool shown(const std::string& path) {
        engine::Node* n = find(path);
        return n && n->is_visible_in_tree();
    }
    void back() {
        game->notice(engine::AppNotice::Back);
        advance(0.5);
    }
};

TEST_F(BackRequestTest, EachPanelClosesAndNothingIsSavedUntilTheMainSceneHearsIt) {
    boot_to_main_scene();
    struct Case {
        const char* open_with;  // a press that opens the panel
        const char* shown_while_open;
    };
    const Case cases[] = {
        {"EnterBuff", "BuffScreen/BackShadow"},
        {"EnterAchieve", "Achieve/BackShadow"},
        {"EnterShop", "ShopShadow"},
        {"EnterMusicSettings", "MusicShadow"},
        {"EnterExplore", "MainScene/ExploreScreen"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(press(c.open_with)) << c.open_with;
        advance(1.0);
        ASSERT_TRUE(shown(c.shown_while_open)) << c.open_with;
        const int writes = game->hub().store().write_count();
        back();
        EXPECT_FALSE(shown(c.shown_while_open)) << c.open_with;
        EXPECT_EQ(game->hub().store().write_count(), writes) << c.open_with << ": closing a panel saves nothing";
    }
    const int writes = game->hub().store().write_count();
    back();
    EXPECT_GT(game->hub().store().write_count(), writes) << "on the main scene a back request saves";
    EXPECT_NE(game->main_scene(), nullptr);
}

TEST_F(BackRequestTest, TheNewPlayersGuideIsSkippedAsItsSkipButtonWould) {
    keep_guide = true;
    boot_to_main_scene();
    ASSERT_TRUE(shown("MainScene/NewGuide"));
    back();
    EXPECT_FALSE(shown("MainScene/NewGuide")) << "as 跳过 would";
}

}  // namespace
}  // namespace game
