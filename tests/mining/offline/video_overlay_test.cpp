#include <gtest/gtest.h>

#include "core/VideoOverlay.h"
#include "core/records/PlayerRecord.h"
#include "engine/ui/Label.h"
#include "game/HubParts.h"
#include "mining/OfflineIncomeDialog.h"
#include "support/GameFixture.h"

namespace game {
namespace {

// The desktop stand-in plays its own video: the overlay must cover it and take the presses
// and back requests.
class VideoOverlayTest : public testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        GameOptions o;
        o.data_dir = data_dir();
        o.resource_dir = resource_dir();
        o.clock_start = start_time;
        o.seed = 7;
        o.scripted_sdk = false;
        o.echo_log = false;
        game = std::make_unique<Game>(o);
        game->boot();
        ASSERT_TRUE(press("LoginButton"));
        advance(2.2);
        ASSERT_NE(game->main_scene(), nullptr);
        press("NewGuide/CloseGuideButton");
        // The last two hours brought plenty: the video's five times is not cut to its cap.
        game->hub().state.recent_star_coin_earned = [](double) { return 1e12; };
        game->hub().state.star_coin_rate = [] { return 1e9; };
    }
};

TEST_F(VideoOverlayTest, CoversTheShowingAndBlocksPressesBeneath) {
    engine::Node* scene = game->main_scene();
    PlayerRecord p = player();
    p.exit_time = game->clock().now() - 600;
    p.s_output_sum = 2;
    game->hub().save_player(p);
    if (engine::Node* old = scene->find_child("OfflineIncomeDialog")) scene->remove_child(old);
    scene->add<OfflineIncomeDialog>(mining_parts(game->hub()));
    if (engine::Node* old = scene->find_child("VideoOverlay")) scene->remove_child(old);
    scene->add<VideoOverlay>(game->hub().sdk(), game->hub().art());
    advance(0.5);
    EXPECT_FALSE(find("VideoOverlay")->visible);

    const double before = player().star_coin;
    ASSERT_TRUE(press("OfflineIncomeDialog/TripleIncome"));
    advance(1.0);
    ASSERT_TRUE(find("VideoOverlay")->visible);
    EXPECT_EQ(find_as<engine::Label>("VideoOverlay/VideoCountdown")->text.rfind("广告播放中 ", 0), 0u);
    press("OfflineIncomeDialog/OffCloseButton");  // under the overlay
    game->notice(engine::AppNotice::Back);           // nor does Escape close the dialog beneath
    EXPECT_DOUBLE_EQ(player().star_coin, before);

    advance(6);
    EXPECT_FALSE(find("VideoOverlay")->visible);
    EXPECT_DOUBLE_EQ(player().star_coin, before + 5 * 10 * 2 * 60);
}

}  // namespace
}  // namespace game
