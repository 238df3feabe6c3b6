/*
 * Checks how a planet view gathers ore income into a pool, shows it, pays it to the player and
 * stores it, and how the view stands among its neighbours in the scene. Tests drive the game
 * through hub events and button presses, then compare three places that can differ: the label, the
 * player's balance and the saved Planet row. Ore events raise the pool at once, while the saved
 * row follows on a timer, on a pause or exit, and on harvest. The second fixture unlocks another
 * planet where needed and checks order, visibility and background pictures.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SlotsFixture.h"
#include "core/records/MineKind.h"
#include "core/records/Planet.h"
#include "core/records/PlayerRecord.h"
#include "game/MainScene.h"

namespace game {
namespace {

class HarvestPoolTest : public testing::SlotsFixture {
protected:
    // No mine is built, so nothing but the test fills the pool.
    void start_with_pool(double income) {
        // The tables are filled inside the callback because the views take their starting pool
        // from them; income set after the start would not show in the label.
        start_with([income](Mining& h) {
            set_built(h, {});
            set_coins(h, 0);
            set_income(h, 1, income);
        });
    }
    // The ore event needs a mine kind, but the pool figures checked here depend just on planet
    // number and value, so the first row will do.
    MineKind any_kind() { return table<MineKind>()[0]; }
    // Reads row 0, planet 1, from the stored table and not from the view, so it can lag behind the
    // label until a save happens.
    double saved_income() { return table<Planet>()[0].income; }
};

TEST_F(HarvestPoolTest, PaysTheWholePoolAndEmptiesItOnDiskAtOnce) {
    // 1234 is shown as 1.23k, yet the payment below must be the full 1234: the rounding belongs to
    // the label alone.
    start_with_pool(1.234e3);
    EXPECT_EQ(label("PlanetView1/NumLabel"), "1.23k");

    ASSERT_TRUE(press("PlanetView1/HarvestButton"));
    EXPECT_DOUBLE_EQ(player().star_coin, 1234);
    // Written with the payment, not at the next notice: a crash now cannot pay it again.
    EXPECT_EQ(saved_income(), 0);
    EXPECT_EQ(label("PlanetView1/NumLabel"), "0");
    EXPECT_TRUE(played("CoinDrop"));
    EXPECT_EQ(events_named("harvest").size(), 1u);

    // Starting again from the stored data proves both halves were written: the pool stays at 0 and
    // the balance keeps its 1234.
    restart();
    EXPECT_EQ(label("PlanetView1/NumLabel"), "0");
    EXPECT_DOUBLE_EQ(player().star_coin, 1234);
}

TEST_F(HarvestPoolTest, EmptyPoolOrHeldPointerPaysNothing) {
    start_with_pool(0);
    // The press itself succeeds, as the button is not disabled by an empty pool. The refusal shows
    // in the missing harvest event and sound.
    ASSERT_TRUE(press("PlanetView1/HarvestButton"));
    game->hub().events.on_click_harvest.emit();
    EXPECT_TRUE(events_named("harvest").empty());
    EXPECT_FALSE(played("CoinDrop"));

    game->hub().events.get_ore_value.emit(1, any_kind(), 40);
    // While this hold object lives, both routes to a harvest, the button and the hub event, are
    // refused. The 40 must stay in the pool and not be lost.
    auto hold = game->hub().is_handle_mouse_action.hold();
    ASSERT_TRUE(press("PlanetView1/HarvestButton"));
    game->hub().events.on_click_harvest.emit();
    EXPECT_EQ(player().star_coin, 0);
    EXPECT_EQ(label("PlanetView1/NumLabel"), "40");

    hold.release();
    // The same event that was refused a moment ago now pays the 40, so the hold was the sole
    // obstacle.
    game->hub().events.on_click_harvest.emit();
    EXPECT_EQ(player().star_coin, 40);
    EXPECT_EQ(events_named("harvest").size(), 1u);
}

TEST_F(HarvestPoolTest, CountsOnlyItsOwnPlanetsOre) {
    start_with_pool(0);
    auto& ev = game->hub().events;
    ev.get_ore_value.emit(1, any_kind(), 0.5);
    // Sent between two ores of planet 1 so that a view ignoring the planet number would show
    // 101.25 in place of 0.5 + 0.75 = 1.25.
    ev.get_ore_value.emit(2, any_kind(), 100);
    ev.get_ore_value.emit(1, any_kind(), 0.75);
    EXPECT_EQ(label("PlanetView1/NumLabel"), "1.25");
    EXPECT_DOUBLE_EQ(find_as<PlanetView>("PlanetView1")->pool(), 1.25);

    // A later set-up call is not for this view any more.
    Planet other = table<Planet>()[2];
    // Row 2 describes planet 3. A view that still listened would take over that identity, and
    // PlanetView1 would vanish under its new name.
    ev.get_planet_index.emit(other);
    EXPECT_NE(find("PlanetView1"), nullptr);
    EXPECT_EQ(find("PlanetView3"), nullptr);
}

TEST_F(HarvestPoolTest, PoolIsSavedOnNoticesOnExitAndEveryHalfMinute) {
    start_with_pool(0);
    auto& ev = game->hub().events;
    ev.get_ore_value.emit(1, any_kind(), 5);
    // Stops just short of the half minute, so the 5 is in the pool but not yet saved; the next 1.5
    // seconds carry the clock to 30.5.
    advance(29);
    EXPECT_EQ(saved_income(), 0);
    advance(1.5);
    EXPECT_EQ(saved_income(), 5);

    ev.get_ore_value.emit(1, any_kind(), 2);
    // A pause must not wait for the next half minute. The saved figure is the whole pool, 5 + 2 =
    // 7, and not the last gain.
    game->notice(engine::AppNotice::Pause);
    EXPECT_EQ(saved_income(), 7);
    ev.get_ore_value.emit(1, any_kind(), 3);
    ev.exit_game.emit();
    EXPECT_EQ(saved_income(), 10);

    ASSERT_TRUE(press("PlanetView1/HarvestButton"));
    // After a harvest the pause writes the pool again, so this catches a view that would put the
    // old 10 back on disk.
    game->notice(engine::AppNotice::Pause);
    EXPECT_EQ(saved_income(), 0);
}

TEST_F(HarvestPoolTest, OutputTipFloatsUpAndGoes) {
    start_with_pool(0);
    // The tip is placed 20 left of and 30 above the given point: (300, 500) becomes (280, 470).
    game->hub().events.show_output_tip.emit(1, {300, 500}, 1500);
    engine::Node* layer = find("PlanetView1/ore_tip");
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->child_count(), 1);
    auto* tip = dynamic_cast<engine::Label*>(layer->child(0));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->text, "+1.5k");
    EXPECT_EQ(tip->global_position(), (engine::Vec2{280, 470}));
    advance(0.5);
    EXPECT_LT(tip->global_position().y, 470);
    // Brings the tip's age to 1.1 seconds, by which time it must have removed itself from the
    // layer; otherwise tips would pile up.
    advance(0.6);
    EXPECT_EQ(layer->child_count(), 0);

    game->hub().events.show_output_tip.emit(2, {300, 500}, 1500);
    EXPECT_EQ(layer->child_count(), 0);
}

TEST_F(HarvestPoolTest, OresComingOutTogetherShareOneCountedTipThatStaysOnScreen) {
    start_with_pool(0);
    auto& events = game->hub().events;
    engine::Node* layer = find("PlanetView1/ore_tip");
    // Lists the texts in child order, which lets the test check the count of tips, their wording
    // and their sequence in one comparison.
    auto tips = [&] {
        std::vector<std::string> out;
        for (int i = 0; i < layer->child_count(); ++i) out.push_back(dynamic_cast<engine::Label*>(layer->child(i))->text);
        return out;
    };
    // A triple output side by side, a lone ore of another mine, one at the right edge.
    for (double x : {300.0, 345.0, 390.0}) events.show_output_tip.emit(1, {x, 500}, 275.34);
    // Same value and same x as the first ore, but 220 lower, so it must not be counted into the ×3
    // tip.
    events.show_output_tip.emit(1, {300, 720}, 275.34);
    // The usual offset would put this tip at x 720, and with a width of 130 it would reach 850. It
    // has to be moved left to 620 or less to end by 750.
    events.show_output_tip.emit(1, {740, 500}, 8.63);
    EXPECT_EQ(tips(), (std::vector<std::string>{"+275.34 ×3", "+275.34", "+8.63"}));
    EXPECT_EQ(dynamic_cast<engine::Control*>(layer->child(0))->global_position(), (engine::Vec2{280, 470}));
    EXPECT_LE(dynamic_cast<engine::Control*>(layer->child(2))->global_position().x + 130, 750);
    // A later output of the same mine has a tip of its own.
    advance(0.3);
    // After 0.3 seconds the earlier three tips are still on the layer, so a separate tip makes
    // four; merging would leave three.
    events.show_output_tip.emit(1, {300, 500}, 275.34);
    EXPECT_EQ(tips().size(), 4u);
}

class PlanetOrderTest : public testing::SlotsFixture {};

TEST_F(PlanetOrderTest, BroughtToFrontStandsJustUnderTheMenu) {
    start_with([](Mining& h) {
        auto planets = h.tables.read<Planet>();
        planets[1].is_unlock = 2;
        planets[1].unlock_order = 2;
        h.tables.write(planets);
        PlayerRecord p = h.player();
        p.unlock_planet_num = 2;
        h.save_player(p);
    });
    engine::Node* scene = game->main_scene();
    auto* one = find_as<PlanetView>("PlanetView1");
    auto* two = find_as<PlanetView>("PlanetView2");
    ASSERT_TRUE(one && two);
    advance(0.1);
    EXPECT_TRUE(one->is_on_show());
    EXPECT_FALSE(two->is_on_show());

    game->hub().events.alter_mineral_order.emit(2);
    const auto& kids = scene->children();
    // The menu's index is read after the reorder, since moving a view shifts the indices of its
    // siblings.
    const int menu = find("ButtonUI")->index_in_parent();
    EXPECT_EQ(kids[static_cast<std::size_t>(menu - 1)].get(), two);
    EXPECT_TRUE(two->is_on_show());
    EXPECT_FALSE(one->is_on_show());
    EXPECT_TRUE(shown("PlanetView2/HarvestButton"));
    EXPECT_FALSE(shown("PlanetView1/HarvestButton"));
    // Only the view in front holds its background; the one behind has let its picture go.
    auto background = [this](const char* path) { return find_as<engine::TextureRect>(path)->texture; };
    EXPECT_TRUE(background("PlanetView2/Background"));
    EXPECT_FALSE(background("PlanetView1/Background"));

    // A panel standing after the menu does not push the view above the menu.
    scene->add<engine::Control>("LatePanel");
    // Repeats the move with a child behind the menu, which tells "just before the menu" apart from
    // "second to last child".
    game->hub().events.alter_mineral_order.emit(1);
    EXPECT_EQ(one->index_in_parent(), find("ButtonUI")->index_in_parent() - 1);
    EXPECT_TRUE(one->is_on_show());
    EXPECT_TRUE(background("PlanetView1/Background"));
    EXPECT_FALSE(background("PlanetView2/Background"));
}

TEST_F(PlanetOrderTest, HarvestPanelStepsAsideWhileAnotherScreenIsOpen) {
    start_with([](Mining&) {});
    auto* panel = find_as<engine::Control>("PlanetView1/HarvestCoin");
    ASSERT_NE(panel, nullptr);
    // A copy of the resting position, taken before the panel moves, to compare with exactly at the
    // end.
    const engine::Vec2 home = panel->position;
    game->hub().events.open_battle.emit();
    EXPECT_GT(panel->global_rect().y, 1334);
    game->hub().events.close_battle.emit();
    // The return takes time: after 0.1 seconds the panel is back above y 1334, and by 0.25 seconds
    // it must rest exactly at home.
    advance(0.1);
    EXPECT_LT(panel->position.y, 1334);
    advance(0.15);
    EXPECT_EQ(panel->position, home);
}

}  // namespace
}  // namespace game
