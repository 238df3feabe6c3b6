/*
 * Checks paths as plain geometry, then a node that travels along them and signals its arrival.
 * Points on a path are asked for by share of its length, from 0 to 1, and not by curve parameter.
 * The node tests set a path, start a travel or set the progress directly, and count arrivals
 * around the moment the end is due.
 */
#include "SceneTest.h"
#include "engine/gfx/PathFollow.h"

using engine::Path;
using engine::PathFollow;
using engine::Vec2;

namespace {
void expect_near(Vec2 got, Vec2 want, double tol = 1e-6) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
}
}  // namespace

TEST(Path, PolylineIsMeasuredByLength) {
    // 100 right then 300 down: a quarter of the way is 100 along, the corner.
    Path p = Path::polyline({{0, 0}, {100, 0}, {100, 300}});
    EXPECT_DOUBLE_EQ(p.length(), 400);
    expect_near(p.point_at(0), {0, 0});
    expect_near(p.point_at(0.125), {50, 0});
    expect_near(p.point_at(0.25), {100, 0});
    // Half of 400 is 200: the first 100 reach the corner and the other 100 go down.
    expect_near(p.point_at(0.5), {100, 100});
    expect_near(p.point_at(1), {100, 300});
    // Shares outside 0 to 1 are held at the nearer end.
    expect_near(p.point_at(7), {100, 300});
    expect_near(p.point_at(-1), {0, 0});
    expect_near(p.direction_at(0.1), {1, 0});
    expect_near(p.direction_at(0.9), {0, 1});
}

TEST(Path, CurvesPassThroughTheirEnds) {
    Path q = Path::quadratic({0, 0}, {50, -100}, {100, 0});
    expect_near(q.point_at(0), {0, 0});
    expect_near(q.point_at(1), {100, 0});
    // Symmetric curve: halfway by length is the apex, B(0.5) = (50, -50).
    expect_near(q.point_at(0.5), {50, -50}, 1e-6);
    // The ends are 100 apart in a straight line, so a bent curve has to be longer.
    EXPECT_GT(q.length(), 100);

    Path c = Path::cubic({0, 0}, {0, -100}, {100, -100}, {100, 0});
    expect_near(c.point_at(1), {100, 0});
    // The cubic at its middle has y = (3 * -100 + 3 * -100) / 8 = -75. The curve is symmetric, so
    // half the length falls there too.
    expect_near(c.point_at(0.5), {50, -75}, 1e-6);

    Path chain;
    chain.line_to({0, 0}).line_to({10, 0}).quadratic_to({20, 0}, {20, 10});
    expect_near(chain.end(), {20, 10});
}

TEST(Path, DegeneratePathsDoNotBreak) {
    Path empty;
    expect_near(empty.point_at(0.5), {0, 0});
    expect_near(empty.direction_at(0.5), {0, 0});
    // Two equal points make a path of length 0, where a share of the length can't be worked out by
    // division. The point itself must come back.
    Path dot = Path::polyline({{5, 5}, {5, 5}});
    EXPECT_EQ(dot.length(), 0);
    expect_near(dot.point_at(0.5), {5, 5});
}

class PathFollowTest : public SceneTest {};

TEST_F(PathFollowTest, TravelsAtSpeedAndArrivesOnce) {
    auto* f = add<PathFollow>();
    auto* rider = f->add<engine::Node>("Rider");
    f->set_path(Path::polyline({{0, 0}, {120, 0}}));
    int arrived = 0;
    f->arrived.connect(f->life(), [&] { ++arrived; });
    // 120 units at 60 per second take 2 s. The checks at 1.95 s and 2.05 s lie on either side of
    // the arrival.
    f->travel(60);
    run_for(1);
    expect_near(f->position, {60, 0});
    expect_near(rider->global_position(), {60, 0});
    EXPECT_NEAR(f->progress(), 0.5, 1e-9);
    run_for(0.95);
    EXPECT_EQ(arrived, 0);
    run_for(0.1);
    EXPECT_EQ(arrived, 1);
    expect_near(f->position, {120, 0});
    EXPECT_FALSE(f->is_travelling());
    run_for(1);
    EXPECT_EQ(arrived, 1);
}

TEST_F(PathFollowTest, ProgressSetDirectlyArrivesWhenItReachesTheEnd) {
    auto* f = add<PathFollow>();
    f->set_path(Path::quadratic({0, 0}, {100, 100}, {200, 0}));
    int arrived = 0;
    f->arrived.connect(f->life(), [&] { ++arrived; });
    f->set_progress(0.5);
    EXPECT_EQ(arrived, 0);
    f->set_progress(1);
    // Already at the end, so this raises nothing. Going back to 0 makes a new arrival possible,
    // and 2 counts as reaching the end.
    f->set_progress(1);
    EXPECT_EQ(arrived, 1);
    f->set_progress(0);
    f->set_progress(2);
    EXPECT_EQ(arrived, 2);
}

TEST_F(PathFollowTest, TravelForTakesThatLongEvenOnAnEmptyPath) {
    auto* f = add<PathFollow>();
    f->set_path(Path::cubic({0, 0}, {0, 100}, {100, 100}, {100, 0}));
    int arrived = 0;
    f->arrived.connect(f->life(), [&] { ++arrived; });
    // The time is given here instead of a speed, so the length of the curve doesn't matter.
    f->travel_for(0.5);
    run_for(0.45);
    EXPECT_EQ(arrived, 0);
    run_for(0.1);
    EXPECT_EQ(arrived, 1);

    auto* still = add<PathFollow>();
    int still_arrived = 0;
    still->arrived.connect(still->life(), [&] { ++still_arrived; });
    // This node has no path, so it arrives on the first frame and doesn't wait out the second
    // asked for.
    still->travel_for(1);
    run_frames(1);
    EXPECT_EQ(still_arrived, 1);
}

TEST_F(PathFollowTest, LoopingTravelStartsOver) {
    auto* f = add<PathFollow>();
    f->set_path(Path::polyline({{0, 0}, {100, 0}}));
    f->loop = true;
    int arrived = 0;
    f->arrived.connect(f->life(), [&] { ++arrived; });
    f->travel(100);
    // 150 units on a path of 100 is one full round and 50 more. Passing the end in a loop doesn't
    // count as an arrival.
    run_for(1.5);
    EXPECT_NEAR(f->position.x, 50, 1e-6);
    EXPECT_EQ(arrived, 0);
    EXPECT_TRUE(f->is_travelling());
}
