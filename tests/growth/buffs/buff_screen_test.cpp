/*
 * Checks the buff screen inside the booted main scene: opening and closing, what the cards show,
 * what a purchase changes, and how the list follows a finger. SetUp swaps the scene's screen for a
 * new one tied to the menu buttons and gives the player plenty of dust. Tests write levels to the
 * Intensify table first, because the list is filled on opening or on an update_task_list event. A
 * purchase saves level and dust at once but raises that event only after the card's animation, so
 * time must be advanced before the rebuilt list is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/NumberFormat.h"
#include "core/records/Intensify.h"
#include "core/records/PlayerRecord.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichText.h"
#include "growth/BuffCard.h"
#include "game/HubParts.h"
#include "growth/BuffScreen.h"
#include "mining/MainMenu.h"
#include "support/GameFixture.h"

namespace game {
namespace {

// A card is addressed by its record's position in the Intensify table, which is also the number in
// its node name: position 6 is BuffCard6.
class BuffScreenTest : public testing::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        boot_to_main_scene();
        engine::Node* scene = game->main_scene();
        // The old screen is detached directly instead of being queued for deletion, so the new one
        // can be added without a frame in between.
        if (engine::Node* old = scene->find_child("BuffScreen")) scene->remove_child(old);
        screen = scene->add<BuffScreen>(screen_parts(game->hub()));
        const MenuButtons& buttons = find_as<MainMenu>("ButtonUI")->buttons();
        screen->attach_menu(*buttons.buff, {buttons.explore});  // as the assembly does
        set_dust(10000);
    }
    // Saves the amount and then announces it. Saving alone leaves the screen working from the old
    // balance, which the test of a press without dust relies on.
    void set_dust(double dust) {
        change_player([dust](PlayerRecord& p) { p.star_dust = dust; });
        game->hub().events.update_currency.emit(3, dust);
    }
    // Edits a copy of the whole table and writes it back. Nothing is announced, so call it before
    // open(), or raise update_task_list afterwards. Each position must exist in the table.
    void set_levels(std::initializer_list<std::pair<int, int>> levels) {
        auto t = table<Intensify>();
        for (auto [position, level] : levels) t[static_cast<std::size_t>(position)].intensify_unlock_level = level;
        game->hub().tables.write(t);
    }
    int level_of(int position) { return table<Intensify>()[static_cast<std::size_t>(position)].intensify_unlock_level; }
    engine::Button* ensure(int task_id) { return find_as<engine::Button>("BuffCard" + std::to_string(task_id) + "/EnsureButton"); }
    BuffCard* card(int task_id) { return find_as<BuffCard>("BuffCard" + std::to_string(task_id)); }
    engine::Button* menu_button(const char* name) { return find_as<engine::Button>(std::string("ButtonUI/") + name); }
    // Goes in through the menu button, as a player does, and gives the opening 0.3 seconds. A
    // failed ASSERT in here ends only this helper, not the calling test.
    void open() {
        ASSERT_TRUE(press("ButtonUI/EnterBuff"));
        advance(0.3);
    }
    std::vector<int> listed() {
        std::vector<int> ids;
        // A card marked for deletion can still be among the children, so it is skipped; otherwise
        // a check right after a rebuild could count old cards along with new ones. The ids keep
        // the order of the list.
        for (auto& c : screen->list()->content()->children())
            if (auto* card = dynamic_cast<BuffCard*>(c.get()); card && !card->is_queued_for_deletion()) ids.push_back(card->task_id());
        return ids;
    }

    BuffScreen* screen = nullptr;
};

TEST_F(BuffScreenTest, EntryButtonOpensAndBackdropCloses) {
    open();
    EXPECT_TRUE(screen->is_open());
    EXPECT_TRUE(find("BuffScreen/BackShadow")->is_visible_in_tree());
    EXPECT_TRUE(menu_button("EnterBuff")->is_disabled());
    EXPECT_TRUE(menu_button("EnterExplore")->is_disabled());
    EXPECT_NE(std::find(played_effects().begin(), played_effects().end(), "EnterScene"), played_effects().end());
    EXPECT_FALSE(listed().empty());

    press_at(375, 1322);  // the backdrop below the main section
    advance(0.3);
    EXPECT_FALSE(screen->is_open());
    EXPECT_FALSE(screen->is_visible_in_tree());
    EXPECT_FALSE(menu_button("EnterBuff")->is_disabled());
    EXPECT_FALSE(menu_button("EnterExplore")->is_disabled());
}

TEST_F(BuffScreenTest, PointerGuardBlocksOpeningAndClosing) {
    // The guard has to be free in both directions: open() under a hold leaves the screen closed,
    // and close() under a hold leaves it open.
    auto hold = game->hub().is_handle_mouse_action.hold();
    screen->open();
    EXPECT_FALSE(screen->is_open());
    hold.release();
    screen->open();
    hold = game->hub().is_handle_mouse_action.hold();
    screen->close();
    EXPECT_TRUE(screen->is_open());
    hold.release();
    ASSERT_TRUE(press("BuffScreen/BuffCloseButton"));
    EXPECT_FALSE(screen->is_open());
}

TEST_F(BuffScreenTest, CardShowsLevelValueAndPrice) {
    set_levels({{6, 2}, {14, 6}});
    open();
    // Record 6: explore limit, 12 + 2 per level, price 60.
    BuffCard* c = card(6);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->card_level(), 2);
    // The card shows what the next purchase would give, 12 + 2 * 2 = 16, while the value applied
    // at level 2 is one step lower, 14.
    EXPECT_DOUBLE_EQ(c->shown_value(), 16);
    EXPECT_EQ(find_as<engine::RichText>("BuffCard6/TaskContent")->plain_text(), "探索点上限提升至16点");
    EXPECT_DOUBLE_EQ(find_as<engine::ProgressBar>("BuffCard6/TaskProgress")->value, 2);
    EXPECT_EQ(find_as<engine::Label>("BuffCard6/CostNum")->text, currency_unit_mapping(60));
    EXPECT_FALSE(find("BuffCard6/OverLevelLabel")->visible);
    // Record 14 (collect cooldown, 10 - 1.5 per level) at the top level: current value, no
    // purchase button.
    EXPECT_DOUBLE_EQ(card(14)->shown_value(), 10 - 5 * 1.5);
    EXPECT_TRUE(find("BuffCard14/OverLevelLabel")->visible);
    EXPECT_FALSE(ensure(14)->visible);
    // Finished records come after every offer; record 15 (prerequisite 14 done) is offered.
    auto ids = listed();
    EXPECT_EQ(ids.back(), 14);
    EXPECT_NE(std::find(ids.begin(), ids.end(), 15), ids.end());
}

// Each card names its level and what its kind gives now, or that nothing is bought yet.
TEST_F(BuffScreenTest, CardNamesItsLevelAndWhatItGivesNow) {
    set_levels({{6, 2}, {14, 6}});
    open();
    struct Case {
        int card;
        const char* shown;
    };
    // The value in force is the initial one plus a step for each level past the first: record 6 at
    // level 2 gives 12 + 2 = 14, record 14 at level 6 gives 10 - 5 * 1.5 = 2.5. Level 0 applies
    // nothing, so words replace the number.
    const Case cases[] = {{6, "Lv.2/6  当前 14点"}, {14, "Lv.6/6  当前 2.5分钟"}, {12, "Lv.0/6  未强化"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        EXPECT_EQ(find_as<engine::Label>("BuffCard" + std::to_string(c.card) + "/TaskLevel")->text, c.shown);
    }
}

TEST_F(BuffScreenTest, PurchaseSavesAtOnceAndAnnouncesAfterTheAnimation) {
    open();
    // Drops what was recorded while the screen opened, so the event counts below belong to the
    // purchase alone.
    clear_records();
    const double dust = player().star_dust;
    ASSERT_TRUE(press("BuffCard12/EnsureButton"));
    // No time has passed since the press, so these checks prove that the save does not wait for
    // the animation.
    EXPECT_EQ(level_of(12), 1);
    EXPECT_DOUBLE_EQ(player().star_dust, dust - 50);
    EXPECT_NE(std::find(played_effects().begin(), played_effects().end(), "ClickIntensify"), played_effects().end());
    EXPECT_TRUE(find("BuffCard12/TaskDoneAnima")->visible);
    EXPECT_TRUE(events_named("update_task_list").empty());
    advance(1.0);
    EXPECT_EQ(events_named("update_task_list").size(), 1u);
    // The announcement rebuilds the list, so the card is looked up again by name; a pointer taken
    // before the purchase could refer to a removed card.
    ASSERT_NE(card(12), nullptr);
    EXPECT_EQ(card(12)->card_level(), 1);
    EXPECT_DOUBLE_EQ(card(12)->shown_value(), 2);
}

TEST_F(BuffScreenTest, TypeOneGoesStraightToTheTopAndHandsOverToTheNextInTheSeries) {
    open();
    EXPECT_DOUBLE_EQ(card(0)->shown_value(), 10);
    ASSERT_TRUE(press("BuffCard0/EnsureButton"));
    EXPECT_EQ(level_of(0), 6);
    advance(1.0);
    // A finished type one record leaves the list altogether, whereas other kinds stay as finished
    // cards, as record 8 does in the next test.
    EXPECT_EQ(card(0), nullptr);
    ASSERT_NE(card(1), nullptr);
    EXPECT_EQ(card(1)->card_level(), 1);  // its place in the table
    EXPECT_DOUBLE_EQ(find_as<engine::ProgressBar>("BuffCard1/TaskProgress")->value, 1);
}

TEST_F(BuffScreenTest, LastLevelOfAPrerequisiteListsItsSuccessor) {
    // Level 5 is one purchase short of the top, and record 9 stays hidden until record 8 reaches
    // 6.
    set_levels({{8, 5}});
    open();
    EXPECT_EQ(card(9), nullptr);
    ASSERT_TRUE(press("BuffCard8/EnsureButton"));
    advance(1.0);
    EXPECT_EQ(level_of(8), 6);
    EXPECT_NE(card(9), nullptr);
    EXPECT_TRUE(find("BuffCard8/OverLevelLabel")->visible);
    // At the top there is no next level, so the card shows the applied value, 4 + 5 * 2 = 14, and
    // not 4 + 6 * 2 = 16.
    EXPECT_DOUBLE_EQ(card(8)->shown_value(), 4 + 5 * 2);
}

TEST_F(BuffScreenTest, OnePurchaseRefreshesTheOtherCardsAtOnce) {
    // 70 pays for record 6 or record 10 but not both: after the first purchase 10 is left, so card
    // 10 must lock at once, before any announcement.
    set_dust(70);  // record 6 costs 60, record 10 costs 40, record 16 costs 100
    open();
    ASSERT_FALSE(ensure(10)->is_disabled());
    EXPECT_TRUE(ensure(16)->is_disabled());
    EXPECT_FALSE(ensure(16)->focusable);
    ASSERT_TRUE(press("BuffCard6/EnsureButton"));
    EXPECT_TRUE(ensure(10)->is_disabled());
    EXPECT_FALSE(ensure(10)->focusable);
}

TEST_F(BuffScreenTest, PressThatGetsThroughWithoutDustToastsAndChangesNothing) {
    open();
    PlayerRecord p = player();
    p.star_dust = 0;  // dropped since the last refresh
    game->hub().save_player(p);
    // Calling purchase() directly bypasses the button, so the method itself has to notice that the
    // dust is gone.
    card(6)->purchase();
    EXPECT_EQ(toasts().back(), "星尘不足");
    EXPECT_EQ(level_of(6), 0);
    EXPECT_FALSE(find("BuffCard6/ButtonMask")->visible);
}

TEST_F(BuffScreenTest, OverlappingPurchasesAreBothAnnounced) {
    open();
    clear_records();
    ASSERT_TRUE(press("BuffCard6/EnsureButton"));
    advance(0.2);
    // This press comes 0.2 seconds after the first, so the first announcement can rebuild the list
    // while the second card is still animating. The second announcement must not be lost with its
    // card.
    ASSERT_TRUE(press("BuffCard8/EnsureButton"));
    advance(1.5);
    auto raised = events_named("update_task_list");
    EXPECT_EQ(raised.size(), 2u);
    EXPECT_EQ(level_of(6), 1);
    EXPECT_EQ(level_of(8), 1);
}

TEST_F(BuffScreenTest, ListRebuildsOnEveryPurchaseEvenWhenClosed) {
    EXPECT_TRUE(listed().empty());
    set_levels({{0, 6}});
    // The screen was never opened here, so the event alone must fill the list. Record 0 is
    // finished and dropped, which puts its successor, record 1, in front.
    game->hub().events.update_task_list.emit(1);
    EXPECT_EQ(listed().front(), 1);
}

TEST_F(BuffScreenTest, CardsDragTheListWhileTheFingerIsOnThem) {
    open();
    engine::ScrollList* list = screen->list();
    // The drag needs a list longer than its view; with nothing to scroll, the offset check below
    // could not hold.
    ASSERT_GT(list->max_offset(), 0);
    // The finger goes down on a purchase button and scrolls from there.
    const engine::Vec2 p = ensure(6)->global_rect().center();
    game->pointer({engine::PointerEvent::Kind::Move, p.x, p.y, true});
    game->pointer({engine::PointerEvent::Kind::Down, p.x, p.y, true});
    advance(2.0 / 60);
    EXPECT_TRUE(list->is_following());
    const double before = list->scroll_offset();
    game->pointer({engine::PointerEvent::Kind::Move, p.x, p.y - 80, true});
    advance(1.0 / 60);
    // Moving the finger up by 80 raises the offset by the same 80, so the content stays under the
    // finger.
    EXPECT_NEAR(list->scroll_offset(), before + 80, 1e-6);
    game->pointer({engine::PointerEvent::Kind::Up, p.x, p.y - 80, true});
    advance(2.0 / 60);
    EXPECT_FALSE(list->is_following());
    EXPECT_EQ(level_of(6), 0);  // a drag that ends on a button is no purchase
    // A finger resting on another card's face, away from its button, holds the list too.
    const engine::Rect face = card(8)->global_rect();
    const engine::Vec2 q{face.x + 30, face.y + face.h / 2};
    game->pointer({engine::PointerEvent::Kind::Move, q.x, q.y, true});
    game->pointer({engine::PointerEvent::Kind::Down, q.x, q.y, true});
    advance(2.0 / 60);
    EXPECT_TRUE(list->is_following());
    game->pointer({engine::PointerEvent::Kind::Up, q.x, q.y, true});
    advance(2.0 / 60);
    EXPECT_FALSE(list->is_following());
}

TEST_F(BuffScreenTest, RecordsPaidInAnotherCurrencyCannotBeBought) {
    auto t = table<Intensify>();
    t[6].consume_type = 2;
    game->hub().tables.write(t);
    open();
    const double dust = player().star_dust;
    ASSERT_TRUE(press("BuffCard6/EnsureButton"));
    // A refused purchase must leave both sides alone: no level gained and no dust charged.
    EXPECT_EQ(level_of(6), 0);
    EXPECT_DOUBLE_EQ(player().star_dust, dust);
}

}  // namespace
}  // namespace game
