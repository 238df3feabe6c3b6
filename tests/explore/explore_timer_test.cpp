#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "core/Currency.h"
#include "core/records/Intensify.h"
#include "core/records/PlayerRecord.h"
#include "explore/ExploreTimer.h"
#include "game/HubParts.h"
#include "mining/OfflineIncomeDialog.h"
#include "support/GameFixture.h"

namespace game {
namespace {

// A timer of its own, driven by hand next to the fake clock, so whole cycles take no frames.
class ExploreTimerTest : public testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        boot_to_main_scene();
        now = game->fake_clock()->now();
    }
    Mining& hub() { return game->hub(); }
    void set_player(double stock, int limit, double exit_time, double left) {
        PlayerRecord p = player();
        p.explore_point = stock;
        p.explore_point_limit = limit;
        p.exit_time = exit_time;
        p.explore_left_time = left;
        p.explore_stamp_time = 0;  // as records of earlier versions: the leave stamp stands in
        hub().save_player(p);
    }
    void make_timer() { timer = std::make_unique<ExploreTimer>(explore_parts(hub())); }
    // Runs the timer and the clock on together, one second a step.
    void run(double seconds) {
        for (double done = 0; done < seconds - 1e-9; done += 1) {
            const double step = std::min(1.0, seconds - done);
            now += step;
            game->fake_clock()->set(now);
            timer->process(step);
        }
    }
    // What the offline dialog saves on leaving.
    void leave() {
        PlayerRecord p = player();
        stamp_exit_time(p, now, true);
        stamp_explore_time(p, timer->time_left(), now);
        hub().save_player(p);
    }
    void away(double seconds) {
        now += seconds;
        game->fake_clock()->set(now);
    }
    double stock() { return player().explore_point; }
    void edit_stock(double v) {
        PlayerRecord p = player();
        p.explore_point = v;
        hub().save_player(p);
    }

    double now = 0;
    std::unique_ptr<ExploreTimer> timer;
};

struct CatchUpCase {
    const char* what;
    double stock;
    int limit;
    double away;  // since the last leave, or since the last stamp of a run that never left
    bool never_left;  // exit_time 0 with no time away, else minus the stamp
    double left;
    double want_stock;
    double want_time_left;
};

TEST_F(ExploreTimerTest, CatchUpCreditsTimeAwayAndStartsWithWhatIsLeftOfTheCycle) {
    const CatchUpCase cases[] = {
        {"remainder: 100 s left, 720 s away", 2, 10, 720, false, 100, 5, 280},
        {"new player starts full", 0, 10, 0, true, 0, 10, 300},
        {"a killed run that never left counts from its last stamp", 2, 10, 720, true, 100, 5, 280},
        {"reaching the limit keeps no remainder", 8, 10, 1000, false, 50, 10, 300},
        {"a stock above the limit comes down to it", 12, 10, 5, false, 200, 10, 300},
        {"clock set back counts no time away", 3, 10, -5000, false, 100, 3, 100},
        {"left time beyond the period counts nothing", 3, 10, 0, false, 900, 3, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const double exit_time = !c.never_left ? now - c.away : c.away > 0 ? -(now - c.away) : 0;
        set_player(c.stock, c.limit, exit_time, c.left);
        make_timer();
        EXPECT_DOUBLE_EQ(stock(), c.want_stock);
        EXPECT_NEAR(timer->time_left(), c.want_time_left, 1e-9);
    }
}

TEST_F(ExploreTimerTest, FirstCycleIsShortenedAndLaterOnesTakeTheFullPeriod) {
    set_player(2, 10, now - 720, 100);
    make_timer();
    ASSERT_EQ(stock(), 5);
    run(279);
    EXPECT_EQ(stock(), 5);
    run(1);
    EXPECT_EQ(stock(), 6);
    run(299);
    EXPECT_EQ(stock(), 6);
    run(1);
    EXPECT_EQ(stock(), 7);
}

TEST_F(ExploreTimerTest, TypeThreeBuffShortensThePeriod) {
    auto buffs = table<Intensify>();
    for (auto& r : buffs)
        if (r.intensify_type == 3) {
            r.intensify_initial_val = 20;
            r.intensify_lv_val = 0;
            r.intensify_unlock_level = 1;
            break;
        }
    hub().tables.write(buffs);
    set_player(0, 10, now, 240);
    make_timer();
    EXPECT_DOUBLE_EQ(timer->period(), 240);
    run(240);
    EXPECT_EQ(stock(), 1);
}

TEST_F(ExploreTimerTest, PauseAndResumeBeforeEachCycleEndsPaysOnlyForTimePassed) {
    set_player(0, 10, now, 300);
    make_timer();
    // Five pauses of 30 s, each 200 s into a cycle: 5 x 230 s = 1150 s, worth 3 points.
    for (int i = 0; i < 5; ++i) {
        run(200);
        leave();
        away(30);
        timer->catch_up();
    }
    EXPECT_EQ(stock(), 3);
    // 1150 = 3 x 300 + 250: the next point is 50 s off.
    EXPECT_NEAR(timer->time_left(), 50, 1e-9);
}

TEST_F(ExploreTimerTest, FullStockHoldsTheCountdownUntilAPointIsSpent) {
    set_player(10, 10, now, 120);
    make_timer();
    std::vector<double> told;
    engine::ScopedConnection c = hub().events.add_explore_point.connect([&](double t) { told.push_back(t); });
    run(500);
    EXPECT_EQ(stock(), 10);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), -1);
    const double held = timer->time_left();
    ASSERT_TRUE(hub().is_update_currency(explore_point_id, opt_spend, 1));
    run(10);
    EXPECT_NEAR(timer->time_left(), held - 10, 1e-9);
    EXPECT_NEAR(told.back(), held - 9, 1e-9);  // told before the step of the frame
    run(held - 10);
    EXPECT_EQ(stock(), 10);
}

