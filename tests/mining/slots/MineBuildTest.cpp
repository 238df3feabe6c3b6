/*
 * Checks the life of a mine build: paying for it, counting down, saving the time left, and
 * finishing exactly once. A press on the unlock button starts a timer and writes an UnlockingMine
 * row; pause and exit refresh that row, and a restart resumes from it. Either the timer or a
 * rewarded video can finish the build, and whichever comes first must leave nothing for the other.
 * Tests steer this with simulated time and SDK results, then compare the slot on screen with the
 * stored tables.
 */
#include <gtest/gtest.h>

#include "SlotsFixture.h"
#include "core/records/MineKind.h"
#include "core/records/Ore.h"
#include "core/records/UnlockingMine.h"
#include "engine/scene/Timer.h"
#include "engine/ui/ProgressBar.h"

namespace game {
namespace {

// Slot 0 is built; slot 1 (mine kind 2: 194 coins, 50 s) is next.
class MineBuildTest : public testing::SlotsFixture {
protected:
    // Each built entry is planet, slot and level. The extra callback runs last, so a test can add
    // to or override the built slots and the coins set before it.
    void start_next_to_unlock(double coins = 1000, const std::function<void(Mining&)>& more = {}) {
        start_with([coins, more](Mining& h) {
            set_built(h, {{1, 0, 1}});
            set_coins(h, coins);
            if (more) more(h);
        });
    }
    // A row with planet_id -999 is a blank that stays in the table after a build ends, so the raw
    // row count cannot tell whether a build is running.
    std::vector<UnlockingMine> live_builds() {
        std::vector<UnlockingMine> out;
        for (auto& r : table<UnlockingMine>())
            if (r.planet_id != -999) out.push_back(r);
        return out;
    }
    double time_left() { return find_as<engine::Timer>(slot_path(1, "UnlockMineTimer"))->time_left(); }
};

TEST_F(MineBuildTest, UnlockPaysSavesTheBuildAndCompletesIntoTheNextSlot) {
    start_next_to_unlock();
    ASSERT_TRUE(press(slot_path(1, "UnLockMine")));
    EXPECT_DOUBLE_EQ(player().star_coin, 1000 - 194);
    EXPECT_TRUE(slot(1)->is_building());
    EXPECT_FALSE(shown(slot_path(1, "UnLockMine")));
    EXPECT_TRUE(shown(slot_path(1, "RightNowUnLock")));
    EXPECT_TRUE(shown(slot_path(1, "UnlockProgress")));
    // The press lets a little time pass, and the label drops the fraction, so just under 50
    // seconds reads 00:49. The stored row still holds the full 50.
    EXPECT_EQ(label(slot_path(1, "LeftTime")), "00:49");
    // Saved as it starts, with its whole time.
    auto builds = live_builds();
    ASSERT_EQ(builds.size(), 1u);
    EXPECT_EQ(builds[0].mine_order_id, 1);
    EXPECT_DOUBLE_EQ(builds[0].left_time, 50);

    advance(1);
    EXPECT_TRUE(played("UnLockMine"));
    // Empties the records gathered so far, so the checks below see just what the finish causes.
    clear_records();
    // Together with the second already run this makes 50.5, just past the 50 second build.
    advance(49.5);
    EXPECT_FALSE(slot(1)->is_building());
    EXPECT_EQ(slot(1)->level(), 1);
    EXPECT_EQ(records_of(1, 1), 1);
    EXPECT_TRUE(live_builds().empty());
    EXPECT_EQ(table<Ore>()[1].is_unlock, 1);
    EXPECT_TRUE(toasted("已解锁新矿场图鉴！"));
    EXPECT_EQ(events_named("unlock_mine").size(), 1u);
    EXPECT_TRUE(shown(slot_path(2, "UnLockMine")));

    // The level and records change as soon as the timer ends, but the upgrade button waits for the
    // animations, hence the further wait.
    advance(2.5);  // the finishing animations
    EXPECT_TRUE(shown(slot_path(1, "UpLevel")));
    EXPECT_FALSE(shown(slot_path(1, "UnlockingAnimation")));
    EXPECT_EQ(find_as<engine::Sprite>(slot_path(1, "MinePhoto"))->strip(), "unlock_mine");
}

TEST_F(MineBuildTest, UnlockRefusedWithoutCoinsOrWhileAPopupHoldsThePointer) {
    start_next_to_unlock(100);
    auto* unlock = find_as<engine::Button>(slot_path(1, "UnLockMine"));
    ASSERT_TRUE(unlock && unlock->is_disabled());
    // A press that gets through anyway (the balance fell since) is refused with a toast.
    unlock->set_disabled(false);
    ASSERT_TRUE(press(slot_path(1, "UnLockMine")));
    EXPECT_TRUE(toasted("星币不足"));
    EXPECT_FALSE(slot(1)->is_building());
    EXPECT_EQ(player().star_coin, 100);

    // A second argument of 0 adds, so 100 + 900 = 1000 now covers the price of 194. That leaves
    // the held pointer as the reason for the next refusal.
    game->hub().is_update_currency(1, 0, 900);
    auto hold = game->hub().is_handle_mouse_action.hold();
    ASSERT_TRUE(press(slot_path(1, "UnLockMine")));
    EXPECT_FALSE(slot(1)->is_building());
    EXPECT_EQ(player().star_coin, 1000);
    EXPECT_TRUE(live_builds().empty());
}

TEST_F(MineBuildTest, PausedBuildResumesWithItsTimeLeft) {
    // Planet 1, slot 1, 125.4 seconds left. With no coins in the balance, the build can run just
    // because it resumes without a second payment.
    start_next_to_unlock(0, [](Mining& h) { h.tables.write(std::vector<UnlockingMine>{{1, 1, 125.4}}); });
    ASSERT_TRUE(slot(1)->is_building());
    EXPECT_EQ(label(slot_path(1, "LeftTime")), "02:05");
    game->notice(engine::AppNotice::Pause);
    const double saved = live_builds().at(0).left_time;
    EXPECT_NEAR(saved, time_left(), 1e-9);
    EXPECT_GT(saved, 125.0);
    // The pause updates the existing row; adding one at every save would resume the same build
    // several times.
    EXPECT_EQ(table<UnlockingMine>().size(), 1u);

    restart();
    ASSERT_TRUE(slot(1)->is_building());
    // Resumed from the saved time; only the frames since the new start have run.
    const double left = time_left();
    EXPECT_LT(left, saved);
    EXPECT_GT(left, saved - 0.5);
    EXPECT_EQ(label(slot_path(1, "LeftTime")), "02:04");
    // Brackets the finish: 0.2 seconds before the end the slot still builds, and 0.2 seconds after
    // it the mine stands, so no time was added or lost.
    advance(left - 0.2);
    EXPECT_TRUE(slot(1)->is_building());
    advance(0.4);
    EXPECT_EQ(slot(1)->level(), 1);
    EXPECT_EQ(records_of(1, 1), 1);
}

TEST_F(MineBuildTest, PaidBuildSurvivesAStopWithoutNoticeAndExitSavesIt) {
    start_next_to_unlock();
    ASSERT_TRUE(press(slot_path(1, "UnLockMine")));
    advance(10);
    game->hub().events.exit_game.emit();
    const double saved = live_builds().at(0).left_time;
    EXPECT_NEAR(saved, 40, 0.1);
    // These five seconds are not saved, because no notice follows. After the restart the build
    // goes back to about 40 seconds and not 35, and the coins paid still count.
    advance(5);
    restart();  // killed: no notice
    ASSERT_TRUE(slot(1)->is_building());
    EXPECT_NEAR(time_left(), saved, 0.5);
    EXPECT_FALSE(shown(slot_path(1, "UnLockMine")));
}

TEST_F(MineBuildTest, BuildTimeFactorShortensTheTimerNotTheBar) {
    start_next_to_unlock(1000, [](Mining& h) {
        auto kinds = h.tables.read<MineKind>();
        kinds[1].unlock_time = 600;
        h.tables.write(kinds);
        // Half of 600 gives a timer of 300 seconds. The bar keeps the table's 600 as its maximum,
        // so it starts at the halfway point, while the saved row holds the shortened 300.
        set_buff(h, 21, 1, 50);  // type 10 worth 50 %
    });
    ASSERT_TRUE(press(slot_path(1, "UnLockMine")));
    auto* bar = find_as<engine::ProgressBar>(slot_path(1, "UnlockProgress"));
    ASSERT_NE(bar, nullptr);
    EXPECT_NEAR(time_left(), 300, 0.05);
    EXPECT_DOUBLE_EQ(bar->max_value, 600);
    EXPECT_NEAR(bar->value, 300, 0.05);
    EXPECT_DOUBLE_EQ(live_builds().at(0).left_time, 300);
}

TEST_F(MineBuildTest, FullBuildTimeBuffStillGivesAPositiveTimer) {
    // 150 % off 50 seconds would come to -25, so the time has to be held above zero for the timer
    // to run and finish the build.
    start_next_to_unlock(1000, [](Mining& h) { set_buff(h, 21, 1, 150); });
    ASSERT_TRUE(press(slot_path(1, "UnLockMine")));
    // Done within the press's frame, once.
    EXPECT_EQ(slot(1)->level(), 1);
    advance(0.5);
    EXPECT_EQ(records_of(1, 1), 1);
    // The finished build's row is blanked and kept, so one row remains, with planet_id -999.
    ASSERT_EQ(table<UnlockingMine>().size(), 1u);
    EXPECT_EQ(table<UnlockingMine>()[0].planet_id, -999);
}

TEST_F(MineBuildTest, VideoFinishesTheBuildOnceWhateverArrivesLater) {
    start_next_to_unlock();
    ASSERT_TRUE(press(slot_path(1, "UnLockMine")));
    // Asking for the video notes in ad_reward which reward is awaited and locks the button, which
    // stops a second request while the first is open.
    ASSERT_TRUE(press(slot_path(1, "RightNowUnLock")));
    EXPECT_EQ(game->hub().ad_reward, "完成建造11");
    EXPECT_TRUE(disabled(slot_path(1, "RightNowUnLock")));

    // Result 200 frees the button but grants nothing; the build is finished by 205.
    sdk().ad_result.emit(200);
    EXPECT_FALSE(disabled(slot_path(1, "RightNowUnLock")));
    EXPECT_EQ(sdk().ad_shows, 1);
    sdk().ad_result.emit(205);
    EXPECT_EQ(slot(1)->level(), 1);
    EXPECT_EQ(records_of(1, 1), 1);
    EXPECT_TRUE(find_as<engine::Timer>(slot_path(1, "UnlockMineTimer"))->is_stopped());

    // Tries both ways to finish again: a repeated 205, then 60 seconds, longer than the whole
    // build. A second record would mean the mine was granted twice.
    sdk().ad_result.emit(205);
    advance(60);
    EXPECT_EQ(records_of(1, 1), 1);
    EXPECT_EQ(events_named("unlock_mine").size(), 1u);
    // The next slot's unlock is not blocked by a stray record.
    EXPECT_TRUE(shown(slot_path(2, "UnLockMine")));
}

TEST_F(MineBuildTest, LateVideoAfterTheTimerGrantsNothing) {
    start_next_to_unlock();
    ASSERT_TRUE(press(slot_path(1, "UnLockMine")));
    ASSERT_TRUE(press(slot_path(1, "RightNowUnLock")));
    // The timer ends the 50 second build while the video is still awaited, so the 205 that follows
    // finds nothing left to finish.
    advance(51);
    EXPECT_EQ(records_of(1, 1), 1);
    sdk().ad_result.emit(205);
    advance(3);
    EXPECT_EQ(records_of(1, 1), 1);
    EXPECT_EQ(events_named("unlock_mine").size(), 1u);
}

TEST_F(MineBuildTest, FailedVideoToastsAndTheBuildGoesOn) {
    start_next_to_unlock();
    ASSERT_TRUE(press(slot_path(1, "UnLockMine")));
    ASSERT_TRUE(press(slot_path(1, "RightNowUnLock")));
    sdk().ad_result.emit(500);
    EXPECT_TRUE(toasted("广告加载失败"));
    EXPECT_FALSE(disabled(slot_path(1, "RightNowUnLock")));
    EXPECT_TRUE(slot(1)->is_building());
    // Another feature's result is not this slot's.
    game->hub().ad_reward = "离线收益";
    // The result is a success, but ad_reward now names another reward, so the slot must compare
    // that text before it acts.
    sdk().ad_result.emit(205);
    EXPECT_TRUE(slot(1)->is_building());
}

}  // namespace
}  // namespace game
