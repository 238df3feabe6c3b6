/*
 * Checks the new-player guide on the booted main scene: who sees it, the order of its lessons,
 * where its pointer and box go, its typing and sound, and how it closes. make_guide builds a guide
 * for a chosen exit_time and gives it a locator that turns a lesson's target into a screen
 * rectangle. Time moves only by advance(), so a test either waits out the typing and presses
 * NextTip, or calls next() to skip ahead at once. The last test restarts the whole game on the
 * same saves to see whether the guide comes back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "core/Mining.h"
#include "core/SoundManager.h"
#include "core/records/PlayerRecord.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "growth/GuideLessons.h"
#include "growth/GuidePointer.h"
#include "game/MainScene.h"
#include "growth/NewGuide.h"
#include "mining/MainMenu.h"
#include "mining/OfflineIncomeDialog.h"
#include "support/GameFixture.h"

namespace game {
namespace {

class NewGuideTest : public testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        boot_to_main_scene();
        advance(0.5);  // the menu has slid in
    }
    // Builds the guide as the main scene does, after the placeholder of the same name goes.
    NewGuide* make_guide(double exit_time = 0) {
        // The leave time is saved before the guide is built, because the guide decides from it
        // whether to show.
        change_player([exit_time](PlayerRecord& p) { p.exit_time = exit_time; });
        engine::Node* scene = game->main_scene();
        if (engine::Node* old = scene->find_child("NewGuide")) old->queue_free();
        // The frame removes the queued guide, so that paths starting with NewGuide lead to the new
        // one. The records are cleared after it and before the new guide starts, which lets a test
        // expect exactly one InputText.
        advance(1.0 / 60);
        clear_records();
        auto* guide = scene->add<NewGuide>(game->hub().ledger, game->hub().art(), game->hub().sound(), game->hub().log());
        // The first lesson starts as soon as the guide is added, but it points at nothing, so
        // setting the locator afterwards is early enough.
        guide->set_target_locator(guide_targets(*find_as<MainMenu>("ButtonUI"), *game->main_scene()));
        return guide;
    }
    engine::RichText* content() { return find_as<engine::RichText>("NewGuide/GuideContent"); }
    engine::Node* pointer() { return find("NewGuide/CurTip"); }
    engine::Node* box() { return find("NewGuide/MainGuide"); }
    // A path that finds no control gives 0, 0 instead of a crash.
    engine::Vec2 centre_of(const std::string& path) {
        auto* c = find_as<engine::Control>(path);
        return c ? c->global_rect().center() : engine::Vec2{};
    }
    // 1.6 seconds outlasts the typing of a lesson, and NextTip can be pressed only once the typing
    // is over.
    void finish_lesson() { advance(1.6); }
    bool input_text_playing() { return game->sound().is_sfx_playing("InputText"); }
};

TEST_F(NewGuideTest, ShowsOnlyToAPlayerWhoNeverLeft) {
    struct Case {
        double exit_time;
        bool shown;
    };
    // The boundary lies between 0 and 1: zero and negative times mean the player never left, and
    // any of the positive times hides the guide.
    for (const Case& c : {Case{0, true}, Case{-3, true}, Case{1, false}, Case{start_time - 60, false}}) {
        SCOPED_TRACE(c.exit_time);
        NewGuide* guide = make_guide(c.exit_time);
        advance(0.1);
        EXPECT_EQ(guide->is_visible_in_tree(), c.shown);
        if (c.shown) {
            EXPECT_EQ(guide->step(), 1);
            EXPECT_EQ(content()->bbcode(), guide_lessons()[0].text);
        }
        guide->queue_free();
        advance(1.0 / 60);
    }
}

TEST_F(NewGuideTest, SevenLessonsInOrderThenTheSeventhNextCloses) {
    NewGuide* guide = make_guide();
    const engine::Vec2 start_box = box()->position;
    // Indexed by step - 1. Lessons 1 and 7 show no pointer; lesson 2 does, but it points at a mine
    // instead of a menu button, so its position is checked in a test of its own.
    const std::string targets[] = {"", "", "ButtonUI/EnterExplore", "ButtonUI/EnterBuff", "ButtonUI/EnterBattle",
                                   "ButtonUI/EnterGift", ""};
    ASSERT_EQ(guide_lessons().size(), 7u);
    for (int step = 1; step <= 7; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        finish_lesson();
        const GuideLesson& lesson = guide_lessons()[step - 1];
        EXPECT_EQ(guide->step(), step);
        EXPECT_EQ(content()->bbcode(), lesson.text);
        if (step >= 2 && step <= 6) {
            // rfind with position 0 can match only at the very start, so this is a starts-with
            // test.
            EXPECT_EQ(lesson.text.rfind("【", 0), 0u);
        }
        if (step >= 2 && step <= 6) {
            ASSERT_TRUE(pointer()->is_visible_in_tree());
            EXPECT_TRUE(static_cast<GuidePointer*>(pointer())->is_highlighting());
            if (!targets[step - 1].empty()) {
                EXPECT_EQ(pointer()->position, centre_of(targets[step - 1]));
            }
            // For the button lessons the box stands 300 above the pointer. The mining lesson is
            // left out because its box has to keep clear of the mine instead.
            if (lesson.target != GuideTarget::Mining) {
                EXPECT_NEAR(box()->position.y, pointer()->position.y - 300, 1e-6);
            }
        } else {
            EXPECT_FALSE(pointer()->is_visible_in_tree());
        }
        if (step == 1) {
            EXPECT_EQ(box()->position, start_box);
        }
        if (step == 7) {
            // The last lesson centres the box vertically: (1334 - 236) / 2 puts its top at 549.
            EXPECT_NEAR(box()->position.y, (1334 - 236) / 2.0, 1e-6);
            EXPECT_FALSE(find("NewGuide/CloseGuideButton")->is_visible_in_tree());
            EXPECT_EQ(find_as<engine::Label>("NewGuide/NextLabel")->text, "点击空白位置关闭");
        } else {
            EXPECT_TRUE(find("NewGuide/CloseGuideButton")->is_visible_in_tree());
            EXPECT_NE(find_as<engine::Label>("NewGuide/NextLabel")->text, "点击空白位置关闭");
        }
        // In the seventh round this same press closes the guide instead of moving to another
        // lesson, which the checks after the loop confirm.
        ASSERT_TRUE(press("NewGuide/NextTip"));
    }
    EXPECT_TRUE(guide->is_closed());
    EXPECT_FALSE(guide->is_visible_in_tree());
}

// The mining lesson shows the mine itself: the ring on the built mine's picture, not on the
// planet bar below it.
TEST_F(NewGuideTest, MiningLessonPointsAtTheBuiltMine) {
    make_guide();
    finish_lesson();
    ASSERT_TRUE(press("NewGuide/NextTip"));
    auto* photo = dynamic_cast<engine::Sprite*>(find("PlanetView1/MineSlot0/MinePhoto"));
    ASSERT_TRUE(photo);
    ASSERT_TRUE(photo->is_visible_in_tree());
    EXPECT_EQ(pointer()->position, photo->global_rect().center());
    const engine::Rect row = find_as<engine::Control>("ButtonUI/EnterAchieve")->global_rect();
    // y grows downwards, so the ring has to be more than 150 above the top edge of the button row.
    EXPECT_LT(pointer()->position.y, row.y - 150) << "well above the planet bar";
}

// Wherever a lesson points, the whole hand stays on the screen through its tap, its tip
// next to the ring: the buttons of the bottom row and the screen's corners included.
TEST_F(NewGuideTest, PointerHandStaysOnScreenWhereverItPoints) {
    make_guide();
    auto* tip = static_cast<GuidePointer*>(pointer());
    auto* finger = dynamic_cast<engine::Sprite*>(find("NewGuide/CurTip/Finger"));
    ASSERT_TRUE(finger);
    const engine::Rect screen{0, 0, 750, 1334};
    // The screen's centre, points 10 in from each corner, and a point low on the right; the real
    // button centres are added below.
    std::vector<engine::Vec2> targets = {{375, 667}, {10, 10}, {740, 10}, {10, 1324}, {740, 1324}, {668, 1236}};
    for (const char* button : {"ButtonUI/EnterExplore", "ButtonUI/EnterBuff", "ButtonUI/EnterBattle", "ButtonUI/EnterGift"})
        targets.push_back(centre_of(button));
    // The guide is still at its first lesson, where the pointer is hidden, so the test shows it
    // and drives it by hand.
    tip->visible = true;
    tip->play_highlight();
    for (engine::Vec2 at : targets) {
        SCOPED_TRACE(std::to_string(at.x) + "," + std::to_string(at.y));
        tip->aim(at, {screen.w, screen.h});
        EXPECT_EQ(tip->position, at);
        // Ten samples, 7 frames apart, cover 70 frames or about 1.17 seconds of the tap. process()
        // is called directly, so the rest of the game stands still.
        for (int frame = 0; frame < 70; frame += 7) {
            tip->process(7.0 / 60);
            const engine::Rect hand = finger->global_rect();
            EXPECT_GE(hand.x, screen.x);
            EXPECT_GE(hand.y, screen.y);
            EXPECT_LE(hand.x + hand.w, screen.w);
            EXPECT_LE(hand.y + hand.h, screen.h);
            // The hand's corner nearest the target, where the turned finger's tip is.
            const double dx = std::min(std::abs(hand.x - at.x), std::abs(hand.x + hand.w - at.x));
            // Taking the nearer edge on each axis finds the nearest corner whichever way the hand
            // is turned. For a target at x 10 and a hand from 20 to 80, dx is min(10, 70) = 10.
            // The larger of the two distances may not exceed 40.
            const double dy = std::min(std::abs(hand.y - at.y), std::abs(hand.y + hand.h - at.y));
            EXPECT_LE(std::max(dx, dy), 40);
        }
    }
}

TEST_F(NewGuideTest, MiningLessonBoxLeavesTheBuiltMineInSight) {
    make_guide();
    finish_lesson();
    ASSERT_TRUE(press("NewGuide/NextTip"));
    finish_lesson();
    const engine::Rect panel = find_as<engine::Control>("NewGuide/MainGuide")->global_rect();
    const engine::Rect name = find_as<engine::Control>("PlanetView1/MineSlot0/MineType")->global_rect();
    auto* photo = dynamic_cast<engine::Sprite*>(find("PlanetView1/MineSlot0/MinePhoto"));
    ASSERT_TRUE(photo);
    ASSERT_TRUE(find("PlanetView1/MineSlot0/MineType")->is_visible_in_tree());
    // The panel's bottom edge must be level with or above the top of both the mine's name and its
    // picture, so neither is covered.
    EXPECT_LE(panel.y + panel.h, name.y);
    EXPECT_LE(panel.y + panel.h, photo->global_rect().y);
}

TEST_F(NewGuideTest, LessonIsTypedOutWithInputText) {
    NewGuide* guide = make_guide();
    // Checked before any time passes: the sound starts together with the lesson, and only once.
    EXPECT_EQ(played_effects(), std::vector<std::string>{"InputText"});
    EXPECT_TRUE(input_text_playing());
    EXPECT_FALSE(find("NewGuide/NextTip")->is_visible_in_tree());
    advance(0.75);
    const int total = content()->total_characters();
    EXPECT_GT(content()->visible_characters, 0);
    EXPECT_LT(content()->visible_characters, total);
    advance(0.8);
    EXPECT_FALSE(guide->is_typing());
    EXPECT_FALSE(input_text_playing());
    EXPECT_TRUE(find("NewGuide/NextTip")->is_visible_in_tree());
    // A negative count is accepted as well as one that reaches the total: both stand for the whole
    // text being shown.
    EXPECT_TRUE(content()->visible_characters < 0 || content()->visible_characters >= total);
}

TEST_F(NewGuideTest, SeventhLessonTypesForOneSecond) {
    NewGuide* guide = make_guide();
    // next() moves on even while a lesson is being typed, unlike a press on the overlay, which
    // first completes the text. Six calls therefore lead from lesson 1 to lesson 7.
    for (int i = 0; i < 6; ++i) guide->next();
    EXPECT_EQ(guide->step(), 7);
    // Still typing at 0.9 seconds and done at 1.1, which pins the duration to one second within a
    // tenth.
    advance(0.9);
    EXPECT_TRUE(guide->is_typing());
    advance(0.2);
    EXPECT_FALSE(guide->is_typing());
    EXPECT_FALSE(input_text_playing());
}

TEST_F(NewGuideTest, PressDuringTypingShowsTheWholeLessonThenAdvances) {
    NewGuide* guide = make_guide();
    advance(0.3);
    press_at(375, 1000);  // the overlay, away from the box
    EXPECT_EQ(guide->step(), 1);
    EXPECT_FALSE(guide->is_typing());
    EXPECT_FALSE(input_text_playing());
    EXPECT_TRUE(find("NewGuide/NextTip")->is_visible_in_tree());
    press_at(375, 1000);
    EXPECT_EQ(guide->step(), 2);
    EXPECT_TRUE(guide->is_typing());
}

TEST_F(NewGuideTest, CloseButtonHidesAtOnceAndNothingIsStored) {
    NewGuide* guide = make_guide();
    finish_lesson();
    ASSERT_TRUE(press("NewGuide/NextTip"));
    finish_lesson();
    ASSERT_TRUE(press("NewGuide/NextTip"));
    EXPECT_EQ(guide->step(), 3);
    advance(0.5);  // still typing
    ASSERT_TRUE(press("NewGuide/CloseGuideButton"));
    EXPECT_FALSE(guide->is_visible_in_tree());
    EXPECT_FALSE(input_text_playing());
    // exit_time stays 0, so closing the guide does not count as the player having left.
    EXPECT_EQ(player().exit_time, 0);
    // The main screen takes presses again.
    engine::Node* hit = game->tree().node_at({375, 700});
    // Hitting nothing passes too; only the guide itself or a node inside it would mean that the
    // hidden guide still catches presses.
    EXPECT_FALSE(hit && (hit == guide || guide->is_ancestor_of(hit)));
}

TEST_F(NewGuideTest, MissingTargetPointsAtTheCentreAndIsLogged) {
    NewGuide* guide = make_guide();
    // Only the Buff target is missing; the others get a 10 by 10 rectangle whose centre is 5, 5.
    // Three steps lead to lesson 4, which falls back to 375, 667, the middle of the 750 by 1334
    // screen.
    guide->set_target_locator([](GuideTarget t) -> std::optional<engine::Rect> {
        if (t == GuideTarget::Buff) return std::nullopt;
        return engine::Rect{0, 0, 10, 10};
    });
    for (int i = 0; i < 3; ++i) guide->next();
    EXPECT_EQ(guide->step(), 4);
    EXPECT_EQ(pointer()->position, (engine::Vec2{375, 667}));
    guide->next();
    EXPECT_EQ(pointer()->position, (engine::Vec2{5, 5}));
    const auto lines = log_lines();
    // Exactly one line: the missing target is reported once, and the lessons whose target was
    // found add nothing.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("new-player guide") != std::string::npos; }), 1);
}

TEST_F(NewGuideTest, ALessonShownWhileTheMenuSlidesInPointsWhereItsButtonComesToRest) {
    NewGuide* guide = make_guide();
    // Taken while the menu is at rest, because a moment later the button's own rectangle is off
    // its final place.
    const engine::Vec2 rest = centre_of("ButtonUI/EnterExplore");
    game->hub().events.open_explore.emit();  // the menu steps aside, as for an on-demand screen
    game->hub().events.close_explore.emit();  // and starts sliding back
    advance(0.05);
    // Makes sure that the menu really is still moving; otherwise the last check would pass without
    // proving anything.
    ASSERT_NE(centre_of("ButtonUI/EnterExplore"), rest);
    guide->next();
    guide->next();
    EXPECT_EQ(guide->step(), 3);
    EXPECT_EQ(pointer()->position, rest);
}

using GuideReturnTest = testing::GameFixture;

// The game stamps the moment it was last seen running, so a killed run is not paid later as
// time away; that stamp must not count as the player having left.
TEST_F(GuideReturnTest, AFirstRunEndedWithoutALeaveGreetsThePlayerAgain) {
    struct Case {
        const char* what;
        std::optional<engine::AppNotice> leave;
        bool greeted_again;
    };
    const Case cases[] = {
        {"killed mid-guide after the stamp", std::nullopt, true},
        {"paused", engine::AppNotice::Pause, false},
        {"closed", engine::AppNotice::Close, false},
    };
    keep_guide = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case keeps the saves of one from deciding the outcome of the next.
        m_dir = std::make_unique<testing::TempDir>();
        std::filesystem::create_directories(m_dir->path() + "/save");
        make_game();
        boot_to_main_scene();
        ASSERT_TRUE(find("MainScene/NewGuide")->is_visible_in_tree());
        // Two stamp intervals and a second more, so the running game has stamped its time before
        // it ends.
        advance(OfflineIncomeDialog::alive_stamp_seconds * 2 + 1);
        EXPECT_FALSE(has_left(player()));
        // Without a notice the game is simply replaced below, which stands for being killed.
        if (c.leave) game->notice(*c.leave);
        make_game();  // the next start, an hour later, on the same saves
        // The clock is set before the boot, so this start already sees the hour that has gone by.
        game->fake_clock()->set(start_time + 3600);
        boot_to_main_scene();
        EXPECT_EQ(find("MainScene/NewGuide")->is_visible_in_tree(), c.greeted_again);
        // The two screens exclude each other: a player who left gets the offline income, one who
        // did not gets the guide.
        EXPECT_EQ(find("OfflineIncomeDialog")->is_visible_in_tree(), !c.greeted_again)
            << "only a real leave is paid as time away";
    }
}

}  // namespace
}  // namespace game
