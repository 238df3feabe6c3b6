/*
 * Plays whole battles through the screen's buttons and the hit, video and setup events, then
 * checks what is shown, what is paid or saved and which battle comes next. A test shapes the
 * tables and deploys a squad before it opens the screen, then starts the fight itself or through
 * win or lose. The state goes from Preparing to Fighting and on to Won or Lost, and a claim or a
 * continue brings it back to Preparing. Tests that open several screens in a loop free each one
 * first, since the helpers find the screen and its parts by name.
 */
#include "FightFixture.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/DamageNumbers.h"
#include "battle/SquadSlot.h"
#include "core/Currency.h"
#include "core/NumberNotation.h"
#include "core/Preferences.h"
#include "core/SaveStore.h"
#include "core/records/Battle.h"
#include "core/records/Enemy.h"
#include "core/records/PlayerRecord.h"
#include "core/records/Role.h"
#include "engine/gfx/AnimatedSprite.h"
#include "engine/platform/FileIO.h"
#include "engine/scene/Timer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"

namespace game::testing {
namespace {

using State = BattleState;

class BattleFlow : public FightFixture {
protected:
    std::string text(const std::string& path) {
        auto* l = find_as<engine::Label>(path);
        return l ? l->text : "<none>";
    }
    void strike_base(double power) { battle_events().hit.emit(engine::NodeRef(&screen()->field().base()), power); }
    // Needs a battle in preparation with a squad deployed, because the start button is disabled
    // without one. It stops at the victory card: nothing is claimed yet.
    void win() {
        start_fight();
        strike_base(1e9);
        advance(0.3);
        ASSERT_EQ(screen()->state(), State::Won);
    }
    // Loses by retreating, which needs no enemy to reach anything and no fighter to die. It stops
    // at the defeat card, where doubling the eggs and continuing are offered.
    void lose() {
        start_fight();
        ASSERT_TRUE(press("RevokeButton"));
        advance(0.3);
        ASSERT_EQ(screen()->state(), State::Lost);
    }
    // Plays the ad service's part by raising its result. In these tests 205 grants what the video
    // was asked for, and 500 reports that the ad failed to load.
    void video(int code) {
        sdk().ad_result.emit(code);
        advance(0.3);
    }
    double balance(int currency) { return currency_balance(player(), currency); }
    int done(int battle) { return table<Battle>()[static_cast<std::size_t>(battle)].is_done; }
};

TEST_F(BattleFlow, AnEmptySquadCannotStartAndIsShownTheHint) {
    BattleScreen* s = open_battle();
    auto* start = find_as<engine::Button>("StartBattleButton");
    EXPECT_TRUE(start->is_disabled());
    EXPECT_TRUE(find("SelectTip")->is_visible_in_tree());
    EXPECT_TRUE(find_as<engine::AnimatedSprite>("SelectTipAnima")->is_playing());
    EXPECT_FALSE(find("SelectSlot1")->is_visible_in_tree());
    // The result of the press is left unchecked on purpose: what counts is that the screen is
    // still preparing a second later.
    press("StartBattleButton");
    advance(1);
    EXPECT_EQ(s->state(), State::Preparing);
}

TEST_F(BattleFlow, SlotsShowTheirEggsByLevelAndDoubling) {
    struct Case {
        int limit, level;
        bool doubled;
        std::string shown, after_first;
    };
    // Level 5 raises a limit of 5 eggs to 7, and doubling works on that raised total: 2 x 7 = 14,
    // not 2 x 5 = 10.
    const Case cases[] = {
        {5, 0, false, "5/5", "4/5"},
        {5, 5, false, "7/7", "6/7"},
        {5, 5, true, "14/14", "13/14"},  // a counter never shows more than its total
    };
    for (const Case& c : cases) {
        edit_roles([&](std::vector<Role>& r) {
            r[0].output_limit = c.limit;
            r[0].output_time = 1;
        });
        deploy({0}, c.level);
        BattleScreen* s = open_battle();
        if (c.doubled) {
            // Doubling is offered on the defeat card, so the battle has to be lost first. The
            // video then leads back to the preparation, where the counter already shows the
            // doubled total.
            lose();
            ASSERT_TRUE(press("DoubleWormButton"));
            video(205);
            ASSERT_TRUE(s->egg_doubling());
        }
        EXPECT_EQ(text("SelectSlot1/SelectNum"), c.shown);
        EXPECT_FALSE(find("SelectTip")->is_visible_in_tree());
        start_fight();
        // start_fight has already run past the opening slides, so one more second covers exactly
        // one period of this unit and one egg leaves the counter.
        advance(1.0);
        EXPECT_EQ(text("SelectSlot1/SelectNum"), c.after_first) << "one hatching a full period after the start";
        EXPECT_EQ(s->field().items().child_count(), 1);
        s->queue_free();
        advance(0.1);
    }
}

TEST_F(BattleFlow, OnlyPresentGroupsArePreviewedAndSentEachOnItsOwnTimer) {
    edit_battles([](std::vector<Battle>& b) {
        // Groups 2 and 4 name an enemy but have a count of 0, and it is the count that makes a
        // group absent.
        b[0].enemy_id = {0, 5, 1, 5};
        b[0].enemy_num = {3, 0, 2, 0};
    });
    const auto enemies = table<Enemy>();
    deploy({0});
    open_battle();
    EXPECT_TRUE(find("EnemyReview1")->is_visible_in_tree());
    EXPECT_FALSE(find("EnemyReview2")->is_visible_in_tree());
    EXPECT_TRUE(find("EnemyReview3")->is_visible_in_tree());
    EXPECT_FALSE(find("EnemyReview4")->is_visible_in_tree());
    EXPECT_EQ(text("EnemyDesc1"), enemies[0].enemy_name + " x3");
    EXPECT_EQ(text("EnemyDesc3"), enemies[1].enemy_name + " x2");
    EXPECT_EQ(text("LeftEnemyNum"), "5/5");
    start_fight();
    auto timer = [&](int k) { return find_as<engine::Timer>("EnemyTimer" + std::to_string(k)); };
    // The previews keep the place of their group, 1 and 3, but the timers are packed: timer 2
    // serves the third group, whose enemy is row 1, and timers 3 and 4 stay idle.
    EXPECT_FALSE(timer(1)->is_stopped());
    EXPECT_FALSE(timer(2)->is_stopped());
    EXPECT_TRUE(timer(3)->is_stopped());
    EXPECT_TRUE(timer(4)->is_stopped());
    EXPECT_DOUBLE_EQ(timer(1)->wait_time(), enemies[0].output_time);
    EXPECT_DOUBLE_EQ(timer(2)->wait_time(), enemies[1].output_time);
}

TEST_F(BattleFlow, ARetreatIsADefeatThatPaysNothingAndLeavesTheBattleOpen) {
    deploy({0});
    open_battle();
    const PlayerRecord before = player();
    start_fight();
    EXPECT_TRUE(game->sound().is_bgm_playing("BattleBgm"));
    EXPECT_FALSE(game->sound().is_bgm_playing("MiningBgm"));
    // Clears what the start of the fight recorded, so the single end_battle and the defeat sound
    // below can only come from the retreat.
    clear_records();
    ASSERT_TRUE(press("RevokeButton"));
    advance(0.3);
    EXPECT_EQ(screen()->state(), State::Lost);
    EXPECT_TRUE(find("FailDialog")->is_visible_in_tree());
    EXPECT_FALSE(find("RewardDialog")->is_visible_in_tree());
    EXPECT_FALSE(find("RevokeButton")->is_visible_in_tree());
    EXPECT_EQ(events_named("end_battle").size(), 1u);
    const auto fx = played_effects();
    EXPECT_NE(std::find(fx.begin(), fx.end(), "BattleFail"), fx.end());
    EXPECT_TRUE(game->sound().is_bgm_playing("MiningBgm"));
    EXPECT_FALSE(game->sound().is_bgm_playing("BattleBgm"));
    EXPECT_EQ(done(0), 0);
    EXPECT_EQ(player().star_dust, before.star_dust);
    ASSERT_TRUE(press("NextBattleButton"));
    advance(0.3);
    EXPECT_EQ(screen()->state(), State::Preparing);
    EXPECT_EQ(screen()->battle_id(), 0) << "the same battle again";
}

TEST_F(BattleFlow, TheBaseFallsAtZeroAndAVictoryStopsAllHatching) {
    edit_roles([](std::vector<Role>& r) { r[0].output_time = 0.5; });
    deploy({0});
    BattleScreen* s = open_battle();
    start_fight();
    // Just over one period of half a second, so at least one egg has hatched and there is a count
    // to compare after the victory.
    advance(0.55);
    const int hatched = s->field().items().child_count();
    ASSERT_GE(hatched, 1);
    auto* bar = find_as<engine::ProgressBar>("BaseFloodBar");
    // Leaves the base one point of health, which must not yet end the fight.
    strike_base(bar->max_value - 1);
    EXPECT_EQ(s->state(), State::Fighting);
    clear_records();
    strike_base(1000);
    EXPECT_EQ(bar->value, 0) << "a larger last hit stops the bar at 0";
    EXPECT_EQ(s->state(), State::Won);
    // A blow on the fallen base must not end the battle a second time.
    strike_base(1000);
    EXPECT_EQ(events_named("end_battle").size(), 1u);
    // Three seconds are six of this unit's periods, so a hatching timer left running would raise
    // the count.
    advance(3);
    EXPECT_EQ(s->field().items().child_count(), hatched) << "no egg hatches after the victory";
    EXPECT_TRUE(find_as<engine::Timer>("SelectSlot1/SelectTimer")->is_stopped());
    EXPECT_TRUE(find_as<engine::Timer>("EnemyTimer1")->is_stopped());
    const auto fx = played_effects();
    EXPECT_NE(std::find(fx.begin(), fx.end(), "BattleWin"), fx.end());
}

// When the nest falls first the card counts the survivors as fled, not as left to beat.
TEST_F(BattleFlow, ANestWinCountsTheSurvivorsAsFled) {
    struct Case {
        int slain;
        std::string counter, reason;
    };
    // Five enemies are sent, 3 + 2. With 2 slain the fight shows 3/5; after the nest falls the
    // counter reads 0/5 and the 3 survivors appear in the reason text. With all 5 slain nobody is
    // left to flee, and the text changes.
    const Case cases[] = {
        {0, "0/5", "敌方巢穴被摧毁，余下5名敌军四散溃逃"},
        {2, "0/5", "敌方巢穴被摧毁，余下3名敌军四散溃逃"},
        {5, "0/5", "敌方巢穴被摧毁，来犯之敌尽数歼灭"},
    };
    edit_battles([](std::vector<Battle>& b) {
        b[0].enemy_id = {0, 1, 0, 0};
        b[0].enemy_num = {3, 2, 0, 0};
    });
    deploy({0});
    for (const Case& c : cases) {
        BattleScreen* s = open_battle();
        start_fight();
        for (int k = 0; k < c.slain; ++k) {
            // A plain node in the enemy group is enough for the count, so no real enemy has to be
            // sent out and killed. It sits under the field's items and is freed with the screen.
            auto* body = s->field().items().add<engine::Node>("Slain" + std::to_string(k));
            body->add_to_group("enemy");
            battle_events().battle_dead.emit(engine::NodeRef(body));
        }
        EXPECT_EQ(text("LeftEnemyNum"), std::to_string(5 - c.slain) + "/5") << "during the fight it counts the living";
        strike_base(1e9);
        advance(0.3);
        ASSERT_EQ(s->state(), State::Won);
        EXPECT_EQ(text("LeftEnemyNum"), c.counter) << c.slain;
        EXPECT_EQ(text("WinReason"), c.reason) << c.slain;
        s->queue_free();
        advance(0.1);
    }
}

// The battle music rises while the fight is close and settles when it ends.
TEST_F(BattleFlow, ANestNearlyDownRaisesTheMusicUntilTheEnd) {
    deploy({0});
    open_battle();
    start_fight();
    advance(0.5);
    EXPECT_DOUBLE_EQ(game->sound().layer_gain("BattleBgmRise"), 0.0);
    auto* bar = find_as<engine::ProgressBar>("BaseFloodBar");
    // Half of the health left is not close enough. The next blow takes another 0.3 and leaves a
    // fifth, which is, so the turning point lies between the two.
    strike_base(bar->max_value * 0.5);
    EXPECT_DOUBLE_EQ(game->sound().layer_gain("BattleBgmRise"), 0.0);
    strike_base(bar->max_value * 0.3);
    EXPECT_DOUBLE_EQ(game->sound().layer_gain("BattleBgmRise"), 1.0);
    strike_base(bar->max_value);
    advance(1.0);
    EXPECT_EQ(screen()->state(), State::Won);
    EXPECT_DOUBLE_EQ(game->sound().layer_gain("BattleBgmRise"), 0.0);
}

// The speed control doubles the fight's pace (hatching included) and only the fight's:
// the end card and the next preparation run at their own pace, the choice is kept.
TEST_F(BattleFlow, TheFightRunsAtDoubleSpeedWhenAsked) {
    edit_roles([](std::vector<Role>& r) {
        // Twenty eggs last longer than the hatchings this test waits for, so the counter falls at
        // the timer's pace and does not run out.
        r[0].output_limit = 20;
        r[0].output_time = 1;
    });
    deploy({0});
    BattleScreen* s = open_battle();
    EXPECT_FALSE(find("SpeedButton")->is_visible_in_tree());
    start_fight();
    ASSERT_TRUE(find("SpeedButton")->is_visible_in_tree());
    EXPECT_EQ(find_as<engine::Button>("SpeedButton")->text, "速度 x1");
    const std::string before = text("SelectSlot1/SelectNum");
    ASSERT_TRUE(press("SpeedButton"));
    EXPECT_EQ(find_as<engine::Button>("SpeedButton")->text, "速度 x2");
    EXPECT_DOUBLE_EQ(s->time_scale, 2.0);
    // Two seconds at a time scale of 2 are four seconds of fight.
    advance(2.0);
    // Four hatchings in two seconds of a one-second unit.
    EXPECT_EQ(std::stoi(before.substr(0, before.find('/'))) - std::stoi(text("SelectSlot1/SelectNum")), 4);
    strike_base(1e9);
    // Checked with no advance after the winning blow: the pace drops back in the same call, before
    // the end card runs at all.
    EXPECT_DOUBLE_EQ(s->time_scale, 1.0);
    EXPECT_FALSE(find("SpeedButton")->is_visible_in_tree());
    ASSERT_TRUE(press("SingleRewardButton"));
    advance(1.0);
    start_fight();
    EXPECT_EQ(find_as<engine::Button>("SpeedButton")->text, "速度 x2");
    EXPECT_DOUBLE_EQ(s->time_scale, 2.0);
}

// Every blow shows what it did where it landed, and the numbers float off and go; a big
// fight keeps only the newest few dozen.
TEST_F(BattleFlow, HitsShowFloatingNumbersThatGo) {
    deploy({0});
    BattleScreen* s = open_battle();
    start_fight();
    engine::Node& numbers = s->field().damage_numbers();
    strike_base(37);
    ASSERT_EQ(numbers.child_count(), 1);
    EXPECT_EQ(text("DamageNumbers/Damage"), "37");
    // Makes 41 blows in all, enough to reach the cap, so older numbers have to go for the count to
    // equal max_shown.
    for (int i = 0; i < 40; ++i) strike_base(1);
    advance(0.1);
    EXPECT_EQ(numbers.child_count(), DamageNumbers::max_shown);
    // Waits out the full life of a number with a small margin, so even the latest one has gone.
    advance(DamageNumbers::seconds + 0.2);
    EXPECT_EQ(numbers.child_count(), 0);
}

// A blow's number reads like every other number on screen, and a notation change while it
// floats writes it again.
TEST_F(BattleFlow, HitNumbersFollowTheNotationSetting) {
    deploy({0});
    open_battle();
    start_fight();
    // Rounding to the nearest would give 2 here; the number shown is rounded up to 3.
    strike_base(2.2);  // a blow with a fraction shows what it took, whole
    EXPECT_EQ(text("DamageNumbers/Damage"), "3");
    strike_base(123456);
    // Child 0 is the number of the first blow and child 1 that of the second. The pointer is kept
    // across the notation change, which proves that the same label is rewritten: 123456 is 123.46k
    // in thousands and 12.35万 in ten-thousands.
    auto* big = dynamic_cast<engine::Label*>(find("DamageNumbers")->child(1));
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->text, "123.46k");
    hub().preferences.set_notation(Notation::chinese);
    EXPECT_EQ(big->text, "12.35万");
}

TEST_F(BattleFlow, AVictoryIsMarkedDoneOnlyWithItsPayoutSoQuittingBeforeTheClaimLosesNothing) {
    deploy({0});
    open_battle();
    win();
    EXPECT_EQ(done(0), 0) << "not yet: nothing is paid before the claim";
    // The player quits before claiming and comes back.
    const double dust = balance(star_dust_id);
    // The restarted game has to find battle 0 still open in the save. Had the victory marked it
    // done at once, the unclaimed reward would be out of reach.
    make_game();
    boot_to_main_scene();
    BattleScreen* s = open_battle();
    EXPECT_EQ(s->battle_id(), 0) << "the battle is fought again";
    EXPECT_EQ(balance(star_dust_id), dust);
    const Battle b = table<Battle>()[0];
    win();
    ASSERT_TRUE(press("SingleRewardButton"));
    advance(0.3);
    EXPECT_EQ(done(0), 1);
    // Only the star dust balance was read beforehand; any other reward currency is expected to
    // start from 0.
    EXPECT_EQ(balance(b.reward_id[0]), (b.reward_id[0] == star_dust_id ? dust : 0) + b.reward_num[0]);
    EXPECT_EQ(s->battle_id(), 1) << "the claim prepares the next battle";
    EXPECT_EQ(s->state(), State::Preparing);
}

TEST_F(BattleFlow, EachClaimPaysOnceAndOnlyForTheWonBattle) {
    edit_battles([](std::vector<Battle>& b) {
        // An id of -1 marks an empty reward slot, so the 99 beside it must not be paid to anyone.
        b[0].reward_id = {star_dust_id, gas_id, -1};
        b[0].reward_num = {40, 3, 99};
    });
    deploy({0});
    open_battle();
    const double dust = balance(star_dust_id), gas = balance(gas_id);

    // A doubled claim asked for, then a plain claim: the late video pays nothing more.
    win();
    ASSERT_TRUE(press("DoubleRewardButton"));
    EXPECT_TRUE(find_as<engine::Button>("DoubleRewardButton")->is_disabled());
    // The tag records which offer asked for the video, since the result event itself carries only
    // a code.
    EXPECT_EQ(hub().ad_reward, BattleScreen::double_reward_tag);
    ASSERT_TRUE(press("SingleRewardButton"));
    // A second press straight after the claim must not pay again. By the time the video result
    // arrives the screen has moved on to battle 1, so paying then would reward a battle nobody
    // fought.
    press("SingleRewardButton");
    video(205);
    EXPECT_EQ(balance(star_dust_id), dust + 40);
    EXPECT_EQ(balance(gas_id), gas + 3);
    EXPECT_EQ(done(1), 0) << "the next, unfought battle is not paid";

    // A doubled claim on the video, once, however many results follow.
    win();
    const Battle second = table<Battle>()[1];
    const double before = balance(second.reward_id[0]);
    ASSERT_TRUE(press("DoubleRewardButton"));
    video(205);
    // The first result has paid twice the reward and prepared battle 2; this repeat must neither
    // add to the balance nor mark battle 2 as done.
    video(205);
    EXPECT_EQ(balance(second.reward_id[0]), before + 2 * second.reward_num[0]);
    EXPECT_EQ(done(1), 1);
    EXPECT_EQ(done(2), 0);
}

TEST_F(BattleFlow, ADoubledClaimSavesItsVideoCountWithTheRewards) {
    deploy({0});
    open_battle();
    win();
    ASSERT_TRUE(press("DoubleRewardButton"));
    video(200);
    // What a stop at each save would leave on disk: the day's video count and the battle's mark.
    auto on_disk = [this](const char* file) {
        std::string text;
        engine::read_file(save_path(file), text);
        return nlohmann::json::parse(text, nullptr, false)["data"];
    };
    std::vector<std::pair<double, double>> states;
    // Takes a snapshot of both files at each save. A pair such as (1, 0) would mean that stopping
    // the game there uses up a video without paying for the battle.
    hub().store().set_on_saved([&] {
        states.push_back({on_disk("player_data.json")[0].value("sum_adv_counts", 0.0), on_disk("battle.json")[0].value("is_done", 0.0)});
    });
    video(205);
    // Removed before states and on_disk go out of scope, because the callback holds references to
    // them.
    hub().store().set_on_saved({});
    ASSERT_FALSE(states.empty());
    for (const auto& [videos, done] : states) EXPECT_EQ(videos, done) << "counted " << videos << ", battle done " << done;
    // Without this, the loop would also pass if no save had ever counted the video.
    EXPECT_EQ(states.back().first, 1);
}

// However many enemy rows the battle has, the loot follows the last of them with no empty
// band, its wells keep a margin from the panel's sides and from each other, and the panel
// ends just under the start button.
TEST_F(BattleFlow, ThePreparationPanelFitsItsEnemyRowsAndLoot) {
    for (int groups : {1, 2, 4}) {
        SCOPED_TRACE(groups);
        edit_battles([groups](std::vector<Battle>& b) {
            // Fills the first groups with 3 enemies each and empties the others, so the last
            // visible row is the one numbered groups.
            for (int g = 0; g < 4; ++g) b[0].enemy_num[static_cast<std::size_t>(g)] = g < groups ? 3 : 0;
        });
        deploy({0});
        open_battle();
        advance(0.5);
        const engine::Rect panel = find_as<engine::Control>("BattleDesc")->global_rect();
        const engine::Rect last_row =
            find_as<engine::Control>("EnemyReview" + std::to_string(groups))->global_rect();
        const engine::Rect loot = find_as<engine::Control>("GiftRow")->global_rect();
        EXPECT_GE(loot.y, last_row.y + last_row.h);
        EXPECT_LE(loot.y, last_row.y + last_row.h + 20);
        // Starting at the panel's left edge leaves the 20-unit side margin in charge of the first
        // well: panel.x + 20 is more than panel.x + 10. From the second well on, the gap of 10 to
        // its neighbour decides.
        double right_of_last = panel.x;
        for (int k = 1; k <= 3; ++k) {
            const engine::Rect well = find_as<engine::Control>("GiftWell" + std::to_string(k))->global_rect();
            EXPECT_GE(well.x, std::max(panel.x + 20, right_of_last + 10)) << k;
            EXPECT_LE(well.x + well.w, panel.x + panel.w - 20) << k;
            right_of_last = well.x + well.w;
            EXPECT_FALSE(text("GiftDesc" + std::to_string(k)).empty()) << k;
        }
        const engine::Rect start = find_as<engine::Control>("StartBattleButton")->global_rect();
        EXPECT_GE(start.y, loot.y + loot.h);
        EXPECT_GE(panel.y + panel.h, start.y + start.h);
        EXPECT_LE(panel.y + panel.h, start.y + start.h + 40);
        screen()->queue_free();
        advance(0.1);
    }
}

TEST_F(BattleFlow, AnEmptyRewardSlotShowsNothing) {
    edit_battles([](std::vector<Battle>& b) {
        b[0].reward_id = {star_dust_id, -1, gas_id};
        // The empty middle slot still has a number, 5, which must stay hidden. The third reward
        // keeps its own place and does not move up into the gap.
        b[0].reward_num = {40, 5, 3};
    });
    deploy({0});
    open_battle();
    EXPECT_EQ(text("GiftDesc1"), "星尘");
    EXPECT_EQ(text("GiftNum1"), "x40");
    EXPECT_EQ(text("GiftDesc2"), "");
    EXPECT_EQ(text("GiftNum2"), "");
    EXPECT_EQ(find_as<engine::TextureRect>("GiftType2")->texture, nullptr);
    EXPECT_FALSE(find("GiftWell2")->is_visible_in_tree());
    EXPECT_EQ(text("RewardNum2"), "");
    EXPECT_EQ(find_as<engine::TextureRect>("RwardIcon2")->texture, nullptr);
    EXPECT_EQ(text("RewardNum3"), "3");
}

TEST_F(BattleFlow, DoubledEggsLastUntilAClaimOrAContinue) {
    deploy({0});
    BattleScreen* s = open_battle();
    const std::string plain = text("SelectSlot1/SelectNum");
    lose();
    ASSERT_TRUE(press("DoubleWormButton"));
    EXPECT_EQ(hub().ad_reward, BattleScreen::double_worm_tag);
    // A failed load grants nothing but has to enable the button again, or the player could not ask
    // for another video.
    video(500);
    EXPECT_FALSE(find_as<engine::Button>("DoubleWormButton")->is_disabled()) << "usable again after a failed load";
    EXPECT_EQ(toasts().back(), "广告加载失败");
    EXPECT_FALSE(s->egg_doubling());
    ASSERT_TRUE(press("DoubleWormButton"));
    video(205);
    EXPECT_TRUE(s->egg_doubling());
    EXPECT_EQ(s->battle_id(), 0);
    EXPECT_NE(text("SelectSlot1/SelectNum"), plain);
    // Doubling holds through the squad setup and another defeat.
    ASSERT_TRUE(press("BattleSettingButton"));
    // The squad setup in this fixture is a bare node that never closes itself, so the test raises
    // the closing event.
    hub().events.close_battle_settings.emit();
    lose();
    EXPECT_TRUE(s->egg_doubling());
    // Continuing from the defeat card ends the doubling, and the counter must return to the plain
    // total read at the start.
    ASSERT_TRUE(press("NextBattleButton"));
    advance(0.3);
    EXPECT_FALSE(s->egg_doubling());
    EXPECT_EQ(text("SelectSlot1/SelectNum"), plain);
}

TEST_F(BattleFlow, MalformedBattlesAreSkippedAsTheStarMapSkipsThem) {
    struct Case {
        std::function<void(Battle&)> spoil;
    };
    const Case cases[] = {
        {[](Battle& b) { b.star_sign_id = "无此星座"; }},
        {[](Battle& b) { b.enemy_id[0] = 99; }},
    };
    const Battle sound = table<Battle>()[0];
    for (const Case& c : cases) {
        edit_battles([&](std::vector<Battle>& b) {
            // Puts the good row back before spoiling it again, so each case has one defect only.
            b[0] = sound;
            c.spoil(b[0]);
        });
        BattleScreen* s = open_battle();
        EXPECT_EQ(s->battle_id(), 1);
        EXPECT_EQ(text("BattleName"), "星图 " + table<Battle>()[1].battle_name);
        s->queue_free();
        advance(0.1);
    }
}

TEST_F(BattleFlow, WinningTheLastBattleLeadsToTheOverTip) {
    edit_battles([](std::vector<Battle>& b) {
        // Leaves only the last battle open. Writing i + 1 < size avoids size - 1, which would wrap
        // round on an empty table.
        for (std::size_t i = 0; i + 1 < b.size(); ++i) b[i].is_done = 1;
    });
    deploy({0});
    BattleScreen* s = open_battle();
    const int last = static_cast<int>(table<Battle>().size()) - 1;
    EXPECT_EQ(s->battle_id(), last);
    win();
    ASSERT_TRUE(press("SingleRewardButton"));
    advance(0.3);
    // An id of -1 means that no battle is left to fight, though the last one stays on show.
    EXPECT_EQ(s->battle_id(), -1);
    EXPECT_TRUE(find("OverTip")->is_visible_in_tree());
    EXPECT_FALSE(find("StartBattleButton")->is_visible_in_tree());
    EXPECT_EQ(text("BattleName"), "星图 " + table<Battle>().back().battle_name) << "the last battle previewed";
}

TEST_F(BattleFlow, LossesEndTheFightOnlyWhenEveryEggHasHatchedAndDied) {
    edit_roles([](std::vector<Role>& r) {
        r[0].output_limit = 2;
        r[0].output_time = 0.5;
    });
    deploy({0});
    BattleScreen* s = open_battle();
    EXPECT_EQ(s->fighters_left(), 2);
    start_fight();
    std::vector<engine::Node*> seen;
    // Strikes down the living fighters every tenth of a second, for twelve seconds at most. The
    // blow is repeated because a fighter still hatching ignores it. Between the first death and
    // the second hatching the field holds no living fighter, and the fight must still go on.
    for (int i = 0; i < 120 && s->state() == State::Fighting; ++i) {
        advance(0.1);
        for (auto& c : s->field().items().children())
            if (auto* a = dynamic_cast<Actor*>(c.get()); a && a->is_fighter() && a->health() > 0)
                battle_events().hit.emit(engine::NodeRef(a), 1e6);
    }
    EXPECT_EQ(s->state(), State::Lost);
    EXPECT_EQ(s->fighters_left(), 0);
    EXPECT_EQ(s->field().items().child_count(), 2) << "the fallen stay on the field until the next preparation";
    // A shot still in flight when the battle ends flies on, until the field is cleared.
    battle_events().spawner_bullet.emit(1, {0, 1}, s->field().global_position() + engine::Vec2{375, 300}, 5);
    advance(0.1);
    EXPECT_EQ(s->field().bullets().child_count(), 1);
    ASSERT_TRUE(press("NextBattleButton"));
    advance(0.1);
    EXPECT_EQ(s->field().items().child_count(), 0);
    EXPECT_EQ(s->field().bullets().child_count(), 0) << "the preparation clears the shots with the actors";
}

TEST_F(BattleFlow, TheSetupOpensOverThePreparationAndItsCloseRebuildsTheSquad) {
    BattleScreen* s = open_battle();
    ASSERT_TRUE(press("BattleSettingButton"));
    EXPECT_EQ(setups_made, 1);
    // The squad changes in the table while the setup is open. The screen learns of it through the
    // closing event, fills slots 1 and 2 and enables the start button.
    deploy({2, 3});
    hub().events.close_battle_settings.emit();
    advance(0.3);
    EXPECT_TRUE(find("SelectSlot2")->is_visible_in_tree());
    EXPECT_FALSE(find_as<engine::Button>("StartBattleButton")->is_disabled());
    EXPECT_EQ(s->state(), State::Preparing);
}

TEST_F(BattleFlow, LeavingByAnyPathLeavesNothingBehind) {
    const auto listeners = [&] {
        BattleEvents& ev = battle_events();
        return ev.hit.listener_count() + ev.battle_dead.listener_count();
    };
    // Taken before any battle screen exists. Later counts are compared with this and not with 0,
    // as other parts of the game may listen to the same events.
    const std::size_t idle = listeners();
    deploy({0, 1});
    open_battle();
    ASSERT_TRUE(press("ReturnSignButton"));
    advance(0.1);
    EXPECT_EQ(star_maps_made, 1);
    EXPECT_EQ(screen(), nullptr);
    EXPECT_EQ(listeners(), idle);

    // A pause and a resume in the middle of a fight: the fight goes on.
    BattleScreen* s = open_battle();
    start_fight();
    game->notice(engine::AppNotice::Pause);
    game->notice(engine::AppNotice::Resume);
    advance(3);
    EXPECT_EQ(s->state(), State::Fighting);
    EXPECT_GT(s->field().items().child_count(), 0);
    // Shows that an open screen does add listeners; otherwise the equal counts before and after
    // would prove nothing.
    EXPECT_GT(listeners(), idle);
    // Removed while fighting: the music and the currency bar come back, the listeners go.
    clear_records();
    // The screen goes while the fight is still on, with no victory or defeat to tidy up after it,
    // so its removal alone has to restore the music and raise after_end_battle once.
    s->queue_free();
    advance(0.1);
    EXPECT_EQ(listeners(), idle);
    EXPECT_TRUE(game->sound().is_bgm_playing("MiningBgm"));
    EXPECT_FALSE(game->sound().is_bgm_playing("BattleBgm"));
    EXPECT_EQ(events_named("after_end_battle").size(), 1u);
}

TEST_F(BattleFlow, ASquadWinsTheFirstBattleOnTheField) {
    deploy({0, 1, 2, 3});
    BattleScreen* s = open_battle();
    start_fight();
    // Allows up to 120 seconds, 240 steps of half a second, for the squad to win by its own
    // strikes, with no help from strike_base.
    for (int i = 0; i < 240 && s->state() == State::Fighting; ++i) advance(0.5);
    EXPECT_EQ(s->state(), State::Won);
    EXPECT_TRUE(find("RewardDialog")->is_visible_in_tree());
    int fallen = 0;
    for (auto& c : s->field().items().children())
        if (auto* a = dynamic_cast<Actor*>(c.get())) {
            // At the end the dead are in the Ended state like the living, so only health still
            // tells them apart.
            EXPECT_EQ(a->state(), ActorState::Ended);
            fallen += a->health() <= 0;
        }
    // The fallen lie beneath the living.
    const auto& items = s->field().items().children();
    // Expects the fallen to come first among the children, the ones drawn earliest and so
    // underneath. With 3 fallen, children 0 to 2 must all be out of health.
    for (std::size_t i = 0; i < static_cast<std::size_t>(fallen); ++i)
        EXPECT_LE(dynamic_cast<Actor*>(items[i].get())->health(), 0);
}

}  // namespace
}  // namespace game::testing
