/*
 * Drives timer nodes with simulated time and counts how often their timeout signal fires. Each
 * test adds a timer, connects a counter under the timer's own life, starts it and runs frames.
 * Besides plain counting, the tests cover holding, stopping and restarting, a single very long
 * frame, and time scales inherited from a node above.
 */
#include "SceneTest.h"
#include "engine/scene/Timer.h"

using engine::Timer;

class TimerTest : public SceneTest {};

TEST_F(TimerTest, FiresByMode) {
    struct Case {
        bool one_shot;
        double wait;
        double run;
        int fires;
    };
    // A repeating 0.25 s timer run for 1.1 s fires at 0.25, 0.5, 0.75 and 1.0; the fifth would be
    // due at 1.25. A one-shot fires once however long it runs.
    const Case cases[] = {
        {true, 1.0, 0.99, 0},
        {true, 1.0, 1.0, 1},
        {true, 1.0, 5.0, 1},
        {false, 0.5, 3.0, 6},
        {false, 0.25, 1.1, 4},
    };
    for (const Case& c : cases) {
        auto* t = add<Timer>("T", c.wait, c.one_shot ? Timer::Mode::OneShot : Timer::Mode::Repeating);
        int fires = 0;
        t->timeout.connect(t->life(), [&] { ++fires; });
        t->start();
        run_for(c.run);
        EXPECT_EQ(fires, c.fires) << "one_shot=" << c.one_shot << " wait=" << c.wait << " run=" << c.run;
        // Only a one-shot that has fired counts as stopped: in the 0.99 s row it is still running,
        // and a repeating timer goes on.
        EXPECT_EQ(t->is_stopped(), c.one_shot && c.fires > 0);
        t->queue_free();
        run_frames(1);
    }
}

TEST_F(TimerTest, TimeLeftCountsDownAndHoldKeepsIt) {
    auto* t = add<Timer>("T", 1.0, Timer::Mode::OneShot);
    int fires = 0;
    t->timeout.connect(t->life(), [&] { ++fires; });
    EXPECT_EQ(t->time_left(), 0);  // not started
    t->start();
    run_for(0.4);
    EXPECT_NEAR(t->time_left(), 0.6, 1e-6);
    // Held time does not count: 5 s pass and 0.6 s are still left, which 0.55 and then 0.05 use up
    // after the release.
    t->set_hold(true);
    run_for(5.0);
    EXPECT_NEAR(t->time_left(), 0.6, 1e-6);
    EXPECT_EQ(fires, 0);
    t->set_hold(false);
    run_for(0.55);
    EXPECT_EQ(fires, 0);
    run_for(0.05);
    EXPECT_EQ(fires, 1);
    EXPECT_EQ(t->time_left(), 0);
}

TEST_F(TimerTest, StopAndRestart) {
    auto* t = add<Timer>("T", 0.5, Timer::Mode::Repeating);
    int fires = 0;
    t->timeout.connect(t->life(), [&] { ++fires; });
    t->start();
    run_for(0.3);
    t->stop();
    run_for(2);
    EXPECT_EQ(fires, 0);
    t->start(0.2);
    EXPECT_NEAR(t->time_left(), 0.2, 1e-9);
    run_for(0.2);
    EXPECT_EQ(fires, 1);
}

TEST_F(TimerTest, AFrameLongerThanTheWaitFiresOnce) {
    auto* t = add<Timer>("T", 0.1, Timer::Mode::Repeating);
    int fires = 0;
    t->timeout.connect(t->life(), [&] { ++fires; });
    t->start();
    // One frame is passed directly because run_for would split the second into many. Ten waits fit
    // into it, yet a single fire is expected, with no backlog left to catch up on.
    tree.frame(1.0);
    EXPECT_EQ(fires, 1);
    EXPECT_GT(t->time_left(), 0);
}

namespace {
// Counts the physics time it is given.
struct PhysicsClock : engine::Node {
    double seen = 0;
    // Adding up dt gives the scaled total whether the scale brings more steps or longer ones.
    void physics_process(double dt) override { seen += dt; }
};
}  // namespace

// A subtree's time scale reaches everything below it: timers fire, tweens and physics
// steps run that many times as fast, and the rest of the tree keeps its pace.
TEST_F(TimerTest, ATimeScaleSpeedsUpItsSubtreeOnly) {
    auto* fast = add<engine::Node>("Fast");
    fast->time_scale = 2;
    // The timer sits below an unscaled node, so the scale has to pass down through it: 3 s at
    // double pace make 6 fires.
    auto* inner = fast->add<engine::Node>("Inner")->add<Timer>("T", 1.0, Timer::Mode::Repeating);
    auto* outer = add<Timer>("T", 1.0, Timer::Mode::Repeating);
    auto* clock = fast->add<PhysicsClock>();
    int inner_fires = 0, outer_fires = 0;
    inner->timeout.connect(inner->life(), [&] { ++inner_fires; });
    outer->timeout.connect(outer->life(), [&] { ++outer_fires; });
    inner->start();
    outer->start();
    run_for(3.0);
    EXPECT_EQ(inner_fires, 6);
    EXPECT_EQ(outer_fires, 3);
    EXPECT_NEAR(clock->seen, 6.0, 1e-9);
    fast->time_scale = 1;
    run_for(1.0);
    EXPECT_EQ(inner_fires, 7);
}
