/*
 * The ten places of the planet bar are checked as held, open or locked, both when the bar is made
 * from a save and when events change it while it runs. A test writes the tables or the player
 * record first and emits the event afterwards, because the bar takes its new state from what is
 * stored. Presses and the mining sound are checked against the planet currently on show.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "core/records/Planet.h"
#include "core/records/PlayerRecord.h"
#include "mining/PlanetBar.h"
#include "mining/PlanetSlot.h"

namespace game {
namespace {

// The type-7 record of the shipped table: 5 + (level - 1), 10 at the top level.
constexpr int limit_buff = 16;

class PlanetBarTest : public testing::MenuFixture {
protected:
    PlanetSlot* slot(int i) { return find_as<PlanetSlot>("PlanetSelect/PlanetSlot" + std::to_string(i)); }
    // 'h' held, 'o' open, 'l' locked, one letter per position.
    std::string states() {
        std::string s;
        for (int i = 1; i <= 10; ++i) {
            PlanetSlot* p = slot(i);
            // A missing slot gives '?', so a short bar fails with a readable string. Holding a
            // planet is asked first, so a held place is shown as 'h' whatever its lock says.
            s += !p ? '?' : p->holds_planet() ? 'h' : p->is_locked() ? 'l' : 'o';
        }
        return s;
    }
    // The level must be in the table before type 7 is announced, since the event carries only the
    // type and not the new level.
    void buy_limit_level(int index, int level) {
        set_buff_levels({{index, level}});
        game->hub().events.update_task_list.emit(7);
    }
};

TEST_F(PlanetBarTest, PositionsFollowHeldCountAndLimit) {
    struct Case {
        int held, limit;
        const char* states;
    };
    for (const Case& c : {Case{1, 3, "hoolllllll"}, Case{3, 3, "hhhlllllll"}, Case{2, 6, "hhoooollll"},
                          Case{10, 10, "hhhhhhhhhh"}}) {
        SCOPED_TRACE(c.states);
        boot_menu({c.held, c.limit, {}});
        EXPECT_EQ(states(), c.states);
        for (int i = 1; i <= 10; ++i) {
            // Held and open positions take presses; only closed ones do not.
            EXPECT_EQ(slot(i)->is_disabled(), i > std::max(c.held, c.limit)) << i;
            if (i <= c.held) {
                EXPECT_EQ(slot(i)->planet_id(), i);
            }
        }
        EXPECT_TRUE(slot(1)->is_pressed());
    }
}

TEST_F(PlanetBarTest, RaisingTheLimitOpensThatPositionAndStoresIt) {
    boot_menu({2, 4, {}});
    EXPECT_EQ(states(), "hhoollllll");
    buy_limit_level(limit_buff, 2);  // V = 6
    EXPECT_EQ(player().unlock_planet_limit, 6);
    EXPECT_EQ(states(), "hhoooollll");
}

// Level 2 gives 6, below a stored 7, and level 8 gives 5 + 7 = 12, beyond the ten places; both
// leave the limit as it was. Level 6 gives exactly 10, which is accepted and moves the limit from
// 4 to 10.
TEST_F(PlanetBarTest, LimitValuesThatNameNoHigherPositionChangeNothing) {
    struct Case {
        int index, level, limit_before, limit_after;
    };
    // Below the stored limit, above ten, or no buff at all.
    for (const Case& c : {Case{limit_buff, 2, 7, 7}, Case{limit_buff, 8, 4, 4}, Case{limit_buff, 0, 4, 4},
                          Case{limit_buff, 6, 4, 10}}) {
        SCOPED_TRACE(c.level);
        boot_menu({2, c.limit_before, {}});
        buy_limit_level(c.index, c.level);
        EXPECT_EQ(player().unlock_planet_limit, c.limit_after);
        // A limit of 7 with two planets held reads "hh", five 'o' and three 'l'.
        EXPECT_EQ(states(), std::string(2, 'h') + std::string(c.limit_after - 2, 'o') + std::string(10 - c.limit_after, 'l'));
    }
}

TEST_F(PlanetBarTest, LimitBoughtBeforeAStopIsAppliedWhenTheBarIsMade) {
    // The level was saved but update_task_list(7) never reached the bar.
    boot_menu({2, 4, {{limit_buff, 3}}});  // V = 7
    // Making the bar is enough to raise the stored 4 to 5 + 2 = 7; no event is emitted here.
    EXPECT_EQ(player().unlock_planet_limit, 7);
    EXPECT_EQ(states(), "hhooooolll");
}

TEST_F(PlanetBarTest, PressingAPlanetRaisesAlterMineralOrder) {
    boot_menu({3, 3, {}});
    std::vector<int> raised;
    game->hub().events.alter_mineral_order.connect([&](int id) { raised.push_back(id); });
    ASSERT_TRUE(press("PlanetSelect/PlanetSlot2"));
    EXPECT_EQ(raised, std::vector<int>{2});
    EXPECT_TRUE(slot(2)->is_pressed());
    EXPECT_FALSE(slot(1)->is_pressed());
    // An empty position does nothing.
    ASSERT_TRUE(press("PlanetSelect/PlanetSlot5"));
    EXPECT_EQ(raised, std::vector<int>{2});
}

TEST_F(PlanetBarTest, RebuildOnANewPlanetSelectsTheHint) {
    boot_menu({2, 4, {}});
    // A third planet is won.
    auto planets = table<Planet>();
    // Index 6 is the planet with id 7. Its order of 3 decides its place on the bar, not its
    // position in the table.
    planets[6].is_unlock = 2;
    planets[6].unlock_order = 3;
    game->hub().tables.write(planets);
    PlayerRecord p = player();
    p.unlock_planet_num = 3;
    game->hub().save_player(p);
    // The event comes last, because the bar is rebuilt from the planets and the player record
    // saved above.
    game->hub().events.get_planet_index.emit(planets[6]);
    EXPECT_EQ(states(), "hhhollllll");
    EXPECT_EQ(slot(3)->planet_id(), 7);
    EXPECT_TRUE(slot(3)->is_pressed());
    EXPECT_FALSE(slot(1)->is_pressed());
    // The old slots are out of reach at once.
    int named = 0;
    // Counted with no frame run since the event, so a replaced slot that kept its name would be
    // found here as a second one.
    for (auto& c : find("PlanetSelect")->children()) named += c->name() == "PlanetSlot1";
    EXPECT_EQ(named, 1);
}

TEST_F(PlanetBarTest, MiningClinksOnlyForThePlanetOnShowAndNotWhileAScreenIsOpen) {
    boot_menu({2, 3, {}});
    auto& events = game->hub().events;
    auto clinks = [&] {
        const auto fx = played_effects();
        return std::count(fx.begin(), fx.end(), "Mining");
    };
    // The first planet is on show after the start, so output from planet 2 stays silent. The
    // counts below add up over the whole test: 0, 1, still 1 while the gift screen is open, then
    // 2.
    events.show_output_tip.emit(2, {100, 500}, 5);
    EXPECT_EQ(clinks(), 0);
    events.show_output_tip.emit(1, {100, 500}, 5);
    EXPECT_EQ(clinks(), 1);
    events.open_gift.emit();
    events.show_output_tip.emit(1, {100, 500}, 5);
    EXPECT_EQ(clinks(), 1);
    events.close_gift.emit();
    events.show_output_tip.emit(1, {100, 500}, 5);
    EXPECT_EQ(clinks(), 2);
}

}  // namespace
}  // namespace game
