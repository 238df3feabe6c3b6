/*
 * Runs coroutine tasks on a scene node and checks when they start, resume and die. Starting a task
 * runs its body up to the first wait; after that, simulated frames or an emitted signal carry it
 * on. Helper tasks write to a log owned by the test, so the order of entries shows how control
 * passed through each wait. The last tests end a task from outside, by freeing its node or
 * stopping its tasks, and watch a local in the coroutine frame to see that the frame was
 * destroyed.
 */
#include <string>
#include <vector>

#include "SceneTest.h"
#include "engine/scene/Tween.h"

using engine::Node;
using engine::Signal;
using engine::Task;

class TaskTest : public SceneTest {};

namespace {
// The text is taken by value so the coroutine frame keeps its own copy after the caller's
// temporary string has gone. The node and the log are references, so both must outlive the wait.
Task wait_then(Node& n, double s, std::vector<std::string>& log, std::string what) {
    co_await n.wait(s);
    log.push_back(what);
}

Task inner(Node& n, std::vector<std::string>& log) {
    log.push_back("inner start");
    co_await n.wait(0.2);
    log.push_back("inner end");
}

Task outer(Node& n, std::vector<std::string>& log) {
    log.push_back("outer start");
    // The outer task stays suspended until the inner one ends, then goes on in the same run:
    // "inner end" and "outer after inner" both appear at 0.2 s.
    co_await inner(n, log);
    log.push_back("outer after inner");
    co_await n.wait(0.1);
    log.push_back("outer end");
}
}  // namespace

TEST_F(TaskTest, WaitResumesAfterItsTime) {
    auto* n = add("N");
    std::vector<std::string> log;
    n->start(wait_then(*n, 0.5, log, "done"));
    EXPECT_EQ(n->running_task_count(), 1);
    run_for(0.45);
    EXPECT_TRUE(log.empty());
    run_for(0.05);
    EXPECT_EQ(log, std::vector<std::string>{"done"});
    // The count is read one frame after the log entry, so the finished task need not be dropped
    // within the frame that resumed it.
    run_frames(1);
    EXPECT_EQ(n->running_task_count(), 0);
}

TEST_F(TaskTest, ZeroWaitStillWaitsAFrame) {
    auto* n = add("N");
    std::vector<std::string> log;
    n->start(wait_then(*n, 0, log, "done"));
    EXPECT_TRUE(log.empty());
    run_frames(1);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(TaskTest, AwaitsASignalOnceAndDropsItsArguments) {
    auto* n = add("N");
    Signal<int, std::string> sig;
    int resumed = 0;
    // The captures live in the closure, not in the coroutine frame, so the closure has to stay in
    // scope while the task is suspended.
    auto task = [&]() -> Task {
        co_await engine::next(sig);
        ++resumed;
    };
    n->start(task());
    EXPECT_EQ(resumed, 0);
    sig.emit(7, "x");
    // The emit itself resumes the task; no frame has to run in between.
    EXPECT_EQ(resumed, 1);
    sig.emit(8, "y");
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(sig.listener_count(), 0u);
}

TEST_F(TaskTest, AwaitsATweensEnd) {
    auto* n = add("N");
    bool done = false;
    auto task = [&]() -> Task {
        engine::Tween* t = n->create_tween();
        t->property(n, engine::Tween::Property::Position, engine::Vec2{50, 0}, 0.3);
        co_await engine::next(t->finished);
        EXPECT_EQ(n->position.x, 50);
        done = true;
    };
    n->start(task());
    run_for(0.25);
    EXPECT_FALSE(done);
    run_for(0.05);
    EXPECT_TRUE(done);
}

TEST_F(TaskTest, NestedTaskRunsToItsEndInsideTheOuter) {
    auto* n = add("N");
    std::vector<std::string> log;
    n->start(outer(*n, log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    run_for(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer after inner"}));
    run_for(0.1);
    EXPECT_EQ(log.back(), "outer end");
}

// Whatever a task waits on, freeing its node destroys the frame (its locals die) and the
// code after the wait never runs, even when the awaited thing happens later.
TEST_F(TaskTest, FreeingTheNodeDestroysTheFrameUnresumed) {
    enum class Wait { Time, Signal, Tween, Nested };
    for (Wait kind : {Wait::Time, Wait::Signal, Wait::Tween, Wait::Nested}) {
        auto* n = add("N");
        auto* other = add("Other");
        Signal<> sig;
        bool destroyed = false, resumed = false;
        auto nested = [](Node& node) -> Task { co_await node.wait(0.5); };
        auto task = [&]() -> Task {
            DeathFlag local(&destroyed);
            switch (kind) {
                case Wait::Time: co_await n->wait(0.5); break;
                case Wait::Signal: co_await engine::next(sig); break;
                case Wait::Tween: {
                    // The tween belongs to another node, so it outlives the waiting one.
                    engine::Tween* t = other->create_tween();
                    t->interval(0.5);
                    co_await engine::next(t->finished);
                    break;
                }
                case Wait::Nested: co_await nested(*n); break;
            }
            resumed = true;
        };
        n->start(task());
        // 0.2 s is short of the 0.5 s waits, so in each case the task is still suspended when its
        // node is freed.
        run_for(0.2);
        EXPECT_FALSE(destroyed);
        n->queue_free();
        EXPECT_FALSE(destroyed) << "freed at the end of the frame, not at once";
        run_frames(1);
        EXPECT_TRUE(destroyed) << int(kind);
        // The emit and the extra second make each awaited thing come due after the free, which
        // would expose a waiter left behind.
        sig.emit();
        run_for(1);
        EXPECT_FALSE(resumed) << int(kind);
        other->queue_free();
        run_frames(1);
    }
}

TEST_F(TaskTest, StopTasksDestroysFramesAndTheNodeLivesOn) {
    auto* n = add("N");
    bool destroyed = false, resumed = false;
    auto task = [&]() -> Task {
        DeathFlag local(&destroyed);
        co_await n->wait(0.2);
        resumed = true;
    };
    n->start(task());
    n->stop_tasks();
    // The frame is gone as soon as stop_tasks returns, whereas queue_free leaves it alive until
    // the end of the frame.
    EXPECT_TRUE(destroyed);
    run_for(1);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(n->running_task_count(), 0);
}
