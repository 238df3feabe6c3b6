/*
 * Menu buttons are pressed on a booted menu, and the results are read from the scene tree, the
 * raised events, the sounds and the log. Screens opened on demand come from factories handed to
 * the menu, so a test can supply plain controls or none at all. The last test skips the buttons
 * and raises the battle events itself, to watch the menu leave the screen and return.
 */
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/ui/Control.h"

namespace game {
namespace {

class MenuActionsTest : public testing::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        boot_menu({});
    }
    // Factories that make plain named screens, so the menu's part can be seen alone.
    void give_factories() {
        ScreenFactories f;
        f.explore = [] { return std::make_unique<engine::Control>("ExploreScreen", engine::Vec2{750, 1334}); };
        f.star_map = [] { return std::make_unique<engine::Control>("StarMap", engine::Vec2{750, 1334}); };
        f.gift = [] { return std::make_unique<engine::Control>("GiftScreen", engine::Vec2{750, 1334}); };
        menu()->set_factories(f);
    }
    // Kind and name must match in the same record, so a stop of a track is not taken for its
    // start.
    bool started_bgm(const std::string& name, engine::AudioRecord::Kind kind) {
        for (auto& r : audio().records())
            if (r.kind == kind && r.name == name) return true;
        return false;
    }
    int count(const std::vector<std::string>& v, const std::string& s) {
        return static_cast<int>(std::count(v.begin(), v.end(), s));
    }
};

TEST_F(MenuActionsTest, OnDemandScreensAreMadeUnderTheMainScene) {
    give_factories();
    struct Case {
        const char* button;
        const char* screen;
        const char* event;
    };
    for (const Case& c : {Case{"EnterExplore", "ExploreScreen", "open_explore"},
                          Case{"EnterBattle", "StarMap", "open_battle"},
                          Case{"EnterGift", "GiftScreen", "open_gift"}}) {
        SCOPED_TRACE(c.button);
        // Each case expects exactly one event and one sound, so what earlier presses recorded has
        // to go first.
        clear_records();
        ASSERT_TRUE(press(c.button));
        engine::Node* screen = find(std::string("MainScene/") + c.screen);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->parent(), game->main_scene());
        EXPECT_EQ(events_named(c.event).size(), 1u);
        EXPECT_EQ(count(played_effects(), "EnterScene"), 1);
        // Closing again brings the menu back for the next case.
        screen->queue_free();
        game->hub().events.close_explore.emit();
        // Long enough for the whole menu to slide back, which takes at most 0.34 s; until then the
        // next button may not be in its place.
        advance(0.4);
    }
}

TEST_F(MenuActionsTest, ExplorationSwapsTheMusic) {
    give_factories();
    audio().clear_records();
    ASSERT_TRUE(press("EnterExplore"));
    EXPECT_TRUE(started_bgm("ExploreBgm", engine::AudioRecord::Kind::start));
    EXPECT_TRUE(started_bgm("MiningBgm", engine::AudioRecord::Kind::stop));
}

TEST_F(MenuActionsTest, GuardedActionsWaitWhilePopupIsOpenButBookAndShopAct) {
    give_factories();
    // Kept in a local until the test ends, so that the flag stays held, as with an open popup,
    // through every press below.
    auto hold = game->hub().is_handle_mouse_action.hold();
    // A true result from press says only that the button was there to be pressed. Whether it acted
    // is seen in the screens and events below.
    for (const char* b : {"EnterExplore", "EnterBattle", "EnterGift"}) ASSERT_TRUE(press(b)) << b;
    EXPECT_EQ(find("ExploreScreen"), nullptr);
    EXPECT_EQ(find("StarMap"), nullptr);
    EXPECT_EQ(find("GiftScreen"), nullptr);
    EXPECT_TRUE(events_named("open_explore").empty());
    EXPECT_TRUE(events_named("open_battle").empty());
    EXPECT_TRUE(events_named("open_gift").empty());
    EXPECT_EQ(count(played_effects(), "EnterScene"), 0);

    // The book plays "EnterScene" as it opens too, which only restarts the effect.
    ASSERT_TRUE(press("EnterAchieve"));
    EXPECT_EQ(events_named("open_achieve").size(), 1u);
    const auto after_book = count(played_effects(), "EnterScene");
    EXPECT_GE(after_book, 1);
    ASSERT_TRUE(press("Achieve/BackShadow"));  // the book covers the menu: close it first
    ASSERT_TRUE(press("EnterShop"));
    EXPECT_EQ(events_named("enter_shop").size(), 1u);
}

