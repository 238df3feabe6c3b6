/*
 * Checks how bodies move and collide, what sensors report, and how handles behave when bodies are
 * switched off, destroyed or replaced. Most tests build a World, add circles and sensors to it,
 * run a number of fixed steps and then read the recorded enter and leave reports. Sensor callbacks
 * run during a step or its flush, so reports are checked only after the run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

constexpr double step = 1.0 / 60;

struct Seen {
    ShapeId sensor;
    BodyId other;
    bool entered;
};

// A world with a recorder for sensor reports.
struct World {
    PhysicsWorld w;
    std::vector<Seen> seen;

    // The layer number becomes one category bit, while the mask is given as ready bits. The
    // default mask lets the body meet all 16 layers.
    BodyId circle(Vec2 at, double radius, int layer, std::uint16_t mask = 0xffff, BodyKind kind = BodyKind::Dynamic) {
        BodyId b = w.create_body({.kind = kind, .position = at});
        w.add_shape(b, {.radius = radius, .category = layer_bit(layer), .mask = mask});
        return b;
    }
    ShapeId sensor(BodyId b, double radius, std::uint16_t mask) {
        ShapeId s = w.add_shape(b, {.radius = radius, .category = layer_bit(8), .mask = mask, .sensor = true});
        // The callback keeps a pointer to this World, so a World must stay where it was built once
        // it has a sensor.
        w.on_sensor(s, [this](ShapeId id, BodyId other, bool entered) { seen.push_back({id, other, entered}); });
        return s;
    }
    void run(int steps) {
        for (int i = 0; i < steps; ++i) w.step(step);
    }
};

TEST(PhysicsWorld, VelocityMovesABodyThatSlidesAlongAWall) {
    // The wall's left face is at 110 - 10 = 100, so a circle of radius 10 stops with its centre at
    // x = 90. One second at 100 per second takes y from 100 to 200. The velocity is set before
    // each step to keep up the push into the wall.
    World t;
    // A wall along x = 100; the body pushes right and down into it.
    BodyId wall = t.w.create_body({.kind = BodyKind::Static, .position = {110, 300}});
    t.w.add_shape(wall, {.kind = ShapeSpec::Kind::Box, .half_size = {10, 300}});
    BodyId b = t.circle({80, 100}, 10, 1);
    for (int i = 0; i < 60; ++i) {
        t.w.set_velocity(b, {100, 100});
        t.w.step(step);
    }
    const Vec2 p = t.w.position(b);
    EXPECT_NEAR(p.x, 90, 1.0) << "stopped by the wall";
    EXPECT_NEAR(p.y, 200, 3.0) << "slid along it at its own vertical speed";
}

TEST(PhysicsWorld, SensorsSeeOnlyTheLayersOfTheirMaskAndNeverOtherSensors) {
    struct Case {
        int layer;
        bool seen;
    };
    const Case cases[] = {{3, false}, {4, true}, {5, true}, {1, false}};
    for (const Case& c : cases) {
        // A new world for each case, so reports from one layer can't be counted for the next.
        World t;
        BodyId watcher = t.circle({0, 0}, 5, 3);
        // The other body is 50 away, well within the radius of 100, so only the mask decides
        // whether it is seen.
        t.sensor(watcher, 100, layer_bit(4) | layer_bit(5));
        // The watched body's mask leaves out the sensor's category: a sensor still sees it.
        BodyId other = t.circle({50, 0}, 5, c.layer, layer_bit(1));
        t.run(2);
        ASSERT_EQ(t.seen.size(), c.seen ? 1u : 0u) << "layer " << c.layer;
        if (c.seen) {
            EXPECT_EQ(t.seen[0].other, other);
            EXPECT_TRUE(t.seen[0].entered);
        }
    }
    World t;
    BodyId a = t.circle({0, 0}, 5, 3, 0);
    BodyId b = t.circle({500, 0}, 5, 4, 0);
    t.sensor(a, 100, 0xffff);
    t.w.add_shape(b, {.radius = 100, .category = layer_bit(4), .mask = 0xffff, .sensor = true});
    t.run(2);
    EXPECT_TRUE(t.seen.empty()) << "overlapping sensors, distant solids";
}

TEST(PhysicsWorld, AStaticBodyIsSensedByAMovingSensorThatEntersAndLeavesIt) {
    World t;
    BodyId base = t.circle({0, 0}, 20, 5, 0xffff, BodyKind::Static);
    // This body has a sensor and no solid shape, so the base doesn't stop it. It covers 300 * 1.5
    // = 450 units, from y = 200 to about -250, and overlaps the base while its centre is within 20
    // + 5 = 25 of it. That gives one enter and one leave.
    BodyId shot = t.w.create_body({.position = {0, 200}});
    t.sensor(shot, 5, layer_bit(5));
    for (int i = 0; i < 90; ++i) {
        t.w.set_velocity(shot, {0, -300});
        t.w.step(step);
    }
    ASSERT_EQ(t.seen.size(), 2u);
    EXPECT_TRUE(t.seen[0].entered);
    EXPECT_FALSE(t.seen[1].entered);
    EXPECT_EQ(t.seen[1].other, base);
}

TEST(PhysicsWorld, ReportsMayChangeTheWorldAndSwitchedOffBodiesLeaveAtTheSafePoint) {
    World t;
    BodyId hunter = t.circle({0, 0}, 5, 3);
    ShapeId area = t.w.add_shape(hunter, {.radius = 60, .category = layer_bit(8), .mask = layer_bit(4), .sensor = true});
    std::vector<BodyId> prey;
    // Placed at x = 30, 35 and 40, all inside the sensor's radius of 60, so all three enter in the
    // first step.
    for (int i = 0; i < 3; ++i) prey.push_back(t.circle({30.0 + i * 5, 0}, 5, 4));
    std::vector<std::pair<BodyId, bool>> heard;
    BodyId spawned;
    t.w.on_sensor(area, [&](ShapeId, BodyId other, bool entered) {
        heard.push_back({other, entered});
        // Everything a game does on a report: none of it may meet a locked world.
        if (entered && other == prey[0]) t.w.set_enabled(other, false);
        if (entered && other == prey[1]) t.w.destroy_body(other);
        // The null check limits this to one spawn, though three bodies enter. The new body is out
        // of the sensor's reach and on a layer outside its mask, so it adds no report.
        if (entered && spawned.is_null()) spawned = t.circle({400, 400}, 5, 1);
    });
    t.run(1);
    EXPECT_FALSE(t.w.is_valid(prey[1])) << "a destroyed body's handle is stale at once";
    EXPECT_FALSE(t.w.is_enabled(prey[0]));
    EXPECT_TRUE(t.w.is_valid(spawned));
    int entered = 0, left = 0;
    for (auto& [body, in] : heard) (in ? entered : left) += 1;
    EXPECT_EQ(entered, 3);
    EXPECT_EQ(left, 2) << "the switched-off and the destroyed body leave within the same step's flush";
    // Only prey[2] is still inside.
    EXPECT_EQ(t.w.overlap_count(), 1);

    heard.clear();
    t.w.set_enabled(prey[0], true);
    // The callback is still in place and switches prey[0] off again when it enters, so only the
    // first report is checked.
    t.run(2);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front().first, prey[0]) << "switched on again, it enters again";
    EXPECT_TRUE(heard.front().second);
}

TEST(PhysicsWorld, ASlotReusedAfterDestructionNeverAnswersToTheOldHandle) {
    World t;
    BodyId old = t.circle({0, 0}, 5, 1);
    t.w.destroy_body(old);
    // Carries out the destruction before the next body is made, so that its slot can be taken
    // again.
    t.w.flush();
    BodyId fresh = t.circle({10, 10}, 5, 1);
    EXPECT_EQ(fresh.index, old.index);
    EXPECT_FALSE(t.w.is_valid(old));
    EXPECT_TRUE(t.w.is_valid(fresh));
    // Both handles have the same index, yet a move through the stale one must leave the new body
    // at x = 10.
    t.w.set_position(old, {999, 999});
    EXPECT_NEAR(t.w.position(fresh).x, 10, 1e-4);
    EXPECT_EQ(t.w.body_count(), 1);
}

TEST(PhysicsWorld, AMaskClearedAtRunTimeEmptiesTheSensor) {
    World t;
    BodyId a = t.circle({0, 0}, 5, 3);
    ShapeId s = t.sensor(a, 100, layer_bit(4));
    t.circle({40, 0}, 5, 4);
    t.run(1);
    ASSERT_EQ(t.seen.size(), 1u);
    // Neither body moves after this. The leave report comes from the mask change alone, at the
    // next step.
    t.w.set_mask(s, 0);
    t.run(1);
    ASSERT_EQ(t.seen.size(), 2u);
    EXPECT_FALSE(t.seen[1].entered);
    EXPECT_EQ(t.w.overlap_count(), 0);
}

}  // namespace
}  // namespace engine
