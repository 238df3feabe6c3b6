/*
 * Income for time away is tested from the moment the game is left to the moment the player is
 * paid. The usual path is to store an exit time and a rate in the player record, install a fresh
 * dialog that works out the offer from them, and then close it or finish a video to be paid. Other
 * tests send pause and resume notices to a dialog that is already running, with reported mine
 * rates making up the sum saved on leaving. The order matters: saved values and earning limits are
 * set before the dialog is installed, and the clock is moved between the two notices. The last
 * tests call the absence functions directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/NumberFormat.h"
#include "core/VideoReward.h"
#include "core/records/Adv.h"
#include "core/records/Intensify.h"
#include "core/records/LoadMine.h"
#include "core/records/PlayerRecord.h"
#include "engine/scene/Timer.h"
#include "engine/ui/Label.h"
#include "game/HubParts.h"
#include "mining/OfflineAbsence.h"
#include "mining/OfflineIncomeDialog.h"
#include "support/GameFixture.h"

namespace game {
namespace {

class OfflineIncomeTest : public testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        boot_to_main_scene();
        plenty_earned_lately();
    }
    // A player whose last two hours of play brought more than any income here: a video's
    // five times is not cut down to its cap.
    void plenty_earned_lately() { earned_lately(1e12, 1e9); }
    // Both answers are fixed, and the first ignores the length of time it is asked about. Call
    // this before install, so that the offer is worked out with these limits.
    void earned_lately(double coins, double rate) {
        game->hub().state.recent_star_coin_earned = [coins](double) { return coins; };
        game->hub().state.star_coin_rate = [rate] { return rate; };
    }
    // A fresh dialog in the main scene, as the game makes it at start.
    OfflineIncomeDialog* install() {
        engine::Node* scene = game->main_scene();
        // The dialog made at start has to go first; otherwise two would answer the same notices
        // and payments, and lookups by name could find the old one.
        if (engine::Node* old = scene->find_child("OfflineIncomeDialog")) scene->remove_child(old);
        auto* label = dynamic_cast<engine::Label*>(scene->find_path("SOutputLabel"));
        auto* timer = dynamic_cast<engine::Timer*>(scene->find_child("ExploreTimer"));
        dialog = scene->add<OfflineIncomeDialog>(mining_parts(game->hub()));
        // The label and the timer are both optional. Without a label no display is set, and
        // without a timer the dialog gets an empty function.
        if (label) dialog->set_output_display([label](const std::string& text) { label->text = text; });
        explore_timer(timer);
        return dialog;
    }
    // The timer whose time left the dialog saves; null: none.
    void explore_timer(engine::Timer* timer) {
        if (!timer) return dialog->set_explore_time_left({});
        dialog->set_explore_time_left([timer]() -> std::optional<double> { return timer->time_left(); });
    }
    // Puts the player in the state of having left at exit_time while earning rate per second. It
    // also clears any kept offer, so a test that wants one must write it after this call.
    void left(double exit_time, double rate) {
        PlayerRecord p = player();
        p.exit_time = exit_time;
        p.s_output_sum = rate;
        p.offline_income = 0;  // nothing offered from before
        p.offline_minutes = 0;
        game->hub().save_player(p);
    }
    double now() { return game->clock().now(); }
    // Jumps the clock without running frames, so no mine reports and no timer moves, as when the
    // app is suspended.
    void set_now(double t) { game->fake_clock()->set(t); }
    void set_type5_levels(std::initializer_list<std::pair<int, int>> levels) {
        auto table = table_of_buffs();
        for (auto [position, level] : levels) table[static_cast<std::size_t>(position)].intensify_unlock_level = level;
        game->hub().tables.write(table);
    }
    std::vector<Intensify> table_of_buffs() { return table<Intensify>(); }
    // Built slots on planets no view holds, so only this test reports for them.
    void build_slots(std::vector<std::pair<int, int>> slots) {
        auto built = table<LoadMine>();
        // The new records are added to the built slots already saved; none of those are removed.
        for (auto [planet, order] : slots) built.push_back({planet, order, 1, nlohmann::json::object()});
        game->hub().tables.write(built);
    }
    void report(int planet, int order, double rate) { game->hub().events.avg_time_output.emit(planet, order, rate); }
    // The dialog and its backdrop must both be visible, so a dialog whose content is hidden does
    // not count as shown.
    bool shown() { return dialog->is_visible_in_tree() && find("OfflineIncomeDialog/OffBackShadow")->is_visible_in_tree(); }
    std::string text_of(const std::string& path) { return find_as<engine::Label>("OfflineIncomeDialog/" + path)->text; }
    double coins() { return player().star_coin; }

    // Set by install and owned by the scene. It is null before the first install and must not be
    // used after game.reset() until install has run again.
    OfflineIncomeDialog* dialog = nullptr;
};

struct AbsenceCase {
    const char* what;
    double away_seconds;  // negative: the clock went back
    double exit_time;     // 0: use now - away
    double rate;
    int type5_records;    // records 12 and 13 bought at level 1 (V5 = 1 each)
    bool shows;
    double pending;
    const char* away_text;
};

TEST_F(OfflineIncomeTest, ShowsAtCreationOnlyForFiveWholeMinutesAwayUpToTheCap) {
    const AbsenceCase cases[] = {
        {"4:59 away", 299, 0, 2, 0, false, 0, ""},
        {"exactly 5:00", 300, 0, 2, 0, true, 5 * 2 * 60, "离线 5分"},
        {"5:59 counts whole minutes", 359, 0, 2, 0, true, 5 * 2 * 60, "离线 5分"},
        {"exactly at the cap", 3600, 0, 1, 0, true, 60 * 60, "离线 1小时"},
        {"10 h, no buff: 60 min", 36000, 0, 1, 0, true, 60 * 60, "离线 10小时，按上限1小时计算"},
        {"10 h, V5 = 2: 180 min", 36000, 0, 1, 2, true, 180 * 60, "离线 10小时，按上限3小时计算"},
        {"clock set back", -3600, 0, 5, 0, false, 0, ""},
        {"first run", 36000, -1, 5, 0, false, 0, ""},
        {"rate 0", 36000, 0, 0, 0, false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both records are written in every round, level 0 included, so no cap carries over from
        // the case before. The cap is 60 minutes plus 60 for each unit of V5: two records at level
        // 1 give 180.
        set_type5_levels({{12, c.type5_records >= 1 ? 1 : 0}, {13, c.type5_records >= 2 ? 1 : 0}});
        // A negative exit_time in the table stores 0, the value of a player who has never left,
        // and so nothing is offered however long the absence.
        left(c.exit_time < 0 ? 0 : now() - c.away_seconds, c.rate);
        install();
        advance(0.5);
        EXPECT_EQ(shown(), c.shows);
        EXPECT_EQ(dialog->is_claimable(), c.shows);
        // The texts and the amount are checked only where an offer exists.
        if (!c.shows) continue;
        EXPECT_DOUBLE_EQ(dialog->pending_income(), c.pending);
        EXPECT_EQ(text_of("IncomeNum0"), currency_unit_mapping(c.pending));
        // The full five times is expected because SetUp makes the recent earnings far larger than
        // any income in this table.
        EXPECT_EQ(text_of("IncomeNum"), currency_unit_mapping(5 * c.pending));
        EXPECT_EQ(text_of("OffAway"), c.away_text);
    }
}

TEST_F(OfflineIncomeTest, CapFollowsTypeFiveBuffPurchases) {
    install();
    EXPECT_DOUBLE_EQ(dialog->cap_minutes(), 60);
    set_type5_levels({{12, 3}});  // 1 + 2 x 1 = 3 hours
    // Type 4 is another kind of buff, so the cap stays at its old value although the table has
    // already changed. Type 5 makes the dialog read it: 60 + 3 * 60 = 240.
    game->hub().events.update_task_list.emit(4);
    EXPECT_DOUBLE_EQ(dialog->cap_minutes(), 60);
    game->hub().events.update_task_list.emit(5);
    EXPECT_DOUBLE_EQ(dialog->cap_minutes(), 240);
}

TEST_F(OfflineIncomeTest, LiveSumKeepsEveryBuiltSlotAndIgnoresTheRest) {
    // More built records than the old 300-entry table had room for.
    std::vector<std::pair<int, int>> slots;
    // Six slots go to each planet: i = 0 is planet 100, order 0, and the last, i = 319, is planet
    // 153, order 1.
    for (int i = 0; i < 320; ++i) slots.push_back({100 + i / 6, i % 6});
    build_slots(slots);
    install();
    report(100, 0, 1.5);
    report(153, 1, 2.5);      // record 318: beyond 300
    report(100, 0, 2.0);      // the latest report of a slot replaces its rate
    EXPECT_DOUBLE_EQ(dialog->live_output_sum(), 4.5);
    report(100, 7, 100);      // not built
    report(999, 0, 100);      // not built
    // These slots are built, so the rates themselves are refused. One NaN or infinity let into the
    // sum would spoil it for all slots, and a negative rate would lower it.
    report(101, 0, std::numeric_limits<double>::infinity());
    report(101, 1, std::nan(""));
    report(101, 2, -3);
    EXPECT_DOUBLE_EQ(dialog->live_output_sum(), 4.5);
    // Giving up planet 153 removes its 2.5 from the sum and leaves the 2.0 of planet 100.
    game->hub().events.queue_mineral.emit(153);  // given up
    EXPECT_DOUBLE_EQ(dialog->live_output_sum(), 2.0);
}

TEST_F(OfflineIncomeTest, OutputLabelShowsStoredSumUntilTheMinesReport) {
    engine::Node* scene = game->main_scene();
    auto* label = dynamic_cast<engine::Label*>(scene->find_path("SOutputLabel"));
    // The label has to be in the scene before install, which looks it up once and hands it to the
    // dialog.
    if (!label) label = scene->add<engine::Label>("SOutputLabel", "", 24);
    build_slots({{100, 0}});
    // Ten seconds away are too few for an offer, so only the stored rate plays a part here.
    left(now() - 10, 1234);
    install();
    EXPECT_EQ(label->text, "单位产出:" + currency_unit_mapping(1234) + "/s");
    report(100, 0, 3.5);
    EXPECT_EQ(label->text, "单位产出:" + currency_unit_mapping(3.5) + "/s");
}

TEST_F(OfflineIncomeTest, WorksWithoutAnOutputLabel) {
    if (engine::Node* l = game->main_scene()->find_path("SOutputLabel")) l->parent()->remove_child(l);
    build_slots({{100, 0}});
    // Ten minutes away make an offer, which shows that it does not depend on having somewhere to
    // print the output.
    left(now() - 600, 1);
    install();
    report(100, 0, 2);
    EXPECT_TRUE(dialog->is_claimable());
}

TEST_F(OfflineIncomeTest, LeavingSavesRateTimeAndExploreTimer) {
    build_slots({{100, 0}, {100, 1}});
    install();
    report(100, 0, 1.25);
    report(100, 1, 0.75);
    PlayerRecord p = player();
    // 77 is a marker: if leaving wrote a time when no timer offers one, this value would be lost.
    p.explore_left_time = 77;
    game->hub().save_player(p);

    // No explore timer offering its time: the stored value stays.
    explore_timer(nullptr);
    game->notice(engine::AppNotice::Pause);
    EXPECT_DOUBLE_EQ(player().s_output_sum, 2.0);
    EXPECT_DOUBLE_EQ(player().exit_time, now());
    EXPECT_DOUBLE_EQ(player().explore_left_time, 77);

    engine::Node* scene = game->main_scene();
    if (engine::Node* old = scene->find_child("ExploreTimer")) scene->remove_child(old);
    auto* timer = scene->add<engine::Timer>("ExploreTimer", 300.0, engine::Timer::Mode::Repeating);
    // Set after install, because install connects whatever timer the scene had at that moment, and
    // that one has just been removed.
    explore_timer(timer);
    timer->start(120);
    advance(1);
    for (auto notice : {engine::AppNotice::Back, engine::AppNotice::Close}) {
        // The new rate replaces the 0.75 from before, so the saved sum is 1.25 + 1.75 = 3.0.
        report(100, 1, 1.75);
        game->notice(notice);
        EXPECT_DOUBLE_EQ(player().s_output_sum, 3.0);
        EXPECT_NEAR(player().explore_left_time, 119, 1e-6);
        EXPECT_DOUBLE_EQ(player().exit_time, now());
    }

    // exit_game leaves the explore timer's saved value alone.
    advance(10);
    // The timer has run on to about 109 s by now, so a stored 119 shows that this way out writes
    // the exit time but not the timer.
    game->hub().events.exit_game.emit();
    EXPECT_DOUBLE_EQ(player().exit_time, now());
    EXPECT_NEAR(player().explore_left_time, 119, 1e-6);
}

TEST_F(OfflineIncomeTest, PauseAndResumeOfferTheTimeAwayAtTheRateWhenLeaving) {
    build_slots({{100, 0}});
    install();
    report(100, 0, 4);
    game->notice(engine::AppNotice::Pause);
    // The pause has already saved the rate of 4, and the offer is worked out from that saved
    // value.
    report(100, 0, 1000);  // the rate on return does not count
    // Only whole minutes are paid: 7.5 minutes away at 4 a second give 7 * 4 * 60 = 1680.
    set_now(now() + 7 * 60 + 30);
    game->notice(engine::AppNotice::Resume);
    advance(0.5);
    EXPECT_TRUE(shown());
    EXPECT_DOUBLE_EQ(dialog->pending_income(), 7 * 4 * 60);
}

TEST_F(OfflineIncomeTest, ClosePaysOnceAndMovesExitTimeInTheSameSave) {
    left(now() - 600, 3);
    install();
    advance(0.5);
    const double before = coins();
    ASSERT_TRUE(press("OfflineIncomeDialog/OffCloseButton"));
    // Ten minutes at 3 a second make 1800.
    EXPECT_DOUBLE_EQ(coins(), before + 10 * 3 * 60);
    EXPECT_NEAR(player().exit_time, now(), 0.02);  // paid on the press, a frame ago
    // A second press during the slide-out, and a late video reward, pay nothing.
    ASSERT_TRUE(press("OfflineIncomeDialog/OffCloseButton"));
    // 205 is the result that pays for a video, but the offer has already been settled by the close
    // button, so there is nothing left to pay.
    sdk().ad_result.emit(205);
    EXPECT_DOUBLE_EQ(coins(), before + 10 * 3 * 60);
    advance(0.5);
    EXPECT_FALSE(dialog->is_visible_in_tree());
    // A stop right after the payment: the next start does not offer the same absence.
    game.reset();
    make_game();
    boot_to_main_scene();
    install();
    // The exit time moved forward with the payment. Had it kept its old value, the same ten
    // minutes would be offered again here.
    EXPECT_FALSE(dialog->is_claimable());
}

TEST_F(OfflineIncomeTest, APressBesideTheDialogTakesThePlainIncomeAndReachesNothingBelow) {
    // The backdrop, and the currency bar and menu it covers: each press takes the plain
    // income once, and opens nothing under the dialog. A back request (empty path) does
    // the same.
    for (const char* path : {"OfflineIncomeDialog/OffBackShadow", "EnterMusicSettings", "StarCoin", "EnterExplore", ""}) {
        SCOPED_TRACE(path);
        left(now() - 600, 3);
        install();
        advance(0.5);
        const double before = coins();
        // The sound list is compared as a whole below, so it must hold nothing from before the
        // press.
        clear_records();
        if (*path) ASSERT_TRUE(press(path));
        else game->notice(engine::AppNotice::Back);
        EXPECT_DOUBLE_EQ(coins(), before + 10 * 3 * 60);
        EXPECT_FALSE(dialog->is_claimable());
        // One sound and no other: a button under the dialog that also took the press would add its
        // own sound or open its screen.
        EXPECT_EQ(played_effects(), std::vector<std::string>{"EnterScene"});
        advance(0.5);
        EXPECT_FALSE(dialog->is_visible_in_tree());
        EXPECT_FALSE(find("MusicSettings")->is_visible_in_tree());
        EXPECT_FALSE(find("CurrencyDesc")->is_visible_in_tree());
        EXPECT_FALSE(find("ExploreScreen"));
    }
}

TEST_F(OfflineIncomeTest, VideoPaysFiveTimesOnceAndFailuresKeepTheDialog) {
    left(now() - 600, 3);
    install();
    advance(0.5);
    const double before = coins();
    ASSERT_TRUE(press("OfflineIncomeDialog/TripleIncome"));
    EXPECT_EQ(sdk().last_reward_name, "离线收益");
    // The reward name is set both at the ad service and on the hub.
    EXPECT_EQ(game->hub().ad_reward, "离线收益");
    EXPECT_TRUE(find_as<engine::Button>("OfflineIncomeDialog/TripleIncome")->is_disabled());

    // 500 reports a failed load: a message is shown, nothing is paid and the button can be pressed
    // again, so the player can retry or take the plain income.
    sdk().ad_result.emit(500);
    EXPECT_EQ(toasts().back(), "广告加载失败");
    EXPECT_TRUE(shown());
    EXPECT_FALSE(find_as<engine::Button>("OfflineIncomeDialog/TripleIncome")->is_disabled());
    EXPECT_DOUBLE_EQ(coins(), before);

    ASSERT_TRUE(press("OfflineIncomeDialog/TripleIncome"));
    // 200 leads to the ad being shown once, and 205 is the result that pays. The repeated 205 must
    // add nothing to the 5 * 1800 = 9000.
    sdk().ad_result.emit(200);
    EXPECT_EQ(sdk().ad_shows, 1);
    sdk().ad_result.emit(205);
    sdk().ad_result.emit(205);
    EXPECT_DOUBLE_EQ(coins(), before + 5 * 10 * 3 * 60);
    EXPECT_DOUBLE_EQ(player().exit_time, now());  // the 205 arrived between frames
    ASSERT_TRUE(press("OfflineIncomeDialog/OffCloseButton"));
    EXPECT_DOUBLE_EQ(coins(), before + 5 * 10 * 3 * 60);
}

TEST_F(OfflineIncomeTest, AVideoAddsNoMoreThanTheLastTwoHoursOfPlayBroughtNorTwoHoursOfOutput) {
    // Ten minutes away at 3 coins a second: 1800 pending, a video's five times 9000.
    struct Case {
        const char* what;
        // A video adds up to four times the pending 1800, that is 7200, but no more than the
        // recent earnings and no more than 7200 s of the live rate. At a rate of 0.5 that is 3600,
        // so 1800 + 3600 is paid. Earnings of only 10 are raised to video_coin_floor.
        double earned, rate, paid;
        const char* button;
        const char* caption;
    };
    const Case cases[] = {
        {"plenty earned: five times", 1e9, 100, 9000, "5倍领取", "看视频 ×5"},
        {"the last two hours brought 2000", 2000, 100, 1800 + 2000, "广告领取", "看视频额外领取"},
        {"two hours of a slow live output", 1e9, 0.5, 1800 + 3600, "广告领取", "看视频额外领取"},
        {"a new player's floor", 10, 100, 1800 + video_coin_floor, "广告领取", "看视频额外领取"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        earned_lately(c.earned, c.rate);
        left(now() - 600, 3);
        install();
        advance(0.5);
        EXPECT_EQ(text_of("IncomeNum"), currency_unit_mapping(c.paid));
        // The button and caption promise five times only when the full amount is paid; once a
        // limit cuts it, they speak of an extra amount.
        EXPECT_EQ(find_as<engine::Button>("OfflineIncomeDialog/TripleIncome")->text, c.button);
        EXPECT_EQ(text_of("AdChoice/Caption"), c.caption);
        const double before = coins();
        ASSERT_TRUE(press("OfflineIncomeDialog/TripleIncome"));
        sdk().ad_result.emit(200);
        sdk().ad_result.emit(205);
        EXPECT_DOUBLE_EQ(coins(), before + c.paid);
        // Lets the paid dialog slide out before the next case replaces it.
        advance(0.5);
    }
}

TEST_F(OfflineIncomeTest, AnUnclaimedAmountIsKeptAndTheNextAbsenceIsAddedToIt) {
    left(now() - 600, 3);
    install();
    advance(0.5);
    ASSERT_DOUBLE_EQ(dialog->pending_income(), 1800);
    // The live sum is 0 here (nothing reported), so the leave stores rate 0.
    build_slots({{100, 0}});
    report(100, 0, 2);
    game->notice(engine::AppNotice::Pause);
    // Four minutes are under the five-minute minimum, so the offer stays at 1800. They are not
    // carried over either: the next absence counts from its own pause.
    set_now(now() + 4 * 60);
    game->notice(engine::AppNotice::Resume);
    advance(0.5);
    EXPECT_TRUE(shown());
    EXPECT_DOUBLE_EQ(dialog->pending_income(), 1800);

    game->notice(engine::AppNotice::Pause);
    set_now(now() + 6 * 60);
    game->notice(engine::AppNotice::Resume);
    advance(0.5);
    EXPECT_TRUE(shown());
    // The earlier amount was offered and not taken: it is still owed.
    EXPECT_DOUBLE_EQ(dialog->pending_income(), 1800 + 6 * 2 * 60);
    const double before = coins();
    ASSERT_TRUE(press("OfflineIncomeDialog/OffCloseButton"));
    EXPECT_DOUBLE_EQ(coins(), before + 1800 + 6 * 2 * 60);
}

TEST_F(OfflineIncomeTest, ADamagedNegativeUnclaimedAmountTakesNothingFromTheNextAbsence) {
    left(now() - 600, 3);
    // Comes after left, which sets these fields to 0, and before install, which reads them.
    change_player([](PlayerRecord& p) {
        p.offline_income = -5000;
        p.offline_minutes = -7;
    });
    install();
    advance(0.5);
    // The negative values count as nothing kept: the offer is the full 1800, and the text says 10
    // minutes, not 10 - 7 = 3.
    EXPECT_DOUBLE_EQ(dialog->pending_income(), 10 * 3 * 60);
    EXPECT_EQ(text_of("OffAway"), "离线 10分");
}

TEST_F(OfflineIncomeTest, ResumeResetsAdCountsOnlyAfterMidnightUtc) {
    install();
    // Marks every offer as used and sets the login to the current day, so a later reset can come
    // only from a change of date.
    auto mark_used = [&] {
        auto offers = table<Adv>();
        for (auto& o : offers) o.use_counts = 2;
        game->hub().tables.write(offers);
        PlayerRecord p = player();
        p.sum_adv_counts = 4;
        p.login_time = now();
        game->hub().save_player(p);
    };
    mark_used();
    // The pause is needed, because a resume without one before it does no work.
    game->notice(engine::AppNotice::Pause);
    set_now(start_time + 23 * 3600);  // still 2027-01-01 UTC
    game->notice(engine::AppNotice::Resume);
    EXPECT_EQ(player().sum_adv_counts, 4);
    EXPECT_EQ(table<Adv>()[0].use_counts, 2);

    game->notice(engine::AppNotice::Pause);
    // What counts is the date, not the time since login: 23 hours later is still the same day, and
    // five seconds past the next midnight is a new one.
    set_now(start_time + 24 * 3600 + 5);  // just after midnight
    game->notice(engine::AppNotice::Resume);
    EXPECT_EQ(player().sum_adv_counts, 0);
    EXPECT_DOUBLE_EQ(player().login_time, now());
    const auto offers = table<Adv>();
    for (std::size_t i = 0; i < offers.size(); ++i)
        EXPECT_EQ(offers[i].use_counts, i < daily_adv_records ? 0 : 2) << "record " << i + 1 << ": exchange purchases last";
}

TEST_F(OfflineIncomeTest, ResumeRunsTheExploreCatchUpAfterTheReset) {
    install();
    PlayerRecord p = player();
    p.sum_adv_counts = 3;
    // A login two days back makes the reset due on the next resume.
    p.login_time = now() - 2 * 86400;
    game->hub().save_player(p);
    // The start value tells three outcomes apart: -1 if the catch-up never ran, 3 if it ran before
    // the reset and 0 if it ran after it.
    int seen_counts = -1;
    dialog->set_explore_catch_up([&] { seen_counts = player().sum_adv_counts; });
    game->notice(engine::AppNotice::Pause);
    game->notice(engine::AppNotice::Resume);
    EXPECT_EQ(seen_counts, 0);
}

TEST_F(OfflineIncomeTest, ARepeatedResumePaysNoTimeAwayTwice) {
    install();
    int catch_ups = 0;
    dialog->set_explore_catch_up([&] { ++catch_ups; });
    game->notice(engine::AppNotice::Pause);
    game->notice(engine::AppNotice::Resume);
    // No pause lies between this resume and the last, so it has no time away to settle and must
    // not run the catch-up again.
    game->notice(engine::AppNotice::Resume);
    EXPECT_EQ(catch_ups, 1);
}

TEST_F(OfflineIncomeTest, TimePlayedBeforeAStopWithoutANoticeIsNotPaidAsTimeAway) {
    build_slots({{100, 0}});
    install();
    report(100, 0, 2);
    advance(10 * 60);  // ten minutes of play, then the process is killed
    const double stamped = last_seen_time(player());
    // While the game runs, the time is stamped every so often, so at most one interval is missing
    // after a sudden stop; the extra second is slack for the frames. The output rate is saved
    // along with it, without any notice.
    EXPECT_GE(stamped, now() - OfflineIncomeDialog::alive_stamp_seconds - 1);
    EXPECT_FALSE(has_left(player())) << "a stamp is no leave: the guide greets a player who never left";
    EXPECT_DOUBLE_EQ(player().s_output_sum, 2);
}

TEST(OfflineAbsence, PaidMinutes) {
    const double t = 2'000'000'000;
    // The arguments are the present time, the exit time, the rate and the cap in minutes. An empty
    // result means there is nothing to pay: too short, an exit time ahead of the clock, never
    // left, no positive rate or a time that is not a number.
    EXPECT_FALSE(offline_paid_minutes(t, t - 299.9, 1, 60));
    EXPECT_EQ(*offline_paid_minutes(t, t - 300, 1, 60), 5);
    // About 16.7 million minutes away are cut to the cap of 240.
    EXPECT_EQ(*offline_paid_minutes(t, t - 1e9, 1, 240), 240);
    EXPECT_FALSE(offline_paid_minutes(t, t + 400, 1, 60));
    EXPECT_FALSE(offline_paid_minutes(t, 0, 1, 60));
    EXPECT_FALSE(offline_paid_minutes(t, t - 600, -1, 60));
    EXPECT_FALSE(offline_paid_minutes(t, std::nan(""), 1, 60));
}

TEST(OfflineAbsence, AwayTextSaysTheRealTimeAndWhenTheCapCutIt) {
    // Both arguments are minutes: 312 is 5 hours 12, and the cap is named because it is lower. At
    // exactly 240 of 240 nothing is cut, so the note is left out.
    EXPECT_EQ(offline_away_text(5 * 60 + 12, 240), "离线 5小时12分，按上限4小时计算");
    EXPECT_EQ(offline_away_text(240, 240), "离线 4小时");
    EXPECT_EQ(offline_away_text(47, 240), "离线 47分");
    // From one day on, only days and hours are given: 4445 minutes are 3 days, 2 hours and 5
    // minutes, and the 5 is dropped.
    EXPECT_EQ(offline_away_text(3 * 1440 + 125, 90), "离线 3天2小时，按上限1小时30分计算");
}

}  // namespace
}  // namespace game
