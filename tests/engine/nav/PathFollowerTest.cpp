/*
 * Checks two ways of moving over walkable ground: a follower that uses up distance along a fixed
 * path, and a crowd whose agents steer around each other. The follower tests share one L-shaped
 * path and need no region. The crowd test builds a region first, and the crowd is made from it.
 */
#include <gtest/gtest.h>

#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavRegion.h"
#include "engine/nav/PathFollower.h"

namespace engine {
namespace {

// Two legs of 100 and 50, so 150 in all with one corner at (100, 0).
std::shared_ptr<const NavPath> l_path() {
    auto p = std::make_shared<NavPath>();
    p->points = {{0, 0}, {100, 0}, {100, 50}};
    p->reaches_goal = true;
    return p;
}

TEST(PathFollower, WalksTheExactDistanceAroundCorners) {
    PathFollower f(l_path(), {0, 0});
    EXPECT_DOUBLE_EQ(f.remaining(), 150);
    // 100 of the 120 reach the corner and the other 20 go down the second leg. The next advance
    // has only 30 left to use, so it stops at the end.
    f.advance(120);
    EXPECT_NEAR(f.position().x, 100, 1e-9);
    EXPECT_NEAR(f.position().y, 20, 1e-9);
    EXPECT_FALSE(f.finished());
    f.advance(100);
    EXPECT_TRUE(f.finished());
    EXPECT_EQ(f.position(), (Vec2{100, 50}));
}

TEST(PathFollower, StartsOffThePathAndWalksToItFirst) {
    PathFollower f(l_path(), {0, -40});
    EXPECT_DOUBLE_EQ(f.remaining(), 190);
    f.advance(40);
    EXPECT_EQ(f.position(), (Vec2{0, 0}));
    // (95, 3) is about 5.8 from the corner, within the 6 passed here, so the corner counts as
    // reached.
    f.set_position({95, 3}, 6);  // moved by someone else, near the corner
    EXPECT_EQ(f.next_point(), (Vec2{100, 50}));
    EXPECT_TRUE(f.at_last_point());
}

TEST(NavCrowd, AgentsPassEachOtherHeadOn) {
    NavLayout l;
    l.bounds = {0, 0, 400, 200};
    l.agent_radius = 8;
    l.cell_size = 4;
    NavRegion region(l);
    NavCrowd crowd(region, 8, 10);
    ASSERT_TRUE(crowd.valid());
    NavAgentParams p;
    p.radius = 8;
    const int a = crowd.add_agent({50, 100}, p);
    const int b = crowd.add_agent({350, 100}, p);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    EXPECT_EQ(crowd.add_agent({50, -500}, p), -1);  // off the ground
    double closest = 1e9;
    for (int i = 0; i < 60 * 8; ++i) {
        // Aimed afresh each frame, since stepping aside changes the direction to the target.
        crowd.request_velocity(a, (Vec2{360, 100} - crowd.position(a)).normalized() * 60);
        crowd.request_velocity(b, (Vec2{40, 100} - crowd.position(b)).normalized() * 60);
        crowd.update(1.0 / 60);
        closest = std::min(closest, (crowd.position(a) - crowd.position(b)).length());
    }
    EXPECT_GT(crowd.position(a).x, 300);
    EXPECT_LT(crowd.position(b).x, 100);
    EXPECT_GT(closest, 12);  // they stepped aside rather than through each other
    crowd.remove_agent(a);
    EXPECT_EQ(crowd.agent_count(), 1);
    crowd.remove_agent(a);  // twice is harmless
    EXPECT_EQ(crowd.agent_count(), 1);
}

}  // namespace
}  // namespace engine
