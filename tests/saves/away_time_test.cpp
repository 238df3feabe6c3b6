// Time away paid once: explore points and offline income across stops, closes and a clock
// moved back and forth, each run a real start on the saves the last one left.
#include <gtest/gtest.h>

#include "core/records/PlayerRecord.h"
#include "mining/OfflineIncomeDialog.h"
#include "support/GameFixture.h"

namespace game {
namespace {

class AwayTimeTest : public testing::GameFixture {
protected:
    // A start on the saves as they are, the clock at `t`: what a player gets after a stop.
    void start_at(double t) {
        make_game();
        game->fake_clock()->set(t);
        boot_to_main_scene();
    }
    // A new player in a folder of their own.
    void new_player() {
        game.reset();
        m_dir.reset();
        SetUp();
        boot_to_main_scene();
    }
    double now() { return game->clock().now(); }
    OfflineIncomeDialog* dialog() { return find_as<OfflineIncomeDialog>("MainScene/OfflineIncomeDialog"); }
    // Takes the plain income if the dialog offers any; what it paid.
    double claim() {
        const double before = player().star_coin;
        if (dialog()->is_claimable()) press("OfflineIncomeDialog/OffCloseButton");
        advance(0.5);
        return player().star_coin - before;
    }
    // A player who left `away` seconds ago earning `rate` coins a second, with `points` of 10.
    void left_ago(double away, double rate, double points) {
        change_player([&](PlayerRecord& p) {
            p.exit_time = now() - away;
            p.explore_stamp_time = now() - away;
            p.explore_left_time = 300;
            p.s_output_sum = rate;
            p.explore_point = points;
            p.explore_point_limit = 10;
            p.offline_income = 0;
            p.offline_minutes = 0;
        });
    }
};

TEST_F(AwayTimeTest, APointCreditedJustBeforeAStopIsNotCreditedAgain) {
    struct Case {
        const char* what;
        double stop_after;  // seconds into the run; the first cycle ends at 20 s
    };
    const Case cases[] = {
        {"a stop a second after the point", 21},
        {"a stop just before the next stamp of the running game", 29},
        {"a stop after that stamp", 35},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        new_player();
        // 20 s of the cycle are left at the next start.
        change_player([](PlayerRecord& p) {
            p.exit_time = p.explore_stamp_time = start_time;
            p.explore_left_time = 20;
            p.explore_point = 2;
            p.explore_point_limit = 10;
        });
        start_at(start_time);
        ASSERT_EQ(player().explore_point, 2);
        advance(c.stop_after);
        ASSERT_EQ(player().explore_point, 3) << "the cycle ended";
        const double stopped = now();
        game.reset();  // killed
        start_at(stopped);
        EXPECT_EQ(player().explore_point, 3);
        advance(1);
        EXPECT_EQ(player().explore_point, 3);
    }
}

TEST_F(AwayTimeTest, StopsWhileTheOfflineDialogIsOpenCreditTheAbsenceOnce) {
    boot_to_main_scene();
    left_ago(25 * 60, 2, 0);  // 25 minutes: five points and 25 minutes of income
    start_at(now());
    ASSERT_TRUE(dialog()->is_claimable());
    EXPECT_EQ(player().explore_point, 5);
    EXPECT_DOUBLE_EQ(dialog()->pending_income(), 25 * 60 * 2);
    for (int stop = 0; stop < 2; ++stop) {
        SCOPED_TRACE(stop);
        advance(1);
        const double stopped = now();
        game.reset();  // killed with the dialog open
        start_at(stopped);
        EXPECT_EQ(player().explore_point, 5) << "the points for the absence came once";
        EXPECT_TRUE(dialog()->is_claimable());
        EXPECT_DOUBLE_EQ(dialog()->pending_income(), 25 * 60 * 2) << "the income still waits, once";
    }
    EXPECT_DOUBLE_EQ(claim(), 25 * 60 * 2);
    const double claimed = now();
    game.reset();
    start_at(claimed + 1);
    EXPECT_FALSE(dialog()->is_claimable());
}

TEST_F(AwayTimeTest, IncomeOfferedAndNotTakenSurvivesTheWayTheRunEnds) {
    struct Case {
        const char* what;
        bool pause_first;
        bool clean_close;
        double back_after;  // seconds until the next start
        double new_minutes;  // paid for the time since the run ended
    };
    const Case cases[] = {
        {"a close with the dialog open", false, true, 1, 0},
        {"a close, back ten minutes later", false, true, 600, 10},
        {"a pause, then killed", true, false, 60, 0},
        {"a pause, killed, back an hour later", true, false, 3600, 60},
        {"killed with the dialog open", false, false, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        new_player();
        left_ago(10 * 60, 3, 10);
        start_at(now());
        ASSERT_DOUBLE_EQ(dialog()->pending_income(), 10 * 60 * 3);
        advance(2);
        const double rate = dialog()->live_output_sum();
        if (c.pause_first) game->notice(engine::AppNotice::Pause);
        if (c.clean_close) game->leave(engine::AppNotice::Close);
        const double ended = now();
        game.reset();
        start_at(ended + c.back_after);
        ASSERT_TRUE(dialog()->is_claimable());
        const double owed = 10 * 60 * 3 + c.new_minutes * 60 * rate;
        EXPECT_NEAR(dialog()->pending_income(), owed, 1e-6 * owed);
        EXPECT_NEAR(claim(), owed, 1e-6 * owed);
        const double claimed = now();
        game.reset();
        start_at(claimed + 1);
        EXPECT_FALSE(dialog()->is_claimable()) << "paid once";
    }
}

TEST_F(AwayTimeTest, AClockMovedBackAndForthPaysTheSameHourOnce) {
    boot_to_main_scene();
    advance(5);  // the mines report their output
    const double t = now();
    // Within a run: pause, an hour on, resume and claim, the clock back, again.
    double paid = 0;
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(cycle);
        game->fake_clock()->set(t);
        game->notice(engine::AppNotice::Pause);
        game->fake_clock()->set(t + 3600);
        game->notice(engine::AppNotice::Resume);
        advance(0.5);
        const double got = claim();
        if (cycle == 0) {
            EXPECT_GT(got, 0);
        } else {
            EXPECT_EQ(got, 0) << "the same hour again";
        }
        paid += got;
    }
    ASSERT_GT(paid, 0);

    // Across starts: closed at T, started a day back, closed, started at T plus a minute.
    game->fake_clock()->set(t + 3600);
    game->leave(engine::AppNotice::Close);
    game.reset();
    start_at(t + 3600 - 86400);
    EXPECT_FALSE(dialog()->is_claimable());
    advance(60);
    game->leave(engine::AppNotice::Close);
    game.reset();
    start_at(t + 3600 + 60);
    EXPECT_FALSE(dialog()->is_claimable()) << "a minute since the last close pays nothing";
    EXPECT_EQ(claim(), 0);
    EXPECT_GE(last_seen_time(player()), t + 3600) << "the leave stamp never went back";
}

}  // namespace
}  // namespace game
