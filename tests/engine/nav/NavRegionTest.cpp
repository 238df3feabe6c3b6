#include <gtest/gtest.h>


#include "engine/nav/NavPathCache.h"
#include "engine/nav/NavRegion.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// A wall across the middle of a 400 x 400 ground, open only at its right end.
NavLayout walled_ground() {
    NavLayout l;
    l.bounds = {0, 0, 400, 400};
    l.blocked_rects = {{0, 180, 330, 40}};
    l.agent_radius = 8;
    l.cell_size = 4;
    return l;
}

bool segment_crosses_rect(Vec2 a, Vec2 b, const Rect& r) {
    for (int i = 0; i <= 200; ++i) {
        const Vec2 p = lerp(a, b, i / 200.0);
        if (r.contains(p)) return true;
    }
    return false;
}

TEST(NavRegion, BuildsAndWalksAroundAWall) {
    NavRegion region(walled_ground());
    ASSERT_TRUE(region.valid());
    EXPECT_GT(region.polygon_count(), 0);
    EXPECT_TRUE(region.is_walkable({100, 100}));
    EXPECT_FALSE(region.is_walkable({100, 200}));  // inside the wall
    EXPECT_FALSE(region.is_walkable({100, 185}));  // too near it for the walker's radius

    const NavPath path = region.find_path({50, 100}, {50, 300});
    ASSERT_GE(path.points.size(), 3u);
    EXPECT_TRUE(path.reaches_goal);
    EXPECT_NEAR(path.points.front().x, 50, 1);
    EXPECT_NEAR(path.points.back().y, 300, 1);
    const Rect wall = walled_ground().blocked_rects[0];
    for (std::size_t i = 1; i < path.points.size(); ++i)
        EXPECT_FALSE(segment_crosses_rect(path.points[i - 1], path.points[i], wall)) << "leg " << i;
    // The way round passes the gap, so it is much longer than the straight line.
    EXPECT_GT(path.length(), 2 * 200.0);
    double right_most = 0;
    for (Vec2 p : path.points) right_most = std::max(right_most, p.x);
    EXPECT_GT(right_most, 330);
}

TEST(NavRegion, CircularHolesAreAvoided) {
    NavLayout l;
    l.bounds = {0, 0, 300, 300};
    l.blocked_circles = {{{150, 150}, 60}};
    l.agent_radius = 6;
    l.cell_size = 3;
    NavRegion region(l);
    ASSERT_TRUE(region.valid());
    const NavPath path = region.find_path({150, 20}, {150, 280});
    ASSERT_GE(path.points.size(), 3u);
    for (std::size_t i = 1; i < path.points.size(); ++i)
        for (int k = 0; k <= 50; ++k)
            EXPECT_GE((lerp(path.points[i - 1], path.points[i], k / 50.0) - Vec2{150, 150}).length(), 59.0);
}

TEST(NavRegion, UnreachableGoalEndsAtTheNearestReachablePoint) {
    // The wall now closes the ground off completely: the lower half cannot be reached.
    NavLayout l = walled_ground();
    l.blocked_rects = {{0, 180, 400, 40}};
    NavRegion region(l);
    ASSERT_TRUE(region.valid());
    const NavPath path = region.find_path({50, 100}, {300, 300});
    ASSERT_FALSE(path.points.empty());
    EXPECT_FALSE(path.reaches_goal);
    EXPECT_LT(path.points.back().y, 180);  // stops on its own side of the wall
    EXPECT_GT(path.points.back().x, 250);  // as near the goal as that side goes

    // A goal inside a hole is walked to the hole's edge.
    const NavPath into_hole = region.find_path({50, 100}, {200, 190});
    ASSERT_FALSE(into_hole.points.empty());
    EXPECT_LT(into_hole.points.back().y, 180);
}

TEST(NavRegion, StartsInsideAHoleFromItsEdge) {
    NavLayout l;
    l.bounds = {0, 0, 750, 1334};
    l.blocked_circles = {{{130, 870}, 60}};
    NavRegion region(l);
    const NavPath path = region.find_path({130, 870}, {375, 1165});
    ASSERT_FALSE(path.points.empty());
    EXPECT_TRUE(path.reaches_goal);
    EXPECT_GE((path.points.front() - Vec2{130, 870}).length(), 60);
    EXPECT_LT((path.points.front() - Vec2{130, 870}).length(), 90);
}

TEST(NavRegion, NothingWalkableGivesStraightPaths) {
    Log log;
    log.set_echo_to_stderr(false);
    std::vector<std::string> lines;
    log.add_listener([&](const std::string& s) { lines.push_back(s); });
    NavLayout l;
    l.bounds = {0, 0, 100, 100};
    l.blocked_rects = {{-10, -10, 120, 120}};
    NavRegion region(l, &log);
    EXPECT_FALSE(region.valid());
    EXPECT_FALSE(lines.empty());
    const NavPath path = region.find_path({10, 10}, {90, 90});
    ASSERT_EQ(path.points.size(), 2u);
    EXPECT_EQ(path.points.back(), (Vec2{90, 90}));
    EXPECT_FALSE(region.nearest_walkable({50, 50}).has_value());
}

TEST(NavPathCache, SharesOnePathPerStartAndGoal) {
    NavRegion region(walled_ground());
    NavPathCache cache(region, 4);
    auto a = cache.path({50, 100}, {50, 300});
    auto b = cache.path({50.2, 99.8}, {50, 300});
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(cache.queries(), 1u);
    auto c = cache.path({60, 100}, {50, 300});
    EXPECT_NE(a.get(), c.get());
    for (int i = 0; i < 10; ++i) cache.path({10.0 + i, 20}, {50, 300});
    EXPECT_EQ(cache.size(), 4u);  // bounded: the oldest go
    EXPECT_EQ(a->points.size(), b->points.size());  // a held path outlives its eviction
}

TEST(NavRegion, BuildsTheViewGround) {
    NavLayout l;
    l.bounds = {0, 0, 750, 1334};
    for (double y : {870.0, 650.0, 430.0})
        for (double x : {130.0, 620.0}) l.blocked_circles.push_back({{x, y}, 60});
    NavRegion region(l);  // its build time: BM_nav_region_of_the_view
    EXPECT_TRUE(region.valid());
}

}  // namespace
}  // namespace engine
