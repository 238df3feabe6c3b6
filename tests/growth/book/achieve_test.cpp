/*
 * Runs the collection book in a booted main scene and checks its planet and ore cards, reward
 * claims, tabs, open and close slide, and finger scrolling. A test edits the saved tables first,
 * then opens the book, whose cards are built from those tables. Input goes in as presses or raw
 * pointer events, and results are read from the scene nodes, the saved records, the star dust
 * balance and the recorded events and sounds. Frames have to be advanced between steps so that
 * slides and drags take effect.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/Mining.h"
#include "core/records/Ore.h"
#include "core/records/Planet.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/TextureRect.h"
#include "growth/Achieve.h"
#include "growth/BookEntry.h"
#include "support/GameFixture.h"

namespace game {
namespace {

// Works on a book added by the fixture itself, so a test can reach it both through the typed
// pointer and through scene paths that start with "Achieve".
class AchieveTest : public testing::GameFixture {
protected:
    // The scene's own "Achieve" node has to be gone before the new one is added, as lookups by
    // path would otherwise have two candidates. queue_free only queues the removal, so one frame
    // is run in between.
    void SetUp() override {
        GameFixture::SetUp();
        boot_to_main_scene();
        engine::Node* scene = game->main_scene();
        if (engine::Node* old = scene->find_child("Achieve")) old->queue_free();
        advance(1.0 / 60);
        book = scene->add<Achieve>(BookParts{game->hub().events, game->hub().ledger, game->hub().art(), game->hub().sound()},
                                   game->hub().tables, game->hub().log());
        // Notes where each star dust flight starts, letting a test check both the number of
        // payouts shown and their place.
        game->hub().events.play_star_dust.connect(book->life(), [this](engine::Vec2 at) { dust_flights.push_back(at); });
    }
    // Reads the whole table, applies the edit to that copy and writes it back. Call it before
    // open(): cards already built would still show the old records.
    void edit_planets(const std::function<void(std::vector<Planet>&)>& edit) {
        auto t = table<Planet>();
        edit(t);
        game->hub().tables.write(t);
    }
    void edit_ores(const std::function<void(std::vector<Ore>&)>& edit) {
        auto t = table<Ore>();
        edit(t);
        game->hub().tables.write(t);
    }
    // The 0.3 s lets the slide-in finish, so that positions and presses are tested against a panel
    // at rest.
    void open() {
        game->hub().events.open_achieve.emit();
        advance(0.3);
    }
    void close_by_backdrop() {
        press_at(10, 700);  // the backdrop beside the main section
        advance(0.3);
    }
    // Ids start at 1 while table rows start at 0, so planet(3) belongs to row 2. The card is
    // looked up anew on each call, which matters after a reopening or a tab press has rebuilt the
    // list.
    BookEntry* planet(int id) { return find_as<BookEntry>("Achieve/PlanetEntry" + std::to_string(id)); }
    BookEntry* ore(int id) { return find_as<BookEntry>("Achieve/OreEntry" + std::to_string(id)); }
    engine::ImagePtr photo(const char* strip, int frame) { return game->hub().photo_resource.frame(strip, frame); }
    double star_dust() { return player().star_dust; }

    Achieve* book = nullptr;
    std::vector<engine::Vec2> dust_flights;
};

// Found means is_unlock 2 or 3, and a reward waits only while a found planet has is_click_reward
// 0. Planet 5 with 3 and 0 shows the button, planet 7 with 3 and 1 shows its name instead.
TEST_F(AchieveTest, PlanetEntriesAreFoundOnlyWhenHeldOrGivenUp) {
    struct Case {
        int id, is_unlock, is_click_reward;
        bool found, reward;
    };
    const Case cases[] = {
        {2, 0, 0, false, false},  // never seen
        {3, 1, 0, false, false},  // offered in an exploration, not taken
        {4, 2, 0, true, true},    // held, reward waiting
        {5, 3, 0, true, true},    // given up in a replacement, still pays
        {6, 2, 1, true, false},   // held, reward claimed
        {7, 3, 1, true, false},
    };
    edit_planets([&](std::vector<Planet>& t) {
        for (const Case& c : cases) {
            t[c.id - 1].is_unlock = c.is_unlock;
            t[c.id - 1].is_click_reward = c.is_click_reward;
        }
    });
    open();
    const auto planets = table<Planet>();
    // Planets not yet found get a card too, so the count matches the full table.
    ASSERT_EQ(find("Achieve/PlanetContainer/Content")->child_count(), static_cast<int>(planets.size()));
    for (const Case& c : cases) {
        SCOPED_TRACE("planet " + std::to_string(c.id));
        const Planet& p = planets[c.id - 1];
        BookEntry* e = planet(c.id);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->is_found(), c.found);
        EXPECT_EQ(e->reward_button()->visible, c.reward);
        auto* name = find_as<engine::Label>("Achieve/PlanetEntry" + std::to_string(c.id) + "/PlanetName");
        // Name and reward button share one place on the card: exactly one of them is visible.
        EXPECT_EQ(name->visible, !c.reward);
        if (c.found) {
            EXPECT_EQ(name->text, p.planet_name);
        } else {
            // The text must differ from the real name, since an unfound card has no reward and its
            // name label is visible.
            EXPECT_NE(name->text, p.planet_name);
        }
        auto* picture = find_as<engine::TextureRect>("Achieve/PlanetEntry" + std::to_string(c.id) + "/PlanetPhoto");
        EXPECT_EQ(picture->texture, photo(c.found ? "planet" : "planet_mask", p.planet_texture));
        // The small icon and the level icon show found or not.
        auto* level = find_as<engine::TextureRect>("Achieve/PlanetEntry" + std::to_string(c.id) + "/PlanetLevel");
        EXPECT_TRUE(level->is_visible_in_tree());
        // Levels count from 1 and frames from 0, so a level 1 planet takes frame 0.
        EXPECT_EQ(level->texture, photo("planet_level", p.planet_lv - 1));
        auto* mini = find_as<engine::TextureRect>("Achieve/PlanetEntry" + std::to_string(c.id) + "/MiniPlanet");
        EXPECT_EQ(mini->texture, photo("little_planet", p.planet_texture));
    }
}

// For ores is_unlock 1 already means found, unlike planets, where 1 is merely an offer. Rows 0, 1
// and 4 edited here are ores 1, 2 and 5 below.
TEST_F(AchieveTest, OreEntriesAreFoundOnceUnlocked) {
    edit_ores([](std::vector<Ore>& t) {
        t[0].is_unlock = 1;
        t[1].is_unlock = 0;
        t[4].is_unlock = 1;
        t[4].is_click_reward = 1;
    });
    open();
    ASSERT_TRUE(press("Achieve/OreTab"));
    const auto ores = table<Ore>();
    struct Case {
        int id;
        bool found, reward;
    };
    for (const Case& c : {Case{1, true, true}, Case{2, false, false}, Case{5, true, false}}) {
        SCOPED_TRACE("ore " + std::to_string(c.id));
        const Ore& o = ores[c.id - 1];
        BookEntry* e = ore(c.id);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->is_found(), c.found);
        EXPECT_EQ(e->reward_button()->visible, c.reward);
        const std::string path = "Achieve/OreEntry" + std::to_string(c.id);
        EXPECT_EQ(find_as<engine::TextureRect>(path + "/OrePhoto")->texture, photo(c.found ? "ore" : "ore_mask", o.ore_texture));
        EXPECT_EQ(find(path + "/OreNameLabel")->visible, !c.reward);
        auto* name = find_as<engine::RichText>(path + "/OreName");
        if (c.found)
            EXPECT_EQ(name->bbcode(), "[center][color=" + Mining::quality_color(o.ore_quality) + "]" + o.ore_name + "[/color][/center]");
        else
            EXPECT_NE(name->plain_text(), o.ore_name);
    }
}

// Uses a planet given up in a replacement, state 3, to show that the claim itself goes through and
// not just the button's display.
TEST_F(AchieveTest, PlanetRewardPaysOnceAndIsSaved) {
    edit_planets([](std::vector<Planet>& t) { t[2].is_unlock = 3; });
    open();
    const double before = star_dust();
    BookEntry* e = planet(3);
    // Kept across the claim and used again after it, so a claim has to update this card in place;
    // rebuilding the list there would leave the pointer dangling.
    engine::Button* reward = e->reward_button();
    const engine::Vec2 anchor = e->anchor_position();
    ASSERT_TRUE(press("Achieve/PlanetEntry3/RewardButton"));

    EXPECT_DOUBLE_EQ(star_dust(), before + 10);
    EXPECT_EQ(table<Planet>()[2].is_click_reward, 1);
    EXPECT_FALSE(reward->visible);
    EXPECT_TRUE(find("Achieve/PlanetEntry3/PlanetName")->visible);
    ASSERT_EQ(dust_flights.size(), 1u);
    EXPECT_EQ(dust_flights[0], anchor);
    EXPECT_EQ(events_named("play_star_dust").size(), 1u);

    // A second action on the same card (a double tap, a stale card) pays nothing.
    reward->activate();
    // activate() runs the button's action directly although the button is hidden, so the refusal
    // has to come from the claimed state and not from visibility.
    EXPECT_DOUBLE_EQ(star_dust(), before + 10);
    EXPECT_EQ(dust_flights.size(), 1u);

    close_by_backdrop();
    open();
    EXPECT_FALSE(planet(3)->reward_button()->visible);
    EXPECT_TRUE(find("Achieve/PlanetEntry3/PlanetName")->visible);
    EXPECT_EQ(table<Planet>()[1].is_click_reward, 0);  // other records untouched
}

TEST_F(AchieveTest, OreRewardPaysOnceAndIsSaved) {
    edit_ores([](std::vector<Ore>& t) { t[2].is_unlock = 1; });
    open();
    ASSERT_TRUE(press("Achieve/OreTab"));
    const double before = star_dust();
    ASSERT_TRUE(press("Achieve/OreEntry3/RewardButton"));
    EXPECT_DOUBLE_EQ(star_dust(), before + 10);
    EXPECT_EQ(table<Ore>()[2].is_click_reward, 1);
    EXPECT_TRUE(find("Achieve/OreEntry3/OreNameLabel")->visible);
    EXPECT_EQ(dust_flights.size(), 1u);

    // Pressing the selected tab again builds new cards, so a hidden button now proves that the
    // claim was saved in the record, not just shown on the old card.
    ASSERT_TRUE(press("Achieve/OreTab"));  // rebuilt from the table
    EXPECT_FALSE(ore(3)->reward_button()->visible);
    EXPECT_FALSE(press("Achieve/OreEntry3/RewardButton"));
    EXPECT_DOUBLE_EQ(star_dust(), before + 10);
}

TEST_F(AchieveTest, OpensAsSlideInPanelAndBackdropCloses) {
    EXPECT_FALSE(book->is_visible_in_tree());
    auto hold = game->hub().is_handle_mouse_action.hold();  // the book opens whatever the guard says
    // Drops sounds recorded during setup, so the exact comparison below sees those of the opening
    // alone.
    clear_records();
    open();
    EXPECT_TRUE(book->is_open());
    EXPECT_EQ(played_effects(), std::vector<std::string>{"EnterScene"});
    EXPECT_TRUE(find("Achieve/BackShadow")->is_visible_in_tree());
    // 240 is the resting place of the main section, reached within the 0.3 s that open() waits.
    EXPECT_DOUBLE_EQ(find("Achieve/AchieveMain")->position.y, 240);
    hold.release();

    press_at(375, 700);  // inside the main section: stays open
    advance(0.3);
    EXPECT_TRUE(book->is_open());

    clear_records();
    close_by_backdrop();
    EXPECT_FALSE(book->is_open());
    EXPECT_FALSE(book->is_visible_in_tree());
    // Closing plays the same effect as opening, once.
    EXPECT_EQ(played_effects(), std::vector<std::string>{"EnterScene"});
}

// The chosen tab is not remembered: a book closed on ores comes back on planets, with buttons,
// containers and tab() all agreeing.
TEST_F(AchieveTest, TabsSwitchListsAndReopeningShowsPlanets) {
    open();
    auto* planet_tab = find_as<engine::Button>("Achieve/PlanetTab");
    auto* ore_tab = find_as<engine::Button>("Achieve/OreTab");
    EXPECT_TRUE(planet_tab->is_pressed());
    EXPECT_TRUE(find("Achieve/PlanetContainer")->visible);
    EXPECT_FALSE(find("Achieve/OreContainer")->visible);

    ASSERT_TRUE(press("Achieve/OreTab"));
    EXPECT_TRUE(ore_tab->is_pressed());
    EXPECT_FALSE(planet_tab->is_pressed());
    EXPECT_EQ(book->tab(), Achieve::Tab::Ores);
    EXPECT_TRUE(find("Achieve/OreContainer")->visible);
    EXPECT_FALSE(find("Achieve/PlanetContainer")->visible);
    EXPECT_NE(ore(1), nullptr);

    close_by_backdrop();
    open();
    EXPECT_EQ(book->tab(), Achieve::Tab::Planets);
    EXPECT_TRUE(planet_tab->is_pressed());
    EXPECT_FALSE(ore_tab->is_pressed());
    EXPECT_TRUE(find("Achieve/PlanetContainer")->visible);
    EXPECT_FALSE(find("Achieve/OreContainer")->visible);

    ASSERT_TRUE(press("Achieve/PlanetTab"));  // pressing the selected tab rebuilds, nothing more
    EXPECT_EQ(find("Achieve/PlanetContainer/Content")->child_count(), static_cast<int>(table<Planet>().size()));
}

// The press starts on a visible reward button, the hardest case for telling a tap from a scroll.
// Planet 5 is set to held so that its button is there.
TEST_F(AchieveTest, ListFollowsAFingerOnACardAndAScrollIsNoClaim) {
    edit_planets([](std::vector<Planet>& t) { t[4].is_unlock = 2; });
    open();
    clear_records();
    engine::ScrollList* list = book->planet_list();
    const engine::Rect button = planet(5)->reward_button()->global_rect();
    const double x = button.x + button.w / 2, y = button.y + button.h / 2;
    const double dust = star_dust();

    game->pointer({engine::PointerEvent::Kind::Move, x, y, true});
    game->pointer({engine::PointerEvent::Kind::Down, x, y, true});
    advance(1.0 / 60);
    EXPECT_EQ(book->dragging(), Achieve::Dragging::Planets);
    EXPECT_EQ(events_named("drag").size(), 1u);
    // Four moves of 40 upwards, a frame after each, add up to 160, and the list has to follow the
    // finger one to one.
    for (int i = 1; i <= 4; ++i) {
        game->pointer({engine::PointerEvent::Kind::Move, x, y - 40 * i, true});
        advance(1.0 / 60);
    }
    EXPECT_NEAR(list->scroll_offset(), 160, 1e-9);
    game->pointer({engine::PointerEvent::Kind::Up, x, y - 160, true});
    advance(1.0 / 60);
    EXPECT_EQ(book->dragging(), Achieve::Dragging::None);
    EXPECT_FALSE(list->is_following());
    EXPECT_EQ(events_named("stop_drag").size(), 1u);
    // The press began on a reward button but turned into a scroll.
    EXPECT_DOUBLE_EQ(star_dust(), dust);
    EXPECT_TRUE(planet(5)->reward_button()->visible);
}

// The drag and stop_drag events are shared between lists and carry a list's name. The book has to
// ignore "buff" both ways: it must not start a drag on it, nor end its own.
TEST_F(AchieveTest, OtherListsDragEventsLeaveTheBookAlone) {
    open();
    game->hub().events.drag.emit("buff");
    EXPECT_EQ(book->dragging(), Achieve::Dragging::None);
    // A finger on a planet card, the buff list's release heard meanwhile, then lifted.
    const engine::Rect card = planet(2)->global_rect();
    const double x = card.x + 20, y = card.y + 20;
    game->pointer({engine::PointerEvent::Kind::Move, x, y, true});
    game->pointer({engine::PointerEvent::Kind::Down, x, y, true});
    advance(1.0 / 60);
    game->hub().events.stop_drag.emit("buff");
    EXPECT_EQ(book->dragging(), Achieve::Dragging::Planets);
    EXPECT_TRUE(book->planet_list()->is_following());
    // Lifting the finger that began the drag does end it, which shows that the foreign release
    // left the book still listening.
    game->pointer({engine::PointerEvent::Kind::Up, x, y, true});
    advance(1.0 / 60);
    EXPECT_EQ(book->dragging(), Achieve::Dragging::None);
    EXPECT_FALSE(book->planet_list()->is_following());
}

}  // namespace
}  // namespace game
