#include <gtest/gtest.h>

#include <vector>

#include "core/records/Adventure.h"
#include "core/records/Planet.h"
#include "core/records/PlayerRecord.h"
#include "engine/platform/Random.h"
#include "explore/EventDraw.h"
#include "explore/PlanetDraw.h"

namespace game {
namespace {

// Six blocks of six planets, grade k in block k; planet 1 held.
std::vector<Planet> six_blocks() {
    std::vector<Planet> planets(36);
    for (int i = 0; i < 36; ++i) {
        planets[static_cast<std::size_t>(i)].planet_id = i + 1;
        planets[static_cast<std::size_t>(i)].planet_lv = i / 6 + 1;
    }
    planets[0].is_unlock = 2;
    planets[0].unlock_order = 1;
    return planets;
}

void set_state(std::vector<Planet>& planets, int first, int last, int state) {
    for (int i = first; i <= last; ++i) planets[static_cast<std::size_t>(i)].is_unlock = state;
}

int block_of(std::size_t position) { return static_cast<int>(position) / 6 + 1; }

TEST(PlanetDraw, TwoFindsInTheOpenRangeThenOneFromTheNextBlock) {
    auto planets = six_blocks();
    PlayerRecord player;
    player.cur_extract_pool = 1;
    player.dis_end_times = 0;
    engine::Random random(7);

    auto first = draw_planet(planets, player, random);
    auto second = draw_planet(planets, player, random);
    ASSERT_TRUE(first.picked && second.picked);
    EXPECT_EQ(block_of(*first.picked), 1);
    EXPECT_EQ(block_of(*second.picked), 1);
    EXPECT_NE(*first.picked, *second.picked);
    EXPECT_EQ(player.dis_end_times, 2);

    auto third = draw_planet(planets, player, random);
    ASSERT_TRUE(third.picked);
    EXPECT_EQ(block_of(*third.picked), 2);
    EXPECT_EQ(planets[*third.picked].is_unlock, 1);
    EXPECT_EQ(player.dis_end_times, 0);
    EXPECT_EQ(player.cur_extract_pool, 1);
    // The two found in block 1 and not taken are back in the draw; the held one stays held.
    EXPECT_EQ(planets[*first.picked].is_unlock, 0);
    EXPECT_EQ(planets[*second.picked].is_unlock, 0);
    EXPECT_EQ(planets[0].is_unlock, 2);
    EXPECT_TRUE(third.changed);
}

TEST(PlanetDraw, OpensABlockWhenTheNextOneHasNothingLeft) {
    auto planets = six_blocks();
    set_state(planets, 6, 11, 2);  // block 2 all held
    planets[3].is_unlock = 1;
    PlayerRecord player;
    player.cur_extract_pool = 1;
    player.dis_end_times = 2;
    engine::Random random(3);
    auto d = draw_planet(planets, player, random);
    ASSERT_TRUE(d.picked);
    EXPECT_EQ(player.cur_extract_pool, 2);
    EXPECT_EQ(player.dis_end_times, 0);
    EXPECT_EQ(block_of(*d.picked), 3);
    EXPECT_EQ(planets[3].is_unlock, 0);  // the new open range is reset too
}

TEST(PlanetDraw, PickFollowsTheQueuedDraw) {
    auto planets = six_blocks();
    PlayerRecord player;
    engine::Random random(1);
    random.queue(2);  // third of the unfound planets 2..6 of block 1
    auto d = draw_planet(planets, player, random);
    ASSERT_TRUE(d.picked);
    EXPECT_EQ(*d.picked, 3u);
    random.queue(99);  // out of range: clamped, never a crash
    d = draw_planet(planets, player, random);
    ASSERT_TRUE(d.picked);
    EXPECT_EQ(*d.picked, 5u);
}

TEST(PlanetDraw, WithEverythingFoundAnUntakenPlanetComesAgainUnsaved) {
    auto planets = six_blocks();
    set_state(planets, 1, 35, 2);
    planets[20].is_unlock = 1;
    PlayerRecord player;
    player.cur_extract_pool = 6;
    player.dis_end_times = 1;
    player.unlock_planet_num = 10;
    player.replace_planet_num = 24;
    engine::Random random(5);
    auto d = draw_planet(planets, player, random);
    ASSERT_TRUE(d.picked);
    EXPECT_EQ(*d.picked, 20u);
    EXPECT_FALSE(d.changed);
    EXPECT_EQ(player.dis_end_times, 1);

    planets[20].is_unlock = 3;
    player.replace_planet_num = 25;
    d = draw_planet(planets, player, random);
    EXPECT_FALSE(d.picked);
    EXPECT_FALSE(d.changed);
}

TEST(PlanetDraw, LastBlocksDrawFromTheWholeTable) {
    auto planets = six_blocks();
    set_state(planets, 1, 35, 2);
    set_state(planets, 14, 15, 0);  // two unfound left in block 3
    planets[30].is_unlock = 1;
    PlayerRecord player;
    player.cur_extract_pool = 6;
    player.dis_end_times = 2;
    engine::Random random(11);
    auto d = draw_planet(planets, player, random);
    ASSERT_TRUE(d.picked);
    EXPECT_TRUE(*d.picked == 14u || *d.picked == 15u);
    EXPECT_EQ(player.dis_end_times, 0);
    EXPECT_EQ(planets[30].is_unlock, 0);
}

TEST(EventDraw, AvailabilityFollowsDoneMarksAndPrerequisites) {
    std::vector<Adventure> events(5);
    events[0].adventure_repeat = 1;         // repeatable, open
    events[1].is_done = 1;                  // one-time, answered
    events[2].unlock_factor = 1;            // waits on 1: open
    events[3].unlock_factor = 4;            // waits on 4, not done
    events[4].unlock_factor = 17;           // names no event
    EXPECT_EQ(available_events(events), (std::vector<std::size_t>{0, 2}));
    for (auto& e : events) e.is_done = 1;
    engine::Random random(1);
    EXPECT_FALSE(draw_event(events, random));
}

TEST(EventDraw, AnEventMetInTheLastTenExplorationsWaitsWhileOthersAreOpen) {
    std::vector<Adventure> events(12);
    for (auto& e : events) e.adventure_repeat = 1;
    engine::Random random(5);
    RecentOutcomes recent;
    // Draw after draw: no event comes back within ten explorations while others are open.
    std::vector<std::optional<std::size_t>> history;
    for (int n = 0; n < 60; ++n) {
        const auto e = draw_event(events, random, recent);
        ASSERT_TRUE(e);
        for (std::size_t back = 1; back <= recent_span && back <= history.size(); ++back)
            EXPECT_NE(history[history.size() - back], e) << "draw " << n;
        history.push_back(e);
        note_exploration(recent, e);
        if (n % 4 == 0) {  // a planet found now and then counts as an exploration too
            history.push_back(std::nullopt);
            note_exploration(recent, std::nullopt);
        }
    }
    EXPECT_LE(recent.size(), recent_span);
    // With only met events open, one of them comes back rather than none.
    std::vector<Adventure> two(2);
    for (auto& e : two) e.adventure_repeat = 1;
    RecentOutcomes both{0, 1};
    EXPECT_TRUE(draw_event(two, random, both));
}

}  // namespace
}  // namespace game
