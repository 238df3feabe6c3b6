/*
 * Checks the feedback given in the booted main scene: toast, reward banner and button click sound.
 * The tests raise hub events or activate buttons, move time on by hand, then compare node state
 * and the exact list of effects played.
 */
#include <gtest/gtest.h>

#include "core/ClickSound.h"
#include "core/RewardBanner.h"
#include "core/SoundManager.h"
#include "core/Toast.h"
#include "engine/ui/Button.h"
#include "support/GameFixture.h"

namespace game {
namespace {

class FeedbackTest : public testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        boot_to_main_scene();
        // Drops what the boot recorded; otherwise the exact comparisons of played effects could
        // include its sounds.
        clear_records();
    }
};

TEST_F(FeedbackTest, EachToastHidesOnePointFiveSecondsAfterItWasRaised) {
    auto* toast = find_as<Toast>("Toast");
    ASSERT_NE(toast, nullptr);
    game->hub().events.toast.emit("星币不足");
    EXPECT_TRUE(toast->visible);
    EXPECT_EQ(played_effects(), std::vector<std::string>{"Toast"});
    advance(1.0);
    game->hub().events.toast.emit("星尘不足");
    EXPECT_EQ(find_as<engine::Label>("Toast/Label")->text, "星尘不足");
    advance(0.45);
    EXPECT_TRUE(toast->visible);
    // Now 1.55 s after the first toast but only 0.55 s after the second: a newer toast changes the
    // text without extending the time.
    advance(0.1);
    EXPECT_FALSE(toast->visible) << "the first toast's time ran out";
}

TEST_F(FeedbackTest, BannerShowsIconAndShortAmountThenSlidesAway) {
    auto* banner = find_as<RewardBanner>("RewardBanner");
    ASSERT_NE(banner, nullptr);
    // Must be read before the raise, while the banner is still at rest.
    const double hidden_x = banner->position.x;
    game->hub().events.send_reward_msg.emit(2, 1.5e3);
    EXPECT_EQ(played_effects(), std::vector<std::string>{"GetItem"});
    EXPECT_EQ(banner->icon_frame(), 1);
    EXPECT_EQ(banner->amount_text(), "1.5k");
    advance(0.25);
    EXPECT_DOUBLE_EQ(banner->position.x, RewardBanner::shown_x);
    advance(2.4);
    EXPECT_DOUBLE_EQ(banner->position.x, RewardBanner::shown_x);
    advance(0.4);
    EXPECT_DOUBLE_EQ(banner->position.x, hidden_x);
}

TEST_F(FeedbackTest, ClickBindingSkipsHarvestAndUpgradeConfirmSubtrees) {
    engine::Node root("R");
    auto* plain = root.add<engine::Button>("Plain");
    auto* harvest = root.add<engine::Button>("HarvestButton");
    auto* inner = harvest->add<engine::Button>("Inner");
    auto* ensure = root.add<engine::Button>("EnsureUpLevel");
    // Binds the buttons present at this call, so Later stays silent. HarvestButton is skipped with
    // its child, and EnsureUpLevel too, which leaves one sound for five activations.
    press_button_sfx(game->sound(), root);
    auto* later = root.add<engine::Button>("Later");
    for (auto* b : {plain, harvest, inner, ensure, later}) b->activate();
    EXPECT_EQ(played_effects(), std::vector<std::string>{"PressButton"});
}

}  // namespace
}  // namespace game
