/*
 * Drives the star map from the main scene: opening it, turning its ring of twelve pages,
 * previewing rewards, going back to the mines and starting a battle. Tests that need special
 * battle records write them before the map opens, then compare its stars, title and buttons with
 * those records. The helpers find nodes by their path under StarMap, so a test that opens a second
 * map first gets rid of the earlier one. Slides and removals take simulated time, which is why
 * most checks follow a call to advance().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "battle/SignPage.h"
#include "battle/StarMap.h"
#include "core/Mining.h"
#include "engine/gfx/AnimatedSprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"
#include "game/HubParts.h"
#include "support/GameFixture.h"

namespace game {
namespace {

class StarMapTest : public testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        boot_to_main_scene();
    }
    // The first `done` battles won, the rest not.
    void win_battles(int done) {
        // The table is edited as a local copy and must be written back to take effect. Rows past
        // the count are set to 0 as well, so a later call can lower the number of won battles:
        // win_battles(2) leaves just rows 0 and 1 won.
        auto battles = table<Battle>();
        for (std::size_t i = 0; i < battles.size(); ++i) battles[i].is_done = static_cast<int>(i) < done ? 1 : 0;
        game->hub().tables.write(battles);
    }
    // The id is used directly as the row's position, so it must be that of an existing row.
    void change_battle(int id, const std::function<void(Battle&)>& fn) {
        auto battles = table<Battle>();
        fn(battles[static_cast<std::size_t>(id)]);
        game->hub().tables.write(battles);
    }
    // Records are cleared before the press, so events and sounds counted later include those of
    // the opening itself. A failed press does not stop the test here, so the result can be null.
    StarMap* open_map() {
        clear_records();
        EXPECT_TRUE(press("EnterBattle"));
        advance(0.3);
        return find_as<StarMap>("StarMap");
    }
    engine::Button* button(int battle) { return find_as<engine::Button>("StarMap/SignGroup/" + std::to_string(battle)); }
    engine::Button* control(const char* name) { return find_as<engine::Button>(std::string("StarMap/") + name); }
    // A missing node counts as not shown, and so does one whose parent is hidden.
    bool shown(const char* name) {
        engine::Node* n = find(std::string("StarMap/") + name);
        return n && n->is_visible_in_tree();
    }
    std::string text(const char* name) { return find_as<engine::Label>(std::string("StarMap/") + name)->text; }
    SignPage* page(int i) { return find_as<StarMap>("StarMap")->widgets().pages[static_cast<std::size_t>(i)]; }
    // "d" disabled, "o" open, "P" pressed, one letter per button of the page.
    std::string page_states(int i) {
        std::string out;
        // Disabled is asked first, so a button that is both disabled and pressed reads 'd'. The
        // string is as long as the page has buttons, which may be fewer than four.
        for (engine::Button* b : page(i)->buttons()) out += b->is_disabled() ? 'd' : b->is_pressed() ? 'P' : 'o';
        return out;
    }
};

TEST_F(StarMapTest, MenuOpensTheMapOnTheCurrentBattle) {
    StarMap* map = open_map();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->parent(), game->main_scene());
    EXPECT_EQ(events_named("open_battle").size(), 1u);
    EXPECT_EQ(text("SignName"), "星图 蜂后座·蜂蜡岗");
    EXPECT_FALSE(shown("ReNewButton"));
    EXPECT_FALSE(shown("OverTip"));
    EXPECT_FALSE(control("InvadeButton")->is_disabled());
    // Invade and return have slid in.
    EXPECT_GT(find_as<engine::Control>("StarMap/Invade")->position.y, 0);
    // The top of the panel must lie above 1234, which leaves 100 pixels of it within the height of
    // 1334.
    EXPECT_LT(find_as<engine::Control>("StarMap/Invade")->global_rect().y + 100, 1334);
    EXPECT_GE(control("ReturnMine")->global_position().x, 0);
}

// Each star is captioned with its battle's own stage name, and no caption is seen on two
// pages: a player tells a page's stars apart from the next page's.
TEST_F(StarMapTest, EveryPageCaptionsItsStarsWithNamesOfTheirOwn) {
    open_map();
    const auto battles = table<Battle>();
    std::map<std::string, int> page_of_caption;
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE("page " + std::to_string(i));
        ASSERT_EQ(page(i)->buttons().size(), 4u);
        for (engine::Button* b : page(i)->buttons()) {
            // A star button is named after its battle's id, which is also the row to compare its
            // caption with.
            const int id = std::stoi(b->name());
            auto* caption = dynamic_cast<engine::Label*>(b->find_child("StageName"));
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(caption->text, battle_stage_name(battles[static_cast<std::size_t>(id)].battle_name));
            // emplace() keeps the first entry when a caption repeats, so the message can name the
            // page that had it first. A repeat within one page fails as well.
            const auto [at, fresh] = page_of_caption.emplace(caption->text, i);
            EXPECT_TRUE(fresh) << caption->text << " is also on page " << at->second;
        }
    }
}

// The walk over the page of the battle shown: won battles disabled, the current one pressed
// and marked, later ones open; pages of won battles all disabled.
TEST_F(StarMapTest, WalkDisablesWonBattlesAndMarksTheCurrentOne) {
    struct Case {
        int done;
        int page;
        const char* states;
        bool marked;
        bool over;
        const char* title;
    };
    // Each page holds four battles, so with 47 won the current one is battle 47, the last star of
    // page 11 (11 x 4 + 3). With 48 won no battle is left: the map stays on page 11, without a
    // mark and with the closing tip.
    for (const Case& c : {Case{0, 0, "Pooo", true, false, "星图 蜂后座·蜂蜡岗"},
                          Case{2, 0, "ddPo", true, false, "星图 蜂后座·蜂房堡"},
                          Case{4, 1, "Pooo", true, false, "星图 螳臂座·草叶哨"},
                          Case{47, 11, "dddP", true, false, "星图 虫皇座·万虫殿"},
                          Case{48, 11, "dddd", false, true, "星图 虫皇座·万虫殿"}}) {
        SCOPED_TRACE(c.done);
        // The map of the previous round has to leave the tree first, or the lookups by name could
        // find it in place of the new one. queue_free() needs some time to pass before the node is
        // gone.
        if (auto* old = find("StarMap")) {
            old->queue_free();
            advance(0.1);
        }
        win_battles(c.done);
        StarMap* map = open_map();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->page_on_show(), c.page);
        EXPECT_EQ(page_states(c.page), c.states);
        EXPECT_EQ(shown("FloatMark"), c.marked);
        EXPECT_EQ(shown("OverTip"), c.over);
        EXPECT_EQ(text("SignName"), c.title);
        // With everything won there is nothing to come back to, and invading shows the end.
        EXPECT_FALSE(shown("ReNewButton"));
        EXPECT_FALSE(control("InvadeButton")->is_disabled());
        // With all 48 won there is no button 48 to measure against, so the mark's place is checked
        // just for the other cases.
        if (c.marked) {
            ASSERT_NE(button(c.done), nullptr);
            const engine::Vec2 mark = find("StarMap/FloatMark")->global_position();
            const engine::Rect star = button(c.done)->global_rect();
            EXPECT_NEAR(mark.x, star.x + 15, 1e-6);
            // y grows downwards, so a smaller y puts the mark above its star.
            EXPECT_LT(mark.y, star.y);
        }
    }
}

TEST_F(StarMapTest, SwitchingGoesRoundTheRingAndShowsEachPagesBattle) {
    win_battles(6);  // page 1 is current: its first two battles are won
    StarMap* map = open_map();
    ASSERT_EQ(map->page_on_show(), 1);
    struct Step {
        const char* control;
        int page;
        const char* states;
        const char* title;
    };
    // The second step goes left from page 0 to page 11 and the third goes right from 11 back to 0,
    // so both ends of the ring are crossed. Page 0 is all won and is titled with battle 3, its
    // last.
    for (const Step& s : {Step{"LeftSwitch", 0, "dddd", "星图 蜂后座·蜂后殿"},
                          Step{"LeftSwitch", 11, "oooo", "星图 虫皇座·虫潮门"},
                          Step{"RightSwitch", 0, "dddd", "星图 蜂后座·蜂后殿"},
                          Step{"RightSwitch", 1, "ddPo", "星图 螳臂座·螳刀关"},
                          Step{"RightSwitch", 2, "oooo", "星图 甲蜕座·蜕壳滩"}}) {
        SCOPED_TRACE(std::string(s.control) + " to " + std::to_string(s.page));
        ASSERT_TRUE(press(std::string("StarMap/") + s.control));
        EXPECT_TRUE(map->is_sliding());
        // The mark is hidden as soon as a slide starts, even one that leads to the current page,
        // and is back only once that page has arrived.
        EXPECT_FALSE(shown("FloatMark"));
        advance(StarMap::slide_seconds + 0.05);
        EXPECT_FALSE(map->is_sliding());
        EXPECT_EQ(map->page_on_show(), s.page);
        EXPECT_EQ(page_states(s.page), s.states);
        EXPECT_EQ(text("SignName"), s.title);
        // With six won, battle 6 is current and lies on page 1. Away from that page invading is
        // disabled and the button that leads back is shown.
        const bool home = s.page == 1;
        EXPECT_EQ(shown("ReNewButton"), !home);
        EXPECT_EQ(control("InvadeButton")->is_disabled(), !home);
        EXPECT_EQ(shown("FloatMark"), home);
        // The page on show sits in the centre slot between its two neighbours.
        EXPECT_EQ(page(s.page)->position.x, 0);
        // Adding 11 steps back by one without going below zero: page 0 has page 11 on its left,
        // and page 11 has page 0 on its right.
        EXPECT_EQ(page((s.page + 11) % 12)->position.x, -750);
        EXPECT_EQ(page((s.page + 1) % 12)->position.x, 750);
    }
}

TEST_F(StarMapTest, SwitchPressesDuringASlideAreIgnored) {
    StarMap* map = open_map();
    ASSERT_TRUE(press("StarMap/RightSwitch"));
    // No time passes between the presses, so this one and the next both fall within the slide
    // started by the first.
    ASSERT_TRUE(press("StarMap/RightSwitch"));
    ASSERT_TRUE(press("StarMap/LeftSwitch"));
    advance(StarMap::slide_seconds + 0.05);
    EXPECT_EQ(map->page_on_show(), 1);
    EXPECT_EQ(page(1)->position.x, 0);
    EXPECT_EQ(page(0)->position.x, -750);
    EXPECT_EQ(page(2)->position.x, 750);
    // Exactly one visible page may rest in the centre, so no second page lies over or under it.
    int on_screen = 0;
    for (int i = 0; i < 12; ++i)
        if (page(i)->visible && page(i)->position.x == 0) ++on_screen;
    EXPECT_EQ(on_screen, 1);
}

TEST_F(StarMapTest, BackToCurrentSlidesInFromTheSideOppositeTheLastSwitch) {
    for (const char* away : {"RightSwitch", "LeftSwitch"}) {
        SCOPED_TRACE(away);
        if (auto* old = find("StarMap")) {
            old->queue_free();
            advance(0.1);
        }
        StarMap* map = open_map();
        // Two steps lead to page 2 or page 10. From there the current page is not a neighbour, so
        // its starting side has to come from the direction of the last switch.
        for (int k = 0; k < 2; ++k) {
            ASSERT_TRUE(press(std::string("StarMap/") + away));
            advance(StarMap::slide_seconds + 0.05);
        }
        ASSERT_TRUE(shown("ReNewButton"));
        const bool went_right = std::string(away) == "RightSwitch";
        const int from = map->page_on_show();
        ASSERT_TRUE(press("StarMap/ReNewButton"));
        // The current page starts on the far side and the page on show leaves the other way.
        advance(StarMap::slide_seconds / 2);
        // Halfway through, both pages are between slots and the sign of x tells their side. After
        // going right, page 0 comes in from negative x and page 2 leaves towards positive x; after
        // going left both signs are reversed.
        EXPECT_EQ(page(0)->position.x < 0, went_right);
        EXPECT_EQ(page(from)->position.x > 0, went_right);
        advance(StarMap::slide_seconds);
        EXPECT_EQ(map->page_on_show(), 0);
        EXPECT_EQ(page(0)->position.x, 0);
        EXPECT_FALSE(shown("ReNewButton"));
        EXPECT_FALSE(control("InvadeButton")->is_disabled());
        EXPECT_TRUE(shown("FloatMark"));
        EXPECT_EQ(page_states(0), "Pooo");
    }
}

TEST_F(StarMapTest, RewardCardPreviewsThePressedBattleAndClosesOnAPressOutside) {
    // An id of -1 marks an unused reward slot: the third one must show neither a number nor an
    // icon.
    change_battle(2, [](Battle& b) {
        b.reward_id = {3, 6, -1};
        b.reward_num = {48, 14, 0};
    });
    open_map();
    ASSERT_TRUE(press("StarMap/SignGroup/2"));
    ASSERT_TRUE(shown("RewardDialog"));
    EXPECT_EQ(text("RewardDialog/CardName"), "星图 蜂后座·蜂房堡");
    EXPECT_EQ(text("SignName"), "星图 蜂后座·蜂房堡");
    EXPECT_EQ(text("RewardDialog/RewardNum1"), "x48");
    EXPECT_EQ(text("RewardDialog/RewardNum2"), "x14");
    EXPECT_EQ(text("RewardDialog/RewardNum3"), "");
    EXPECT_TRUE(shown("RewardDialog/RwardIcon2"));
    // The second reward has id 6 and its picture is frame 5, one below the id.
    EXPECT_EQ(find_as<engine::TextureRect>("StarMap/RewardDialog/RwardIcon2")->texture,
              game->hub().photo_resource.frame("currency_icon", 5));
    EXPECT_FALSE(shown("RewardDialog/RwardIcon3"));
    // Previewing a later battle changes nothing about which battle is invaded.
    EXPECT_FALSE(control("InvadeButton")->is_disabled());
    EXPECT_EQ(find_as<StarMap>("StarMap")->current_battle_id(), 0);
    EXPECT_TRUE(button(2)->is_pressed());
    EXPECT_FALSE(button(0)->is_pressed());

    // Another battle moves the card there.
    const engine::Vec2 before = find_as<engine::Control>("StarMap/RewardDialog")->position;
    ASSERT_TRUE(press("StarMap/SignGroup/3"));
    EXPECT_TRUE(shown("RewardDialog"));
    EXPECT_NE(find_as<engine::Control>("StarMap/RewardDialog")->position.y, before.y);
    EXPECT_EQ(text("RewardDialog/CardName"), "星图 蜂后座·蜂后殿");

    // A press inside keeps it, one outside closes it; not while a popup holds the pointer.
    const engine::Rect card = find_as<engine::Control>("StarMap/RewardDialog")->global_rect();
    press_at(card.x + 10, card.y + 10);
    EXPECT_TRUE(shown("RewardDialog"));
    auto hold = game->hub().is_handle_mouse_action.hold();
    // The same point is pressed before and after the release, so the hold is the only difference
    // between the card staying and closing.
    press_at(375, 180);
    EXPECT_TRUE(shown("RewardDialog"));
    hold.release();
    press_at(375, 180);
    EXPECT_FALSE(shown("RewardDialog"));
}

// The map's pictures (its backgrounds and twelve pages) stay while it shows, are let go a
// while after it closed, and are painted again, the same, when it opens again.
TEST_F(StarMapTest, ItsPicturesGoAWhileAfterItClosesAndComeBackTheSame) {
    const engine::Atlas& backgrounds = game->art().backgrounds;
    open_map();
    // The pixels are copied, because the texture they come from may be let go before the
    // comparison. In this test the name hides the helper shown().
    const std::vector<engine::Color> shown = find_as<engine::TextureRect>("StarMap/Bg")->texture->pixels();
    advance(25);  // two checks with the map open
    const int while_open = backgrounds.painted_count();
    ASSERT_TRUE(press("StarMap/ReturnMine"));
    advance(25);
    // The twelve pages and two backgrounds make the 14 pictures that must be gone; more may go
    // with them.
    EXPECT_LE(backgrounds.painted_count(), while_open - 14);
    open_map();
    ASSERT_TRUE(find_as<engine::TextureRect>("StarMap/Bg")->texture);
    EXPECT_EQ(find_as<engine::TextureRect>("StarMap/Bg")->texture->pixels(), shown);
    EXPECT_EQ(backgrounds.painted_count(), while_open);
}

TEST_F(StarMapTest, ReturnMineGoesBackToTheMines) {
    open_map();
    {
        // The way back works while a popup holds the guard, and the map leaves none held.
        auto hold = game->hub().is_handle_mouse_action.hold();
        ASSERT_TRUE(press("StarMap/ReturnMine"));
    }
    advance(0.1);
    EXPECT_EQ(find("StarMap"), nullptr);
    // The test's own hold ended with the block above, so a guard still set here would be one the
    // map left behind.
    EXPECT_FALSE(game->hub().is_handle_mouse_action);
    EXPECT_EQ(events_named("close_battle").size(), 1u);
    const auto effects = played_effects();
    // open_map() clears the records before its press, so the two sounds are one for opening the
    // map and one for leaving it.
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "EnterScene"), 2);
}

TEST_F(StarMapTest, InvadeOpensTheBattleScreenUnderTheMainScene) {
    // The game's own battle screen takes the star map's place.
    open_map();
    // Clearing again drops the event from opening the map, so the empty lists below show that
    // invading sends neither event.
    clear_records();
    ASSERT_TRUE(press("StarMap/InvadeButton"));
    advance(0.1);
    EXPECT_EQ(find("StarMap"), nullptr);
    ASSERT_NE(find("MainScene/BattleScreen"), nullptr);
    EXPECT_EQ(find("BattleScreen")->parent(), game->main_scene());
    EXPECT_TRUE(events_named("close_battle").empty());
    EXPECT_TRUE(events_named("open_battle").empty());
    find("BattleScreen")->queue_free();
    advance(0.1);

    // Two presses in one frame still make one battle screen.
    int made = 0;
    // This map is built by hand with a factory that counts its calls, so the test can tell how
    // many screens were made.
    game->main_scene()->add_child(std::make_unique<StarMap>(battle_parts(game->hub()), [&made] {
        ++made;
        return std::make_unique<engine::Control>("CountedScreen", engine::Vec2{750, 1334});
    }));
    advance(0.3);
    engine::Button* invade = control("InvadeButton");
    ASSERT_NE(invade, nullptr);
    // Both calls come before time moves on, so the second reaches a map that is still in the tree
    // although it is already on its way out.
    invade->activate();
    invade->activate();
    advance(0.1);
    EXPECT_EQ(made, 1);
    EXPECT_NE(find("MainScene/CountedScreen"), nullptr);
    EXPECT_EQ(find("StarMap"), nullptr);

    // Without a battle screen the map says so and stays.
    game->main_scene()->add_child(std::make_unique<StarMap>(battle_parts(game->hub()), StarMap::Factory{}));
    advance(0.3);
    clear_records();
    ASSERT_TRUE(press("StarMap/InvadeButton"));
    advance(0.1);
    EXPECT_NE(find("StarMap"), nullptr);
    const auto lines = log_lines();
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.find("battle screen is not in this build") != std::string::npos; }),
              lines.end());
}

TEST_F(StarMapTest, MalformedBattleRecordsAreSkipped) {
    win_battles(0);
    change_battle(0, [](Battle& b) { b.star_sign_id = "天秤座"; });
    change_battle(2, [](Battle& b) {
        b.enemy_id[1] = 99;
        b.enemy_num[1] = 3;
    });
    StarMap* map = open_map();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(button(0), nullptr);
    EXPECT_EQ(button(2), nullptr);
    // Battle 0 is skipped, so battle 1 becomes the current one although nothing is won. Page 0
    // keeps only battles 1 and 3, hence two letters in its state.
    EXPECT_EQ(map->current_battle_id(), 1);
    EXPECT_EQ(page_states(0), "Po");
    EXPECT_EQ(text("SignName"), "星图 蜂后座·蜜露泉");
}

}  // namespace
}  // namespace game
