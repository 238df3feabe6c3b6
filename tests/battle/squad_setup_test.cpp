/*
 * Drives the squad screen by presses and checks both what it draws and what the role table, the
 * balances and the recorded events hold afterwards. A typical test sets ore findings, roles and
 * balances first, then opens the screen, selects a unit and presses a button. A press changes the
 * stored data at once while the picture catches up during advance(), so the place of an
 * expectation before or after advance() is part of what it checks. Some tests also call the squad
 * actions directly, to show that a rule holds without the button in front of it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SquadFixture.h"
#include "battle/RoleEntry.h"
#include "battle/Roster.h"
#include "battle/SquadActions.h"
#include "core/Currency.h"
#include "core/Preferences.h"
#include "engine/gfx/AnimatedSprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"

namespace game {
namespace {

class SquadSetupTest : public testing::SquadFixture {
protected:
    // Gives "?" when the path leads to nothing or to a node without text, because a cast of a null
    // pointer is null as well. A wrong path thus fails the comparison instead of crashing. Rich
    // text comes back with its markup, so colour tags are part of what is compared.
    std::string text(const std::string& path) {
        engine::Node* n = find("BattleSettings/" + path);
        if (auto* l = dynamic_cast<engine::Label*>(n)) return l->text;
        if (auto* r = dynamic_cast<engine::RichText*>(n)) return r->bbcode();
        return "?";
    }
    // Reads the role ids in the order of the container's children, which is the order on screen,
    // and skips children that are not entries. The screen must be open, since the container is
    // used without a null check.
    std::vector<int> roster() {
        std::vector<int> out;
        for (auto& c : find("BattleSettings/ListContainer")->children())
            if (auto* e = dynamic_cast<RoleEntry*>(c.get())) out.push_back(e->role_id());
        return out;
    }
    // Units 0..n-1 unlocked (2), the rest as shipped.
    void unlock_first(int n) {
        // Changes the state alone, so levels stay as they were. The index runs straight into the
        // table, so n must not exceed the number of roles.
        edit_roles([n](std::vector<Role>& roles) {
            for (int i = 0; i < n; ++i) roles[static_cast<std::size_t>(i)].state = 2;
        });
    }
    // The cast to int lets the result be compared with plain literals without a signed and
    // unsigned mix.
    int count(const std::vector<std::string>& v, const std::string& s) {
        return static_cast<int>(std::count(v.begin(), v.end(), s));
    }
};

TEST_F(SquadSetupTest, RosterListsDeployedAndUnlockedFirstByGradeAndLevelThenLocked) {
    find_ores(true);
    edit_roles([](std::vector<Role>& r) {
        r[0].state = 2;
        r[0].level = 3;
        r[1].state = 3;
        r[1].go_time = 50;
        r[1].level = 4;
        r[4].state = 2;    // grade 3
        r[9].state = 0;    // stored 0 comes last
        r[3].level = 2;    // locked units in grade order, then by level
    });
    BattleSettings* s = open();
    ASSERT_NE(s, nullptr);
    // Unit 4 stands before the deployed unit 1, so deployed and unlocked units are sorted as one
    // group with grade ahead of deployment. Unit 1 at level 4 then precedes unit 0 at level 3.
    // Among the locked, unit 3 at level 2 passes unit 2, and unit 9 with its stored 0 closes the
    // list.
    EXPECT_EQ(roster(), (std::vector<int>{4, 1, 0, 8, 6, 7, 5, 3, 2, 9}));
    // Nothing was selected by hand: opening the screen picks the first entry of the roster.
    EXPECT_EQ(s->selected_role(), 4);
    EXPECT_TRUE(button("SingleRole4/RoleSelectBt")->is_pressed());
    EXPECT_EQ(text("RoleName"), "镰刀螳兵");
    EXPECT_EQ(text("QualityName"), "高级");
    EXPECT_EQ(text("RoleTypeName"), "近程");
}

// What the card offers for each stored state, ore finding and gas balance.
TEST_F(SquadSetupTest, CardOffersWhatTheDisplayStateAllows) {
    // The first three fields are the setup, the rest is what the card must show. unlock_enabled
    // counts only when unlock is true, and go_text only when go is true.
    struct Case {
        int state;
        bool ores_found;
        double gas;
        bool hint, unlock, unlock_enabled, go;
        const char* go_text;
    };
    // Gas of 10 and 9 lies on either side of the unlock price, so the button stays visible in both
    // rows and only its enabled state differs. A stored 0 gets the hint even with the ores found.
    // The last two rows have no gas at all, as deploying and withdrawing do not ask for it.
    const Case cases[] = {
        {1, false, 50, true, false, false, false, ""},
        {0, true, 50, true, false, false, false, ""},
        {1, true, 10, false, true, true, false, ""},
        {1, true, 9, false, true, false, false, ""},
        {2, true, 0, false, false, false, true, "上阵"},
        {3, true, 0, false, false, false, true, "取消上阵"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + (c.ores_found ? " found " : " missing ") + std::to_string(c.gas));
        find_ores(c.ores_found);
        set_balance(gas_id, c.gas);
        // The tables carry over from one case to the next, so all units are locked again before
        // unit 0 gets its state. A go_time other than 0 goes with state 3 alone.
        edit_roles([&](std::vector<Role>& r) {
            for (Role& u : r) u.state = 1, u.go_time = 0;
            r[0].state = c.state;
            r[0].go_time = c.state == 3 ? 10 : 0;
        });
        open();
        ASSERT_TRUE(select(0));
        EXPECT_EQ(shown("NotUnLockCondition"), c.hint);
        EXPECT_EQ(shown("UnLockRoleButton"), c.unlock);
        if (c.unlock) {
            EXPECT_EQ(!button("UnLockRoleButton")->is_disabled(), c.unlock_enabled);
        }
        EXPECT_EQ(shown("GoButton"), c.go);
        EXPECT_EQ(shown("UpLevelButton"), c.go);
        EXPECT_EQ(shown("DoorAnimaCopy"), !c.go);
        EXPECT_EQ(shown("SingleRole0/LockTag"), !c.go);
        EXPECT_FALSE(shown("EvolutionDone"));
        if (c.go) {
            EXPECT_EQ(text("EnsureGoText"), c.go_text);
        }
    }
}

TEST_F(SquadSetupTest, UnlockPaysTenGasAndPlaysDoorThenUnlock) {
    find_ores(true);
    set_balance(gas_id, 10);
    open();
    ASSERT_TRUE(select(1));
    ASSERT_TRUE(press("BattleSettings/UnLockRoleButton"));
    // The balance equals the price, so paying leaves exactly 0. Payment, stored state and event
    // are all checked before any time passes: the animations below delay only the drawing.
    EXPECT_EQ(player().gas, 0);
    EXPECT_EQ(table<Role>()[1].state, 2);
    EXPECT_EQ(events_named("update_role_state").size(), 1u);
    EXPECT_FALSE(shown("UnLockRoleButton"));
    // The door opens first, then the unlock burst plays, then the unit is drawn unlocked.
    EXPECT_TRUE(shown("DoorAnimaCopy"));
    EXPECT_FALSE(shown("UnLockRoleAnimaCopy"));
    advance(0.55);
    EXPECT_FALSE(shown("DoorAnimaCopy"));
    EXPECT_TRUE(shown("UnLockRoleAnimaCopy"));
    advance(0.6);
    EXPECT_FALSE(shown("UnLockRoleAnimaCopy"));
    EXPECT_TRUE(shown("GoButton"));
    EXPECT_EQ(text("EnsureGoText"), "上阵");
    EXPECT_FALSE(shown("SingleRole1/LockTag"));
    EXPECT_TRUE(shown("SingleRole1/UpLevelProgress"));

    // A press that comes before the button caught up with a short balance pays nothing.
    ASSERT_TRUE(select(2));
    set_balance(gas_id, 9);
    // The button was drawn while gas was 0 and is disabled. Enabling it by hand lets the press
    // reach the handler, which has to look at the balance itself: 9 is one short of 10.
    button("UnLockRoleButton")->set_disabled(false);
    ASSERT_TRUE(press("BattleSettings/UnLockRoleButton"));
    EXPECT_EQ(toasts(), std::vector<std::string>{"瓦斯数量不足"});
    EXPECT_EQ(table<Role>()[2].state, 1);
    EXPECT_EQ(player().gas, 9);
}

TEST_F(SquadSetupTest, EvolutionPaysOnceAPressAndStopsAtLevelFive) {
    find_ores(true);
    unlock_first(1);
    edit_roles([](std::vector<Role>& r) { r[0].level = 4; });
    set_balance(gene1_id, 1000);
    open();
    ASSERT_TRUE(select(0));
    // The card describes the step ahead, so a unit at level 4 shows the text and the price of
    // level 5.
    EXPECT_EQ(text("UpLevelDesc"), "5级进化：虫卵数量+50%");
    EXPECT_EQ(text("UpLevelText"), "160 进化");
    EXPECT_FALSE(shown("EvolutionDone"));
    // A quick double press pays once and raises one level.
    engine::Button* evolve = button("UpLevelButton");
    // The first call must disable the button at once, since the second call and the press follow
    // with no frame between. The balance cannot be what stops them: 1000 - 160 leaves 840, enough
    // to pay 160 again.
    evolve->activate();
    EXPECT_TRUE(evolve->is_disabled());
    evolve->activate();
    ASSERT_TRUE(press("BattleSettings/UpLevelButton"));
    EXPECT_EQ(player().gene1_frag, 840);
    EXPECT_EQ(table<Role>()[0].level, 5);
    EXPECT_EQ(count(played_effects(), "UpLevel"), 1);
    advance(1.0);
    EXPECT_FALSE(shown("UpLevelButton"));
    EXPECT_FALSE(shown("UpLevelDescBg"));
    // The row does not leave a hole: it says the unit is done.
    EXPECT_TRUE(shown("EvolutionDone"));
    EXPECT_EQ(text("EvolutionDoneText"), "已满级");
    const Role unit = table<Role>()[0];
    // The table keeps the plain output_limit and the card adds the bonus of level 5. Multiplying
    // before dividing matters for whole numbers: a limit of 5 gives 15 / 2 = 7, while 3 / 2 taken
    // first would give 5.
    EXPECT_EQ(text("WormNum"), std::to_string(unit.output_limit * 3 / 2) + "[color=#6abe30] (+50%)[/color]");
    for (const char* stat : {"HealthNum", "PowerNum", "MoveSpeedNum", "AttackSpeedNum"})
        EXPECT_NE(text(stat).find("(+50%)"), std::string::npos) << stat;
    EXPECT_EQ(text("DistanceNum").find("+50%"), std::string::npos);
    // The saved level is the one that counts: at 5 nothing more is paid.
    EXPECT_EQ(evolve_role({hub().tables, hub().ledger, game->battle_events(), hub().clock()}, 0), SquadResult::refused);
    EXPECT_EQ(player().gene1_frag, 840);
}

// Controls and sprites keep their place and size differently, so both are brought to one
// rectangle, taking a sprite's position as its top left corner. Anything else, null included,
// gives an empty rectangle, which inside() turns down.
engine::Rect rect_of(engine::Node* n) {
    if (auto* c = dynamic_cast<engine::Control*>(n)) return c->global_rect();
    if (auto* a = dynamic_cast<engine::AnimatedSprite*>(n)) {
        const engine::Vec2 at = a->global_position();
        return {at.x, at.y, a->size.x, a->size.y};
    }
    return {};
}

// The comparisons are strict, so rectangles that only touch do not overlap: one spanning x from 0
// to 10 and one starting at 10 are apart.
bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Shrinks the outer rectangle by the margin on all four sides; touching that border still counts
// as inside. With a square of 100 and a margin of 6, the inner one must lie between 6 and 94. The
// width check keeps an empty rectangle from passing.
bool inside(const engine::Rect& in, const engine::Rect& out, double margin) {
    return in.w > 0 && in.x >= out.x + margin && in.y >= out.y + margin && in.x + in.w <= out.x + out.w - margin &&
           in.y + in.h <= out.y + out.h - margin;
}

// On the card and on a roster entry, the deploy marker stays within the frame's rim and the
// grade's numeral keeps clear of the type icon and the frame's top right stud; a squad
// slot's round badge stays inside its square.
TEST_F(SquadSetupTest, TheDeployMarkerAndGradeNumeralStayInsideThePicture) {
    find_ores(true);
    edit_roles([](std::vector<Role>& r) {
        r[0].state = 3;
        r[0].go_time = 10;
    });
    // The grade numeral is shown in high contrast, and the deploy marker needs state 3; without
    // both, the two ASSERT_TRUE checks on visibility below would stop the test.
    hub().preferences.set_high_contrast(true);
    open();
    ASSERT_TRUE(select(0));
    for (const std::string prefix : {"RoleCard/", "SingleRole0/"}) {
        // The card's nodes carry the suffix and the roster entry's do not: RoleCard/GoAnimaCopy
        // against SingleRole0/GoAnima.
        const std::string suffix = prefix == "RoleCard/" ? "Copy" : "";
        SCOPED_TRACE(prefix);
        const engine::Rect picture = rect_of(find("BattleSettings/" + prefix + "RoleQuality" + suffix));
        const engine::Rect marker = rect_of(find("BattleSettings/" + prefix + "GoAnima" + suffix));
        const engine::Rect grade = rect_of(find("BattleSettings/" + prefix + "RoleGrade" + suffix));
        const engine::Rect type = rect_of(find("BattleSettings/" + prefix + "RoleType" + suffix));
        ASSERT_TRUE(shown(prefix + "GoAnima" + suffix));
        ASSERT_TRUE(shown(prefix + "RoleGrade" + suffix));
        // Both distances scale with the shorter side, so the card and the smaller entry share one
        // rule. A picture 100 wide and 120 high gives a rim of 6 and a stud of 18.
        const double rim = 0.06 * std::min(picture.w, picture.h), stud = 0.18 * std::min(picture.w, picture.h);
        EXPECT_TRUE(inside(marker, picture, rim));
        EXPECT_TRUE(inside(grade, picture, 0));
        EXPECT_FALSE(overlap(grade, type));
        EXPECT_FALSE(overlap(grade, {picture.x + picture.w - stud, picture.y, stud, stud}));
    }
    ASSERT_TRUE(shown("SelectQuality/Slot1"));
    const engine::Rect square = rect_of(find("BattleSettings/SlotBack1"));
    EXPECT_TRUE(inside(rect_of(find("BattleSettings/SelectQuality/Slot1")), square, 0.06 * square.w));
    EXPECT_TRUE(inside(rect_of(find("BattleSettings/SelectType/Slot1")), square, 0.06 * square.w));
}

// Every step reads the same way: "N级进化：" then what it raises.
TEST(EvolutionSteps, EachStepNamesItsLevelWithTheSamePunctuation) {
    for (int level = 0; level < max_level; ++level) {
        const auto step = evolution_step(level);
        ASSERT_TRUE(step) << level;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The step asked for at level 0 must name level 1. The next check keeps the ASCII
        // colon out in favour of the full-width one.
        EXPECT_EQ(step->desc.rfind(std::to_string(level + 1) + "级进化：", 0), 0u) << step->desc;
        EXPECT_EQ(step->desc.find(':'), std::string::npos) << step->desc;
    }
    EXPECT_FALSE(evolution_step(max_level));
}

TEST_F(SquadSetupTest, EvolutionCostComesFromTheSavedLevel) {
    find_ores(true);
    unlock_first(1);
    set_balance(gene1_id, 45);
    open();
    ASSERT_TRUE(select(0));
    EXPECT_EQ(text("UpLevelText"), "10 进化");
    EXPECT_EQ(text("HealthNum").find("+50%"), std::string::npos);
    // The table moved on behind the card: the next level costs 40, not the 10 shown.
    edit_roles([](std::vector<Role>& r) { r[0].level = 2; });
    ASSERT_TRUE(press("BattleSettings/UpLevelButton"));
    // 45 - 40 = 5. Paying the 10 on the card would have left 35, so the remainder tells which
    // level set the price.
    EXPECT_EQ(player().gene1_frag, 5);
    EXPECT_EQ(table<Role>()[0].level, 3);
    advance(1.0);
    EXPECT_EQ(text("UpLevelText"), "80 进化");
    EXPECT_TRUE(button("UpLevelButton")->is_disabled());
    // Short of fragments: the toast, and the level stays.
    button("UpLevelButton")->set_disabled(false);
    ASSERT_TRUE(press("BattleSettings/UpLevelButton"));
    EXPECT_EQ(toasts(), std::vector<std::string>{"基因碎片数量不足"});
    EXPECT_EQ(table<Role>()[0].level, 3);
    EXPECT_EQ(player().gene1_frag, 5);
}

TEST_F(SquadSetupTest, SquadHoldsFourAndWithdrawnSlotsMoveUp) {
    find_ores(true);
    unlock_first(6);
    BattleSettings* s = open();
    // A copy taken once, so the units used below stay the same even if the roster on screen is
    // sorted anew. Six units are unlocked and come first, which makes order[4] a fifth unit that
    // could otherwise be deployed.
    const std::vector<int> order = roster();
    // Deploy four, one after the other, each pressed while the last one still animates.
    std::vector<int> deployed;
    for (int k = 0; k < 4; ++k) {
        const int id = order[static_cast<std::size_t>(k)];
        ASSERT_TRUE(select(id));
        ASSERT_TRUE(press("BattleSettings/GoButton"));
        // Moves only the clock and not the fixture's advance(), so the presses fall on different
        // times while the animations stay unfinished.
        hub().clock().advance(1);
        deployed.push_back(id);
        EXPECT_EQ(s->squad(), deployed);
    }
    EXPECT_TRUE(button("GoButton")->is_disabled());
    // A fifth, pressed at once, cannot join: the slots were rebuilt before the animation.
    ASSERT_TRUE(select(order[4]));
    EXPECT_TRUE(button("GoButton")->is_disabled());
    ASSERT_TRUE(press("BattleSettings/GoButton"));
    EXPECT_EQ(deploy_role({hub().tables, hub().ledger, game->battle_events(), hub().clock()}, order[4]), SquadResult::refused);
    EXPECT_EQ(table<Role>()[static_cast<std::size_t>(order[4])].state, 2);
    advance(0.5);
    EXPECT_EQ(text("EnsureGoText"), "上阵");

    // The second slot withdraws its unit; the third and fourth move up.
    ASSERT_TRUE(press("BattleSettings/SelectButton/Slot2"));
    EXPECT_EQ(s->squad(), (std::vector<int>{deployed[0], deployed[2], deployed[3]}));
    EXPECT_EQ(table<Role>()[static_cast<std::size_t>(deployed[1])].go_time, 0);
    EXPECT_FALSE(shown("SelectButton/Slot4"));
    // The selected unit is still order[4], refused a moment ago; the freed place makes its button
    // usable again.
    EXPECT_FALSE(button("GoButton")->is_disabled());
    advance(0.5);
    EXPECT_EQ(find_as<RoleEntry>("SingleRole" + std::to_string(deployed[1]))->select_button()->is_disabled(), false);

    // The selected unit's own slot withdraws it as the go button does, with the card's animation.
    ASSERT_TRUE(select(deployed[0]));
    EXPECT_EQ(text("EnsureGoText"), "取消上阵");
    ASSERT_TRUE(press("BattleSettings/SelectButton/Slot1"));
    EXPECT_EQ(s->squad(), (std::vector<int>{deployed[2], deployed[3]}));
    advance(0.5);
    EXPECT_EQ(text("EnsureGoText"), "上阵");
}

TEST_F(SquadSetupTest, ReturnClosesTheScreen) {
    open();
    ASSERT_TRUE(press("BattleSettings/ReturnBattle"));
    advance(0.05);
    // Looks for the node itself, so a screen that was merely hidden would fail here.
    EXPECT_EQ(find("BattleSettings"), nullptr);
    EXPECT_EQ(events_named("close_battle_settings").size(), 1u);
    EXPECT_EQ(events_named("hide_gift_reward_desc").size(), 1u);
    EXPECT_EQ(count(played_effects(), "EnterScene"), 1);
}

TEST_F(SquadSetupTest, OreIconsNameTheirOreAndEntriesDragTheRoster) {
    open();
    show_entry(0);
    ASSERT_TRUE(press("BattleSettings/SingleRole0/UnLockOre2"));
    EXPECT_EQ(events_named("show_gift_reward_desc").size(), 1u);
    auto* tip = find_as<engine::Label>("GiftRwardDesc");
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->is_visible_in_tree());
    EXPECT_EQ(tip->text, table<Ore>()[1].ore_name);
    // The pointer over the last entry, scrolled into view, moving down: the roster follows it.
    const int last = roster().back();
    show_entry(last);
    // Drops what the steps so far recorded, so the single drag event counted below comes from the
    // pointer moves.
    clear_records();
    auto* list = find_as<engine::ScrollList>("BattleSettings/RoleList");
    const double before = list->scroll_offset();
    // The roster must start scrolled down: at offset 0 it could not go further up, and the last
    // check would have nothing to measure.
    ASSERT_GT(before, 0);
    const engine::Rect entry = find_as<engine::Control>("SingleRole" + std::to_string(last) + "/RoleSelectBt")->global_rect();
    game->pointer({engine::PointerEvent::Kind::Move, entry.x + 20, entry.y + 20, false});
    game->frame(1.0 / 60);
    EXPECT_EQ(events_named("drag").size(), 1u);
    EXPECT_TRUE(list->is_following());
    // The pointer goes 60 lower than before. The entries move down with it, which makes the scroll
    // offset smaller.
    game->pointer({engine::PointerEvent::Kind::Move, entry.x + 20, entry.y + 80, false});
    game->frame(1.0 / 60);
    EXPECT_LT(list->scroll_offset(), before);
}

}  // namespace
}  // namespace game