// The main screen's timer, frame by frame: it tells the label when what the label shows
// would change (a whole second, the stock, the limit), and again for a screen just opened.
TEST_F(ExploreTimerTest, TellsTheLabelOnlyWhenWhatItShowsChanges) {
    std::vector<double> told;
    engine::ScopedConnection c = hub().events.add_explore_point.connect([&](double t) { told.push_back(t); });
    set_player(3, 10, now, 120);
    advance(3.0);  // 180 frames
    EXPECT_GE(told.size(), 3u);
    EXPECT_LE(told.size(), 5u);
    for (std::size_t i = 1; i < told.size(); ++i) EXPECT_LT(std::floor(told[i]), std::floor(told[i - 1]));
    told.clear();
    ASSERT_TRUE(hub().is_update_currency(explore_point_id, opt_spend, 1));
    advance(1.0 / 60);
    EXPECT_EQ(told.size(), 1u);  // the stock changed within the second
    edit_stock(10);
    told.clear();
    advance(5.0);
    EXPECT_EQ(told, std::vector<double>{-1});  // at the cap the label stands still
    hub().events.open_explore.emit();
    advance(1.0 / 60);
    EXPECT_EQ(told, (std::vector<double>{-1, -1}));
}

TEST_F(ExploreTimerTest, StockAboveTheLimitStaysWhileRunningAndCountdownHolds) {
    set_player(5, 10, now, 300);
    make_timer();
    edit_stock(12);
    run(400);
    EXPECT_EQ(stock(), 12);
    EXPECT_TRUE(timer->is_held());
}

TEST_F(ExploreTimerTest, TypeTwoBuffSetsTheLimitAndStartsTheCountdown) {
    set_player(10, 10, now, 300);
    make_timer();
    run(5);
    EXPECT_TRUE(timer->is_held());
    auto buffs = table<Intensify>();
    for (auto& r : buffs)
        if (r.intensify_type == 2) {
            r.intensify_initial_val = 15;
            r.intensify_lv_val = 0;
            r.intensify_unlock_level = 1;
            break;
        }
    hub().tables.write(buffs);
    hub().events.update_task_list.emit(2);
    EXPECT_EQ(player().explore_point_limit, 15);
    run(300);
    EXPECT_EQ(stock(), 11);
}

TEST_F(ExploreTimerTest, LeavingSavesTheTimeLeftAndResumingCatchesUp) {
    // The main scene's stand-ins are replaced by the real timer and offline dialog.
    engine::Node* scene = game->main_scene();
    for (const char* name : {"ExploreTimer", "OfflineIncomeDialog"})
        if (engine::Node* old = scene->find_child(name)) scene->remove_child(old);
    set_player(3, 10, now, 300);
    auto* live = scene->add<ExploreTimer>(explore_parts(hub()));
    auto* dialog = scene->add<OfflineIncomeDialog>(mining_parts(hub()));
    dialog->set_explore_catch_up([live] { live->catch_up(); });
    dialog->set_explore_time_left([live]() -> std::optional<double> { return live->time_left(); });
    advance(10);
    game->notice(engine::AppNotice::Pause);
    EXPECT_NEAR(player().explore_left_time, 290, 0.05);

    game->fake_clock()->set(game->fake_clock()->now() + 400);
    game->notice(engine::AppNotice::Resume);
    // 400 s away plus the 10 s already run: one point, and 110 s into the next cycle.
    EXPECT_EQ(stock(), 4);
    EXPECT_NEAR(live->time_left(), 190, 1.01);
}

}  // namespace
}  // namespace game
