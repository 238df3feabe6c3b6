/*
 * Plays the exploration screen in the booted game and checks what it shows against what it saves.
 * A test usually edits the saved records, opens the screen, queues the random draws, presses a
 * button and steps time. The first queued number is the roll that decides between planet and
 * event, the second the zero-based pick among the candidates. Draws have to be queued before the
 * press, since the result is fixed and saved at that moment, while the widgets show it only once
 * the animation has run. Later steps read the records afresh, because the table and player copies
 * do not follow the save.
 */
#include <cmath>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ExploreFixture.h"
#include "core/Currency.h"
#include "core/RewardBanner.h"
#include "core/records/Adventure.h"
#include "core/records/MineKind.h"
#include "core/records/Planet.h"
#include "core/records/PlayerRecord.h"
#include "engine/ui/RichText.h"
#include "core/MineOutput.h"
#include "core/records/IdList.h"
#include "core/records/LoadMine.h"
#include "explore/ReplacePicker.h"
#include "mining/OfflineIncomeDialog.h"

namespace game {
namespace {

class ExploreScreenTest : public testing::ExploreFixture {
protected:
    // Goes through the fixture's screen pointer, so it needs an open() first and must not be used
    // once that screen has been freed.
    const ExploreWidgets& w() { return screen->widgets(); }
    // Every event done but the ones listed, which are one-time and open unless told otherwise.
    void only_events(std::initializer_list<std::size_t> open) {
        // The listed numbers are zero-based rows. This resets the repeat flag and the unlock
        // factor of those rows, so a test that wants other values has to edit them after this
        // call.
        edit_events([&](std::vector<Adventure>& t) {
            for (auto& e : t) e.is_done = 1;
            for (std::size_t i : open) {
                t[i].is_done = 0;
                t[i].unlock_factor = -1;
                t[i].adventure_repeat = 0;
            }
        });
    }
    // Choices count from 1, while the reward and cost arrays count from 0: answer(2) pays
    // reward_val[1]. The buttons appear only when the story has typed out, so callers advance
    // about 2.1 seconds first.
    void answer(int choice) {
        ASSERT_TRUE(shown("ExploreScreen/Choice" + std::to_string(choice)));
        ASSERT_TRUE(press("ExploreScreen/Choice" + std::to_string(choice)));
    }
};

struct RollCase {
    double planet_buff;  // value of the type-4 buff, 0: none
    int r;
    bool planet;
};

TEST_F(ExploreScreenTest, RollDecidesBetweenPlanetAndEvent) {
    // The cases sit on both sides of the limit: 17 is still a planet and 18 an event, and a buff
    // of 3 moves the last planet roll to 20.
    const RollCase cases[] = {{0, 1, true}, {0, 17, true}, {0, 18, false}, {0, 100, false}, {3, 20, true}, {3, 21, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("buff " + std::to_string(c.planet_buff) + " r " + std::to_string(c.r));
        // The buff is written to the save and stays there for later passes, so the cases without
        // one have to come first in the list.
        if (c.planet_buff > 0) set_buff(10, c.planet_buff);
        // Refilled in each pass, so that 9 afterwards means exactly one point was spent.
        edit_player([](PlayerRecord& p) { p.explore_point = 10; });
        open();
        explore_with(c.r, 0);
        EXPECT_EQ(player().explore_point, 9);
        EXPECT_EQ(screen->drawn_planet().has_value(), c.planet);
        EXPECT_EQ(screen->drawn_event().has_value(), !c.planet);
        EXPECT_EQ(shown("ExploreScreen/PlanetSection"), c.planet);
        EXPECT_EQ(shown("ExploreScreen/EventSection"), !c.planet);
        EXPECT_EQ(in_screen<engine::Label>("Title")->text, c.planet ? "发现新星球！" : "遭遇新事件！");
        EXPECT_FALSE(screen->is_rolling());
        // The frames after closing let the old node leave the tree before the next pass opens a
        // screen of the same name.
        screen->close();
        advance(0.1);
    }
}

TEST_F(ExploreScreenTest, DrawIsSavedBeforeTheAnimationAndShownAfterIt) {
    open();
    clear_records();
    // Queued by hand, because explore_with would run the animation to its end and this test has to
    // look at the save in the middle of it.
    hub().random().queue(5);
    hub().random().queue(0);
    ASSERT_TRUE(press("ExploreScreen/ExploreButton"));
    // Mid-roll, a stop here loses nothing: the point is spent and the find is saved.
    EXPECT_EQ(player().explore_point, 9);
    EXPECT_EQ(player().dis_end_times, 1);
    // is_unlock is 0 or 1 before taking: the draw sets 1 for found, taking sets 2, and giving a
    // planet up sets 3.
    EXPECT_EQ(table<Planet>()[1].is_unlock, 1);
    EXPECT_FALSE(shown("ExploreScreen/ExploreResult"));
    advance(roll_seconds);
    EXPECT_TRUE(contains(played_effects(), "ExplorePlanet"));
    EXPECT_TRUE(shown("ExploreScreen/ExploreResult"));
    EXPECT_EQ(in_screen<engine::Label>("PlanetName")->text, table<Planet>()[1].planet_name);
    // The ores stay unknown until the insight video has been watched, even though the planet is
    // already named.
    EXPECT_EQ(in_screen<engine::RichText>("OreType")->plain_text(), "未知矿物");
}

TEST_F(ExploreScreenTest, NoPointMeansNoRoll) {
    edit_player([](PlayerRecord& p) { p.explore_point = 0; });
    open();
    clear_records();
    // The button still takes the press without a point. The refusal comes from the screen as a
    // toast, and no roll starts.
    ASSERT_TRUE(press("ExploreScreen/ExploreButton"));
    EXPECT_EQ(toasts(), std::vector<std::string>{"探索点不足"});
    EXPECT_FALSE(screen->is_rolling());
    EXPECT_FALSE(contains(played_effects(), "ExplorePlanet"));
    EXPECT_FALSE(contains(played_effects(), "ExploreThing"));
}

TEST_F(ExploreScreenTest, PressesDuringARollAreIgnored) {
    open();
    hub().random().queue(50);
    hub().random().queue(0);
    ASSERT_TRUE(press("ExploreScreen/ExploreButton"));
    ASSERT_TRUE(screen->is_rolling());
    // This second number is a witness: if one of the presses below started another roll, it would
    // be drawn and the queue would be empty.
    hub().random().queue(50);
    press("ExploreScreen/ExploreButton");
    // Calling explore() and activating the widgets goes past the pointer routing, so the screen
    // itself has to refuse while it is rolling.
    screen->explore();
    w().renew->activate();
    w().choices[0]->activate();
    EXPECT_EQ(player().explore_point, 9);
    EXPECT_EQ(hub().random().queued(), 1u);
    advance(roll_seconds);
    EXPECT_FALSE(screen->is_rolling());
    EXPECT_EQ(player().explore_point, 9);
}

TEST_F(ExploreScreenTest, BlockCountersAreSavedAcrossRolls) {
    open();
    explore_with(1, 0);
    EXPECT_EQ(w().animation->animation(), "explore_planet");
    // Pick 0 again, and a planet again, so that the block counter grows without an event in
    // between.
    explore_again(1, 0);
    EXPECT_EQ(player().dis_end_times, 2);
    // The planet animation introduces a planet only when the last one shown was not it.
    EXPECT_EQ(w().animation->animation(), "explore_thing");
    explore_again(1, 0);
    const PlayerRecord p = player();
    // The third roll closes the block: dis_end_times has gone 1, 2 and back to 0, cur_extract_pool
    // stands at 1, and the planet drawn now is of level 2.
    EXPECT_EQ(p.dis_end_times, 0);
    EXPECT_EQ(p.cur_extract_pool, 1);
    ASSERT_TRUE(screen->drawn_planet());
    EXPECT_EQ(screen->drawn_planet()->planet_lv, 2);
}

TEST_F(ExploreScreenTest, TakingNeedsGasAndAddsTheViewOnShow) {
    open();
    explore_with(1, 0);  // planet 2
    // A planet costs 10 gas. With 5 the press must change nothing and leave the result open, so
    // that the same find can still be taken below.
    edit_player([](PlayerRecord& p) { p.gas = 5; });
    clear_records();
    ASSERT_TRUE(press("ExploreScreen/TakePlanet"));
    EXPECT_EQ(toasts(), std::vector<std::string>{"瓦斯不足"});
    EXPECT_EQ(table<Planet>()[1].is_unlock, 1);
    EXPECT_EQ(player().gas, 5);
    EXPECT_TRUE(shown("ExploreScreen/ExploreResult"));
    // The flag stays set while the screen is open and drops when a successful take closes it.
    EXPECT_TRUE(hub().is_handle_mouse_action);

    edit_player([](PlayerRecord& p) { p.gas = 12; });
    clear_records();
    ASSERT_TRUE(press("ExploreScreen/TakePlanet"));
    EXPECT_EQ(toasts(), std::vector<std::string>{"已解锁新星球图鉴！"});
    const Planet taken = table<Planet>()[1];
    EXPECT_EQ(taken.is_unlock, 2);
    // The starting planet holds place 1, so the new one gets place 2 and the count rises to 2. The
    // gas goes from 12 to 2.
    EXPECT_EQ(taken.unlock_order, 2);
    EXPECT_EQ(player().unlock_planet_num, 2);
    EXPECT_EQ(player().gas, 2);
    EXPECT_EQ(events_named("get_planet_index").size(), 1u);
    EXPECT_EQ(events_named("close_explore").size(), 1u);
    EXPECT_FALSE(hub().is_handle_mouse_action);
    advance(0.1);
    EXPECT_EQ(find("MainScene/ExploreScreen"), nullptr);
    // The new view has to go in just before ButtonUI, which must remain the last child.
    auto& kids = game->main_scene()->children();
    EXPECT_EQ(kids.back()->name(), "ButtonUI");
    EXPECT_EQ(kids[kids.size() - 2]->name(), "PlanetView2");
}

TEST_F(ExploreScreenTest, AFindWithoutEnoughGasSaysWhereGasComesFrom) {
    // One below the price of 10 and exactly at it: the hint shows for 9 and not for 10.
    for (double gas : {9.0, 10.0}) {
        SCOPED_TRACE(gas);
        edit_player([gas](PlayerRecord& p) { p.gas = gas, p.explore_point = 5; });
        open();
        explore_with(1, 0);
        ASSERT_TRUE(screen->drawn_planet());
        EXPECT_EQ(shown("ExploreScreen/GasHint"), gas < 10);
        // The text is checked in both passes, since the label keeps it while hidden.
        EXPECT_EQ(in_screen<engine::Label>("GasHint")->text, "矿场升至满级可得瓦斯");
        screen->queue_free();
        advance(0.1);
    }
}

TEST_F(ExploreScreenTest, APlanetsButtonsPriceAndHintAreCentredInsideTheResultWithoutOverlapping) {
    struct Case {
        const char* what;
        int limit;
        double gas;
    };
    // A limit of 1 is already reached by the starting planet and brings up the replace button; a
    // limit of 4 does not. Gas of 3 is below the price and brings up the hint.
    for (const Case& c : {Case{"two buttons", 4, 10}, Case{"two buttons, short of gas", 4, 3},
                          Case{"with replace", 1, 10}, Case{"with replace, short of gas", 1, 3}}) {
        SCOPED_TRACE(c.what);
        edit_player([&c](PlayerRecord& p) { p.gas = c.gas, p.explore_point = 5, p.unlock_planet_limit = c.limit; });
        open();
        explore_with(1, 0);
        ASSERT_TRUE(screen->drawn_planet());
        advance(1);
        const engine::Rect content = find_as<engine::Control>("ExploreScreen/ResultContent")->global_rect();
        std::vector<engine::Rect> shown_parts;
        for (const char* path : {"InsightOre", "TakePlanet", "ReplacePlanet", "TakeCost", "GasHint"})
            if (shown(std::string("ExploreScreen/") + path)) shown_parts.push_back(in_screen<engine::Control>(path)->global_rect());
        // Three parts are there in all cases, replace and hint come on top: 3 for the first case,
        // 5 for the last. Without this count a missing part would pass the overlap checks
        // unnoticed.
        ASSERT_EQ(shown_parts.size(), 3u + (c.limit == 1) + (c.gas < 10));
        // Each starts at the opposite edge of the content, so the first part in the row replaces
        // both.
        double left = content.x + content.w, right = content.x;
        for (std::size_t i = 0; i < shown_parts.size(); ++i) {
            const engine::Rect& a = shown_parts[i];
            EXPECT_GE(a.x, content.x);
            EXPECT_LE(a.x + a.w, content.x + content.w);
            // Only parts level with the first button count towards the row's margins; the ones
            // that start lower are left out.
            if (a.y < shown_parts[0].y + 1) left = std::min(left, a.x), right = std::max(right, a.x + a.w);
            for (std::size_t j = i + 1; j < shown_parts.size(); ++j) {
                const engine::Rect& b = shown_parts[j];
                // Two rectangles overlap only if they cross on both axes. The comparisons are
                // strict, so parts that merely touch are allowed.
                EXPECT_FALSE(a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h) << i << " " << j;
            }
        }
        // The button row's margins match.
        EXPECT_NEAR(left - content.x, content.x + content.w - right, 1.0);
        screen->queue_free();
        advance(0.1);
    }
}

TEST_F(ExploreScreenTest, AtThePlanetLimitOnlyReplacementIsOffered) {
    edit_player([](PlayerRecord& p) { p.unlock_planet_limit = 1; });
    open();
    explore_with(1, 0);
    EXPECT_TRUE(w().take->is_disabled());
    EXPECT_TRUE(shown("ExploreScreen/ReplacePlanet"));
    const double gas_before = player().gas;
    // activate() respects the disabled state, but emitting the signal does not, so the handler has
    // to check the planet limit itself.
    w().take->activate();
    screen->widgets().take->pressed.emit();  // even a stray action takes nothing
    EXPECT_EQ(table<Planet>()[1].is_unlock, 1);
    EXPECT_EQ(player().gas, gas_before);

    screen->close();
    advance(0.1);
    // With room for more planets the same roll offers taking and hides replacement, so both depend
    // on the limit and not on the find.
    edit_player([](PlayerRecord& p) { p.unlock_planet_limit = 3; });
    open();
    explore_with(1, 0);
    EXPECT_FALSE(w().take->is_disabled());
    EXPECT_FALSE(shown("ExploreScreen/ReplacePlanet"));
}

TEST_F(ExploreScreenTest, ReplacementTakesTheGivenUpPlanetsPlace) {
    // With the starting planet this makes three held planets in places 1 to 3, which fills the
    // limit of 3 set below.
    edit_planets([](std::vector<Planet>& t) {
        t[1].is_unlock = 2, t[1].unlock_order = 2;
        t[2].is_unlock = 2, t[2].unlock_order = 3;
    });
    edit_player([](PlayerRecord& p) { p.unlock_planet_num = 3, p.unlock_planet_limit = 3, p.gas = 0; });
    // The main scene builds its planet views at the start. Without this there would be no
    // PlanetView2 whose removal the end of the test could check.
    restart();
    open();
    explore_with(1, 0);  // planet 4, the first unfound
    ASSERT_EQ(screen->drawn_planet()->planet_id, 4);
    ASSERT_TRUE(press("ExploreScreen/ReplacePlanet"));
    auto* picker = in_screen<ReplacePicker>("ReplaceSelect");
    ASSERT_TRUE(picker->is_visible_in_tree());
    EXPECT_EQ(picker->option_count(), 3);
    auto* second = find_as<ReplaceOption>("ReplaceSelect/ReplaceSlot2");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->planet_id(), 2);

    clear_records();
    // With no gas and no choice both refusals apply, and the toast shows which one is tested
    // first.
    ASSERT_TRUE(press("ReplaceSelect/EnsureReplace"));  // nothing chosen comes before the gas
    EXPECT_EQ(toasts(), std::vector<std::string>{"请选择要替换的星球"});
    ASSERT_TRUE(press("ReplaceSelect/ReplaceSlot2"));
    EXPECT_EQ(picker->chosen_planet(), 2);
    clear_records();
    ASSERT_TRUE(press("ReplaceSelect/EnsureReplace"));
    EXPECT_EQ(toasts(), std::vector<std::string>{"瓦斯不足"});
    // The failed payment must not have given the planet up already.
    EXPECT_EQ(table<Planet>()[1].is_unlock, 2);

    edit_player([](PlayerRecord& p) { p.gas = 10; });
    clear_records();
    ASSERT_TRUE(press("ReplaceSelect/EnsureReplace"));
    const auto planets = table<Planet>();
    EXPECT_EQ(planets[3].is_unlock, 2);
    // Planet 2 held place 2, so planet 4 moves into place 2 and planet 2 drops to -1. The number
    // of held planets stays at 3, and only the replacement count goes up.
    EXPECT_EQ(planets[3].unlock_order, 2);
    EXPECT_EQ(planets[1].is_unlock, 3);
    EXPECT_EQ(planets[1].unlock_order, -1);
    EXPECT_EQ(player().replace_planet_num, 1);
    EXPECT_EQ(player().unlock_planet_num, 3);
    EXPECT_EQ(toasts(), std::vector<std::string>{"已解锁新星球图鉴！"});
    EXPECT_EQ(events_named("queue_mineral").size(), 1u);
    EXPECT_EQ(events_named("get_planet_index").size(), 1u);
    // The old view and the screen leave the tree in the next frames, not within the press.
    advance(0.1);
    EXPECT_EQ(find("MainScene/PlanetView2"), nullptr);
    EXPECT_NE(find("MainScene/PlanetView4"), nullptr);
    EXPECT_EQ(find("MainScene/ExploreScreen"), nullptr);
}

TEST_F(ExploreScreenTest, GivingUpAPlanetWithBuiltMinesShowsWhatIsLostAndAsksFirst) {
    edit_planets([](std::vector<Planet>& t) {
        t[1].is_unlock = 2, t[1].unlock_order = 2;
        t[2].is_unlock = 2, t[2].unlock_order = 3;
    });
    auto built = table<LoadMine>();
    // Planet 2 gets mines in slots 0 and 1 at levels 12 and 3, the numbers the warning has to
    // list. The replacement test above has no such rows and goes through without a question.
    built.push_back({2, 0, 12, nlohmann::json::object()});
    built.push_back({2, 1, 3, nlohmann::json::object()});
    hub().tables.write(built);
    edit_player([](PlayerRecord& p) { p.unlock_planet_num = 3, p.unlock_planet_limit = 3, p.gas = 10; });
    restart();
    // Through the menu, as the game makes the screen, so the warning reads the live output.
    ASSERT_TRUE(press("ButtonUI/EnterExplore"));
    advance(0.3);
    screen = find_as<ExploreScreen>("MainScene/ExploreScreen");
    ASSERT_NE(screen, nullptr);
    explore_with(1, 0);
    ASSERT_TRUE(press("ExploreScreen/ReplacePlanet"));
    ASSERT_TRUE(press("ReplaceSelect/ReplaceSlot2"));
    ASSERT_TRUE(press("ReplaceSelect/EnsureReplace"));

    ASSERT_TRUE(shown("ExploreScreen/ReplaceWarning"));
    // The warning takes the picker's place, so only one of the two can be pressed at a time.
    EXPECT_FALSE(shown("ExploreScreen/ReplaceSelect"));
    EXPECT_EQ(table<Planet>()[1].is_unlock, 2);
    const auto kinds = table<MineKind>();
    const auto bound = split_id_list(table<Planet>()[1].bind_mine);
    const std::string mines = in_screen<engine::RichText>("WarningMines")->plain_text();
    // The ids in bind_mine count from 1 and the rows of the kinds table from 0, hence the minus 1.
    EXPECT_EQ(mines, "Lv.12 " + kinds[static_cast<std::size_t>(*bound.at(0) - 1)].mine_name + "    Lv.3 " +
                         kinds[static_cast<std::size_t>(*bound.at(1) - 1)].mine_name);
    const double live = find_as<OfflineIncomeDialog>("MainScene/OfflineIncomeDialog")->live_planet_output(2);
    // An output of zero would let the text below match without proving that the planet's mines are
    // counted.
    EXPECT_GT(live, 0);
    EXPECT_EQ(in_screen<engine::Label>("WarningIncome")->text, "星币产出 -" + hub().number_text(live) + "/s");

    // Cancel goes back to the choice and changes nothing; confirm replaces.
    ASSERT_TRUE(press("ReplaceWarning/CancelReplace"));
    EXPECT_FALSE(shown("ExploreScreen/ReplaceWarning"));
    EXPECT_TRUE(shown("ExploreScreen/ReplaceSelect"));
    EXPECT_EQ(table<Planet>()[1].is_unlock, 2);
    EXPECT_EQ(player().gas, 10);
    // The chosen slot outlives the cancel, so the question comes up again without a new press on
    // the slot.
    ASSERT_TRUE(press("ReplaceSelect/EnsureReplace"));
    ASSERT_TRUE(press("ReplaceWarning/ConfirmReplace"));
    EXPECT_EQ(table<Planet>()[1].is_unlock, 3);
    EXPECT_EQ(table<Planet>()[3].unlock_order, 2);
    // The price is taken at the confirmation: the gas was still 10 after the cancel.
    EXPECT_EQ(player().gas, 0);
}

TEST_F(ExploreScreenTest, PickerHidesOnAPressOutsideIt) {
    // The starting planet alone fills this limit, so the replace button shows and the picker has a
    // single option.
    edit_player([](PlayerRecord& p) { p.unlock_planet_limit = 1; });
    open();
    explore_with(1, 0);
    ASSERT_TRUE(press("ExploreScreen/ReplacePlanet"));
    ASSERT_TRUE(shown("ExploreScreen/ReplaceSelect"));
    EXPECT_EQ(in_screen<ReplacePicker>("ReplaceSelect")->option_count(), 1);
    // The photo lies outside the picker. The press closes just the picker and leaves the result
    // beneath it open.
    ASSERT_TRUE(press("ExploreScreen/PlanetPhoto"));
    EXPECT_FALSE(shown("ExploreScreen/ReplaceSelect"));
    EXPECT_TRUE(shown("ExploreScreen/ExploreResult"));
    // Filled afresh: the old buttons go, the list does not grow.
    ASSERT_TRUE(press("ExploreScreen/ReplacePlanet"));
    advance(0.05);
    EXPECT_EQ(in_screen<ReplacePicker>("ReplaceSelect")->option_count(), 1);
}

TEST_F(ExploreScreenTest, TheRewardBannerCoversNeitherTheResultNorTheCounters) {
    only_events({4});
    open();
    explore_with(50, 0);
    advance(2.1);
    answer(1);
    // A little longer than the slide itself, so the banner has come to rest.
    advance(RewardBanner::slide_seconds + 0.05);
    const engine::Rect banner = find_as<engine::Control>("MainScene/RewardBanner")->global_rect();
    // Checked first, since a banner still on its way could miss the widgets by chance.
    ASSERT_DOUBLE_EQ(banner.x, RewardBanner::shown_x);
    auto overlaps = [](const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    };
    // The list mixes parts of the exploration screen with the counters and the settings button
    // outside it, because the banner lies in the main scene and could cover either.
    for (const char* path : {"ExploreScreen/TitleRibbon", "ExploreScreen/CloseButton", "ExploreScreen/PlanetName",
                             "StarCoin", "Gas", "StarDust", "ExplorePoint", "EnterMusicSettings"}) {
        SCOPED_TRACE(path);
        auto* c = find_as<engine::Control>(path);
        ASSERT_NE(c, nullptr);
        EXPECT_FALSE(overlaps(banner, c->global_rect()));
    }
}

TEST_F(ExploreScreenTest, OneTimeEventIsDoneWithItsPaymentAndUnlocksItsFollower) {
    only_events({4, 5});
    // Event 5 now waits for event 4. With event 4 the only candidate, pick 0 must meet it.
    edit_events([](std::vector<Adventure>& t) { t[5].unlock_factor = 4; });
    open();
    explore_with(50, 0);
    ASSERT_EQ(screen->drawn_event(), std::optional<std::size_t>(4));
    EXPECT_FALSE(shown("ExploreScreen/Choice1"));  // still typing
    EXPECT_LT(in_screen<engine::RichText>("PlanetDesc")->visible_characters,
              in_screen<engine::RichText>("PlanetDesc")->total_characters());
    advance(2.1);
    // Copied before the answer, so the texts and the reward below come from the event as it was
    // drawn.
    const Adventure e = table<Adventure>()[4];
    EXPECT_EQ(w().choices[1]->text, e.adventure_choice[1]);
    const double before = currency_balance(player(), e.reward_type[1]);
    clear_records();
    answer(2);
    // Written with the payment, before the outcome has typed out.
    EXPECT_EQ(table<Adventure>()[4].is_done, 1);
    EXPECT_DOUBLE_EQ(currency_balance(player(), e.reward_type[1]), before + e.reward_val[1]);
    EXPECT_EQ(events_named("send_reward_msg").size(), 1u);
    EXPECT_TRUE(contains(played_effects(), "InputText"));
    const std::string story = in_screen<engine::RichText>("PlanetDesc")->plain_text();
    // The outcome is added below the story after a separator. Index 1 is the ending of the second
    // choice.
    EXPECT_NE(story.find("\n\n......\n" + e.end[1]), std::string::npos);
    EXPECT_FALSE(shown("ExploreScreen/Choice1"));
    advance(2.1);
    EXPECT_TRUE(shown("ExploreScreen/RenewExplore"));

    // The follower is the only event left now.
    explore_again(50, 0);
    EXPECT_EQ(screen->drawn_event(), std::optional<std::size_t>(5));
}

struct UnansweredCase {
    const char* what;
    bool typed_out;      // the choices were on show when it ended
    int ends;            // 0: a stop, 1: a clean close, 2: the result pressed away
    bool shown_again;
};

TEST_F(ExploreScreenTest, AnEventLeftUnansweredIsShownAgainUntilAnsweredOrTurnedAway) {
    const UnansweredCase cases[] = {
        {"a stop while typing", false, 0, true},
        {"a stop with the choices up", true, 0, true},
        {"a clean close", true, 1, true},
        {"turned away on the backdrop", true, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier pass may have answered event 4 and marked it done, so it is opened again each
        // time.
        only_events({4});
        edit_player([](PlayerRecord& p) { p.explore_point = 5; });
        open();
        explore_with(50, 0);
        ASSERT_EQ(screen->drawn_event(), std::optional<std::size_t>(4));
        if (c.typed_out) advance(2.1);
        if (c.ends == 2) {
            // A press on the backdrop turns the event away for good, unlike leaving the game with
            // it on show.
            press_at(375, 1280);
            advance(0.5);
        }
        // For a plain stop this is skipped and the game is simply rebuilt, so the pending event
        // has to be in the save already.
        if (c.ends == 1) game->leave(engine::AppNotice::Close);
        restart();
        // Read after the restart and before the screen opens, so the comparison isolates what
        // showing the event costs.
        const double points = player().explore_point;
        open();
        EXPECT_EQ(player().explore_point, points) << "showing it again spends nothing";
        EXPECT_EQ(shown("ExploreScreen/ExploreResult"), c.shown_again);
        EXPECT_EQ(screen->drawn_event().has_value(), c.shown_again);
        if (!c.shown_again) {
            EXPECT_EQ(w().dock->position.y, explore_layout::dock_shown.y);
            screen->close();
            advance(0.1);
            // A turned-away event has no choices to answer, so the rest of the pass does not
            // apply.
            continue;
        }
        EXPECT_EQ(w().dock->position.y, explore_layout::dock_hidden.y) << "as after a roll";
        EXPECT_EQ(in_screen<engine::Label>("PlanetName")->text, table<Adventure>()[4].adventure_name);
        // The event types out afresh when shown again, even if its choices were up before the
        // stop.
        advance(2.1);
        const Adventure e = table<Adventure>()[4];
        const double before = currency_balance(player(), e.reward_type[0]);
        answer(1);
        EXPECT_DOUBLE_EQ(currency_balance(player(), e.reward_type[0]), before + e.reward_val[0]);
        // Answered: the next visit starts at the explore button.
        restart();
        // The first visit after an answer must not offer the event again, or its reward could be
        // collected twice.
        open();
        EXPECT_FALSE(shown("ExploreScreen/ExploreResult"));
        EXPECT_FALSE(screen->drawn_event());
        screen->close();
        advance(0.1);
    }
}

struct RecentCase {
    const char* what;
    std::optional<std::string> saved;  // the record's recent explorations before the roll
    std::size_t drawn;                 // with two repeatable events open, 4 and 9, and pick 0
};

// The memory of the last explorations lives in the save: what it holds decides the draw,
// and a faulty text neither stops the draw nor hides an event for good.
TEST_F(ExploreScreenTest, TheLastExplorationsAreReadFromTheSave) {
    // The newest entry stands last. With event 4 remembered, 9 is the only candidate left and pick
    // 0 meets it; otherwise pick 0 meets 4. In the fifth case ten entries follow the 4, which puts
    // it out of reach. If the memory rules out both events, it must give way, or the draw would be
    // empty.
    const RecentCase cases[] = {
        {"a save from before the memory", std::nullopt, 4},
        {"the other event met", "9", 4},
        {"event 4 met", "-,4,-", 9},
        {"spaces and a faulty entry", " x, 4 ", 9},
        {"event 4 ten explorations back", "4,-,-,-,-,-,-,-,-,-,-", 4},
        {"both met: one comes back", "4,9", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        only_events({4, 9});
        // Both are repeatable, so meeting one does not mark it done and the memory alone decides.
        edit_events([](std::vector<Adventure>& t) { t[4].adventure_repeat = t[9].adventure_repeat = 1; });
        edit_player([&](PlayerRecord& p) {
            p.explore_point = 5;
            p.recent_explorations = c.saved;
        });
        open();
        explore_with(50, 0);
        EXPECT_EQ(screen->drawn_event(), std::optional<std::size_t>(c.drawn));
        screen->close();
        advance(0.1);
    }
}

TEST_F(ExploreScreenTest, AnEventMetLatelyStaysOutOfTheDrawAfterARestart) {
    only_events({4, 9});
    edit_events([](std::vector<Adventure>& t) { t[4].adventure_repeat = t[9].adventure_repeat = 1; });
    edit_player([](PlayerRecord& p) { p.explore_point = 5; });
    open();
    explore_with(50, 0);
    ASSERT_EQ(screen->drawn_event(), std::optional<std::size_t>(4));
    advance(2.1);
    // Answered before the restart, because an open event would be shown again instead of a new
    // roll.
    answer(1);
    restart();
    open();
    explore_with(50, 0);
    EXPECT_EQ(screen->drawn_event(), std::optional<std::size_t>(9)) << "the same pick no longer meets event 4";
    // Both meetings are saved, the older one first.
    EXPECT_EQ(player().recent_explorations, std::optional<std::string>("4,9"));
}

struct TradeCase {
    const char* what;
    double dust;      // star dust held when the choice is pressed
    bool trades;
};

// A choice that takes something shows what it takes and gives, and either takes and pays
// in one save or, when the player is short, is refused whole with a toast.
TEST_F(ExploreScreenTest, ATradeChoiceShowsItsTermsAndTakesOnlyWhatItPays) {
    // The price is 15: from 20 dust 5 remain, from 15 none, and 14 is refused and stays 14. The
    // fragments go from 1 to 5 or stay at 1.
    const TradeCase cases[] = {
        {"enough dust", 20, true},
        {"exactly enough", 15, true},
        {"short of dust", 14, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        only_events({4});
        // Only the second choice becomes a trade. The first keeps its terms and serves as the
        // comparison below.
        edit_events([](std::vector<Adventure>& t) {
            t[4].reward_type[1] = gene2_id;
            t[4].reward_val[1] = 4;
            t[4].cost_type[1] = star_dust_id;
            t[4].cost_val[1] = 15;
        });
        edit_player([&](PlayerRecord& p) {
            p.explore_point = 5;
            p.star_dust = c.dust;
            p.gene2_frag = 1;
        });
        open();
        explore_with(50, 0);
        advance(2.1);
        const auto* trade = in_screen<engine::Button>("Choice2");
        EXPECT_NE(trade->text.find("-15星尘 +4中级基因碎片"), std::string::npos) << trade->text;
        EXPECT_EQ(in_screen<engine::Button>("Choice1")->text, table<Adventure>()[4].adventure_choice[0]) << "a plain choice shows no terms";
        clear_records();
        answer(2);
        EXPECT_EQ(player().star_dust, c.trades ? c.dust - 15 : c.dust);
        EXPECT_EQ(player().gene2_frag, c.trades ? 5 : 1);
        // A refused trade must not use up the event, although it can be met only once.
        EXPECT_EQ(table<Adventure>()[4].is_done, c.trades ? 1 : 0);
        if (c.trades) {
            EXPECT_TRUE(toasts().empty());
        } else {
            EXPECT_EQ(toasts(), std::vector<std::string>{"星尘不足"});
            EXPECT_TRUE(shown("ExploreScreen/Choice1")) << "the event waits for another choice";
            restart();
            open();
            // open() has set the screen pointer to the new game's screen, so the close below does
            // not touch the old one.
            EXPECT_EQ(screen->drawn_event(), std::optional<std::size_t>(4)) << "and is still waiting after a restart";
        }
        screen->close();
        advance(0.1);
    }
}

TEST_F(ExploreScreenTest, RepeatableEventStaysInTheDraw) {
    only_events({0});
    edit_events([](std::vector<Adventure>& t) { t[0].adventure_repeat = 1; });
    open();
    explore_with(50, 0);
    advance(2.1);
    answer(3);
    // A repeatable event separates story and outcome with a different text from a one-time event.
    EXPECT_NE(in_screen<engine::RichText>("PlanetDesc")->plain_text().find("\n\n... ...\n"), std::string::npos);
    EXPECT_EQ(table<Adventure>()[0].is_done, 0);
    advance(2.1);
    // Event 0 was met a moment ago, but as the only open event it comes up again.
    explore_again(50, 0);
    EXPECT_EQ(screen->drawn_event(), std::optional<std::size_t>(0));
}

TEST_F(ExploreScreenTest, RewardCarriesTheTypeEightFactorToLedgerAndBanner) {
    // A value of 5 means five percent: the factor becomes 1.05 and the reward of 40 becomes 42.
    set_buff(17, 5);
    only_events({0});
    edit_events([](std::vector<Adventure>& t) {
        t[0].reward_type[0] = star_dust_id;
        t[0].reward_val[0] = 40;
    });
    edit_player([](PlayerRecord& p) { p.star_dust = 0; });
    open();
    EXPECT_DOUBLE_EQ(screen->reward_factor(), 1.05);
    explore_with(50, 0);
    advance(2.1);
    answer(1);
    // Dust counts things: the factor's 42 is whole, as a 10 raised to 10.5 would be 10.
    EXPECT_DOUBLE_EQ(player().star_dust, 42);
    advance(0.3);
    EXPECT_EQ(find_as<RewardBanner>("RewardBanner")->amount_text(), "42");
}

// The long run at the highest event reward factor the shipped tables allow: every one-time
// event done, every roll an event, and the player always taking the explore-point choice.
// Points come back whole, and the stock falls by well over half a point per exploration.
TEST_F(ExploreScreenTest, ExploringAtTheHighestRewardFactorNeverPaysForItself) {
    auto buffs = table<Intensify>();
    for (auto& b : buffs)
        if (b.intensify_type == 8) b.intensify_unlock_level = 6;
    hub().tables.write(buffs);
    edit_events([](std::vector<Adventure>& t) {
        for (auto& e : t)
            if (e.adventure_repeat == 0) e.is_done = 1;
    });
    const double start = 200;
    edit_player([&](PlayerRecord& p) {
        p.explore_point = start;  // above the limit, so none regenerates meanwhile
        // Ten held and 26 replaced planets bring the planet rate to zero, so no roll is spent on a
        // planet.
        p.unlock_planet_num = 10, p.replace_planet_num = 26;
    });
    open();
    EXPECT_GT(screen->reward_factor(), 1.4);
    const int runs = 150;
    for (int i = 0; i < runs; ++i) {
        ASSERT_TRUE(press(i == 0 ? "ExploreScreen/ExploreButton" : "ExploreScreen/RenewExplore")) << i;
        // 1.6 seconds for the roll and 2.1 for the typing, so the choices are up when the answer
        // comes.
        advance(roll_seconds + 2.1);
        ASSERT_TRUE(screen->drawn_event()) << i;
        const Adventure e = table<Adventure>()[*screen->drawn_event()];
        // The fallback for events without an explore-point reward. The loop below overrides it
        // with the choice that returns points, the worst case for the stock.
        int choice = e.cost_type[0] == 0 ? 1 : 2;  // a choice that takes nothing
        for (int k = 0; k < 3; ++k)
            if (e.reward_type[static_cast<std::size_t>(k)] == explore_point_id) choice = k + 1;
        answer(choice);
        advance(2.1);
        const double stock = player().explore_point;
        ASSERT_EQ(stock, std::floor(stock)) << "a fraction of a point after exploration " << i;
    }
    // Without any return the stock would end at 200 - 150 = 50. What lies above that came back as
    // rewards, and it has to stay under 75: a final stock of 110 would mean 60 returned.
    const double returned = player().explore_point - (start - runs);
    EXPECT_LT(returned, runs * 0.5);
}

TEST_F(ExploreScreenTest, NoEventLeftShowsAQuietSectionWithoutChoices) {
    only_events({});
    open();
    // No pick is queued, since there are no candidates to choose from.
    explore_with(50);
    EXPECT_FALSE(screen->drawn_event());
    EXPECT_TRUE(shown("ExploreScreen/EventSection"));
    advance(2.5);
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(shown("ExploreScreen/Choice" + std::to_string(k)));
    // Without choices there is nothing to answer, so the button for another exploration has to
    // come up by itself.
    EXPECT_TRUE(shown("ExploreScreen/RenewExplore"));
    EXPECT_EQ(in_screen<engine::Label>("Title")->text, "星海寂静");
    explore_again(50);  // and again: no wait, no crash
    EXPECT_FALSE(screen->is_rolling());
}

TEST_F(ExploreScreenTest, InsightVideoRevealsLevelAndDistinctOres) {
    // Each ore is bound twice, so the text must name 3, 5 and 7 once each, in the order of the
    // list.
    edit_planets([](std::vector<Planet>& t) { t[1].bind_mine = "3,3,5,5,7,7"; });
    open();
    explore_with(1, 0);
    ASSERT_TRUE(press("ExploreScreen/InsightOre"));
    // Disabled at the press already, before the video reports back, so a second press cannot ask
    // for another one.
    EXPECT_TRUE(w().insight->is_disabled());
    EXPECT_EQ(hub().ad_reward, "洞察矿物");
    sdk().ad_result.emit(205);
    const auto mines = table<MineKind>();
    EXPECT_EQ(in_screen<engine::RichText>("OreType")->plain_text(),
              mines[2].mine_name + " " + mines[4].mine_name + " " + mines[6].mine_name + " ");
    EXPECT_TRUE(w().insight->is_disabled());
    EXPECT_FALSE(w().insight->focusable);
    // Levels count from 1 and the frames from 0.
    EXPECT_EQ(w().planet_level->texture, hub().photo_resource.frame("planet_level", table<Planet>()[1].planet_lv - 1));
}

TEST_F(ExploreScreenTest, NothingLeftToFindLeavesNothingToTake) {
    edit_planets([](std::vector<Planet>& t) {
        for (std::size_t i = 1; i < t.size(); ++i) t[i].is_unlock = 3;
    });
    // The replacement count stays below the 26 that, with ten held planets, turn all rolls into
    // events. Roll 1 therefore still looks for a planet and finds no candidate.
    edit_player([](PlayerRecord& p) { p.cur_extract_pool = 6, p.replace_planet_num = 20; });
    open();
    explore_with(1);
    EXPECT_FALSE(screen->drawn_planet());
    EXPECT_EQ(in_screen<engine::Label>("PlanetName")->text, "已探索完全部星球");
    EXPECT_TRUE(w().take->is_disabled());
    EXPECT_TRUE(w().insight->is_disabled());
    EXPECT_FALSE(shown("ExploreScreen/ReplacePlanet"));
}

TEST_F(ExploreScreenTest, EveryPlanetTakenTurnsEveryRollIntoAnEvent) {
    edit_player([](PlayerRecord& p) { p.unlock_planet_num = 10, p.replace_planet_num = 26; });
    open();
    // 1 is the lowest roll and would find a planet at any rate above zero.
    explore_with(1, 0);
    EXPECT_EQ(screen->planet_rate(), 0);
    EXPECT_TRUE(screen->drawn_event());
}

TEST_F(ExploreScreenTest, BackdropPressClosesTheResultAndBringsTheButtonsBack) {
    open();
    explore_with(1, 0);
    ASSERT_TRUE(shown("ExploreScreen/ExploreResult"));
    // Outside the result's content, so the press counts as closing it and not as a button.
    press_at(375, 1280);
    advance(0.5);
    EXPECT_FALSE(shown("ExploreScreen/ExploreResult"));
    nlohmann::json j;
    screen->describe(j);
    EXPECT_TRUE(j["turning"].get<bool>());
    // Checked against the layout constant after the slide, since the explore button is of use only
    // with the dock fully back.
    EXPECT_EQ(w().dock->position.y, explore_layout::dock_shown.y);
    EXPECT_TRUE(shown("ExploreScreen/ExploreButton"));
}

TEST_F(ExploreScreenTest, PointerFlagLivesWithTheScreen) {
    hub().sound().play_bgm("ExploreBgm");  // as the menu does when it opens the screen
    open();
    // Drops the start of the music above, so the records below hold just what the presses and the
    // closing cause.
    clear_records();
    press_at(375, 400);
    EXPECT_TRUE(hub().is_handle_mouse_action);
    ASSERT_TRUE(press("ExploreScreen/ReturnMine"));
    EXPECT_FALSE(hub().is_handle_mouse_action);
    EXPECT_EQ(events_named("close_explore").size(), 1u);
    EXPECT_TRUE(contains(played_effects(), "EnterScene"));
    // Closing has to do both, in either order: start the mine's music and stop the exploration's.
    // Without the stop the two would play together.
    bool mining_bgm = false, explore_stopped = false;
    for (auto& r : audio().records()) {
        if (r.kind == engine::AudioRecord::Kind::start && r.name == "MiningBgm") mining_bgm = true;
        if (r.kind == engine::AudioRecord::Kind::stop && r.name == "ExploreBgm") explore_stopped = true;
    }
    EXPECT_TRUE(mining_bgm);
    EXPECT_TRUE(explore_stopped);
    advance(0.1);
    EXPECT_EQ(find("MainScene/ExploreScreen"), nullptr);
    // With the screen gone, the same press must no longer set the flag.
    press_at(375, 400);
    EXPECT_FALSE(hub().is_handle_mouse_action);
}

TEST_F(ExploreScreenTest, AScreenFreedWithoutClosingLeavesTheGuardOff) {
    open();
    press_at(375, 400);
    ASSERT_TRUE(hub().is_handle_mouse_action);
    // This goes past close(), so the flag has to be cleared when the node itself goes. Otherwise
    // it would stay set with no screen left to reset it.
    find("MainScene/ExploreScreen")->queue_free();
    advance(0.1);
    EXPECT_EQ(find("MainScene/ExploreScreen"), nullptr);
    EXPECT_FALSE(hub().is_handle_mouse_action);
}

TEST_F(ExploreScreenTest, PointLabelShowsStockLimitAndCountdown) {
    edit_player([](PlayerRecord& p) { p.explore_point = 3, p.explore_point_limit = 10; });
    open();
    // 247.6 seconds are cut to 247, which is 4 minutes and 7 seconds; rounding would give 04:08. A
    // negative time means that nothing is counting down and drops the bracket.
    hub().events.add_explore_point.emit(247.6);
    EXPECT_EQ(in_screen<engine::Label>("IntervalLabel")->text, "3/10 [04:07]");
    hub().events.add_explore_point.emit(-1);
    EXPECT_EQ(in_screen<engine::Label>("IntervalLabel")->text, "3/10");
}

TEST_F(ExploreScreenTest, PointsAboveTheCapShowAsASurplus) {
    struct Case { double stock; double time_left; const char* shown; };
    // A stock of 11.6 is 1.6 over the limit of 10 and shows as +1.
    const Case cases[] = {
        {10, -1, "10/10"},
        {12, -1, "10/10 (+2)"},
        {11.6, -1, "10/10 (+1)"},  // a fraction from an old save is not shown
        {9, 30, "9/10 [00:30]"},
    };
    open();
    for (const Case& c : cases) {
        edit_player([&](PlayerRecord& p) { p.explore_point = c.stock, p.explore_point_limit = 10; });
        // Saving the player does not redraw the label by itself in this test; the signal makes the
        // one open screen read the new stock.
        hub().events.add_explore_point.emit(c.time_left);
        EXPECT_EQ(in_screen<engine::Label>("IntervalLabel")->text, c.shown) << c.stock;
    }
}

}  // namespace
}  // namespace game