TEST_F(MenuActionsTest, ScreensNotInThisBuildLeaveTheMenuAlone) {
    // Without a star map or box screen the presses are only logged.
    menu()->set_factories({});
    ASSERT_TRUE(press("EnterBattle"));
    ASSERT_TRUE(press("EnterGift"));
    EXPECT_TRUE(events_named("open_battle").empty());
    EXPECT_TRUE(events_named("open_gift").empty());
    EXPECT_EQ(count(played_effects(), "EnterScene"), 0);
    int lines = 0;
    // Each matching log line adds 1, so the total of 2 stands for one line per refused press.
    for (auto& l : log_lines()) lines += l.find("not in this build") != std::string::npos;
    EXPECT_EQ(lines, 2);
    EXPECT_NE(find("ButtonUI/Button1/EnterExplore"), nullptr);
}

TEST_F(MenuActionsTest, BuffButtonRaisesNothing) {
    ASSERT_NE(find("ButtonUI/EnterBuff"), nullptr);
    ASSERT_TRUE(press("ButtonUI/EnterBuff"));
    // rfind with position 0 looks only at the front of the name and returns 0 when it begins with
    // "open_", so events of other kinds are allowed.
    for (auto& e : raised_events()) EXPECT_NE(e.rfind("open_", 0), 0u) << e;
}

TEST_F(MenuActionsTest, MenuStepsAsideAndSlidesBack) {
    const char* moving[] = {"Button1", "Button2", "Button3", "OneCollection", "EnterShop", "PlanetSelect"};
    std::map<std::string, engine::Vec2> shown;
    // The resting places must be noted before the battle event, because that event moves the
    // controls at once.
    for (const char* n : moving) shown[n] = find(std::string("ButtonUI/") + n)->position;

    game->hub().events.open_battle.emit();
    for (const char* n : moving) {
        auto* c = find_as<engine::Control>(std::string("ButtonUI/") + n);
        const engine::Rect r = c->global_rect();
        // Off means wholly outside the 750 x 1334 screen, below it or to a side; touching the edge
        // counts, such as x = -100 with width 100. Leaving over the top is not accepted.
        const bool off = r.y >= 1334 || r.x + r.w <= 0 || r.x >= 750;
        EXPECT_TRUE(off) << n << " at " << r.x << "," << r.y;
    }

    game->hub().events.close_battle.emit();
    // After 0.22 s four controls are back in place. Button1 is then still more than 1 above its
    // place, having run past it, and comes down to it by 0.34 s.
    advance(0.22);
    for (const char* n : {"Button3", "OneCollection", "EnterShop", "PlanetSelect"}) {
        engine::Vec2 p = find(std::string("ButtonUI/") + n)->position;
        EXPECT_NEAR(p.x, shown[n].x, 0.01) << n;
        EXPECT_NEAR(p.y, shown[n].y, 0.01) << n;
    }
    // The two settle a moment longer.
    EXPECT_LT(find("ButtonUI/Button1")->position.y, shown["Button1"].y - 1);
    advance(0.12);
    for (const char* n : moving) {
        engine::Vec2 p = find(std::string("ButtonUI/") + n)->position;
        EXPECT_NEAR(p.y, shown[n].y, 0.01) << n;
    }
}

}  // namespace
}  // namespace game
