/*
 * Checks the easing curves as plain functions, then tweens that apply them to nodes over simulated
 * frames. A node creates a tween, steps are added to it, and they run one after another unless
 * marked parallel; the finished signal comes after the last. Most checks stop partway to compare a
 * value with the one worked out for that moment. The last tests separate the node that owns a
 * tween from the node it changes, as freeing each has a different effect.
 */
#include "SceneTest.h"
#include "engine/scene/Easing.h"
#include "engine/scene/Tween.h"

using engine::Ease;
using engine::Node;
using engine::Tween;
using engine::Vec2;

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease e : {Ease::Linear, Ease::QuadIn, Ease::QuadOut, Ease::QuadInOut, Ease::CubicOut, Ease::SineInOut,
                   Ease::BackOut, Ease::BounceOut, Ease::ElasticOut}) {
        EXPECT_DOUBLE_EQ(engine::ease(e, 0), 0) << int(e);
        EXPECT_DOUBLE_EQ(engine::ease(e, 1), 1) << int(e);
        // A value just short of the end catches a curve that reaches one only through a special
        // case at t = 1.
        EXPECT_NEAR(engine::ease(e, 0.999999), 1, 1e-3) << int(e);
    }
}

TEST(Easing, KnownMidPoints) {
    struct Case {
        Ease e;
        double t, want;
    };
    // QuadIn at 0.5 is 0.5 * 0.5 = 0.25, and QuadOut mirrors it to 0.75. BounceOut first touches 1
    // at 1 / 2.75, so 0.5 already lies in the second arc.
    const Case cases[] = {
        {Ease::Linear, 0.25, 0.25}, {Ease::QuadIn, 0.5, 0.25},   {Ease::QuadOut, 0.5, 0.75},
        {Ease::QuadInOut, 0.25, 0.125}, {Ease::SineInOut, 0.5, 0.5}, {Ease::BounceOut, 1 / 2.75, 1.0},
        {Ease::BounceOut, 0.5, 0.765625},
    };
    for (const Case& c : cases) EXPECT_NEAR(engine::ease(c.e, c.t), c.want, 1e-9) << int(c.e) << " at " << c.t;
    // A bounce never leaves [0, 1] on the way.
    for (int i = 0; i <= 100; ++i) {
        double v = engine::ease(Ease::BounceOut, i / 100.0);
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 1 + 1e-12);
    }
}

class TweenTest : public SceneTest {};

TEST_F(TweenTest, PropertyReachesItsEndValueForEachEase) {
    for (Ease e : {Ease::Linear, Ease::QuadIn, Ease::QuadOut, Ease::BounceOut, Ease::ElasticOut}) {
        // Each ease gets a new node, so each tween starts from position zero.
        auto* n = add("N");
        n->create_tween()->property(n, Tween::Property::Position, Vec2{300, -40}, 0.5, e);
        // Halfway through 0.5 s, x is 300 times the eased 0.5: 150 for Linear, 75 for QuadIn and
        // 225 for QuadOut.
        run_for(0.25);
        if (e == Ease::Linear) {
            EXPECT_NEAR(n->position.x, 150, 1e-6);
        } else if (e == Ease::QuadIn) {
            EXPECT_NEAR(n->position.x, 75, 1e-6);
        } else if (e == Ease::QuadOut) {
            EXPECT_NEAR(n->position.x, 225, 1e-6);
        }
        // This runs past the end, to 0.55 s in all. The end value must be met exactly, even by
        // curves that swing around it.
        run_for(0.3);
        EXPECT_EQ(n->position, (Vec2{300, -40})) << int(e);
        n->queue_free();
    }
}

TEST_F(TweenTest, StepsRunInSequenceUnlessParallel) {
    auto* seq = add("Seq");
    auto* par = add("Par");
    Tween* ts = seq->create_tween();
    ts->property(seq, Tween::Property::Position, Vec2{100, 0}, 1.0);
    ts->property(seq, Tween::Property::Opacity, 0.0, 1.0);
    Tween* tp = par->create_tween();
    tp->property(par, Tween::Property::Position, Vec2{100, 0}, 1.0);
    // The parallel mark makes this step run alongside the one before it, so this tween ends at 1 s
    // and the sequential one at 2 s.
    tp->parallel().property(par, Tween::Property::Opacity, 0.0, 1.0);
    int seq_done = 0, par_done = 0;
    ts->finished.connect([&] { ++seq_done; });
    tp->finished.connect([&] { ++par_done; });

    run_for(0.5);
    EXPECT_NEAR(seq->opacity, 1, 1e-9);  // second step not begun
    EXPECT_NEAR(par->opacity, 0.5, 1e-6);
    run_for(0.5);
    EXPECT_EQ(par_done, 1);
    EXPECT_EQ(seq_done, 0);
    run_for(0.5);
    EXPECT_NEAR(seq->opacity, 0.5, 1e-6);
    run_for(0.5);
    EXPECT_EQ(seq_done, 1);
    // Another second shows that finished is emitted once per tween.
    run_for(1);
    EXPECT_EQ(seq_done, 1);
    EXPECT_EQ(par_done, 1);
}

TEST_F(TweenTest, LaterStepReadsItsStartWhenItBegins) {
    auto* n = add("N");
    Tween* t = n->create_tween();
    t->property(n, Tween::Property::Position, Vec2{100, 0}, 1.0);
    t->property(n, Tween::Property::Position, Vec2{100, 100}, 1.0);
    // The second step begins at 1 s from (100, 0), so at 1.5 s it stands at (100, 50). Had it read
    // its start when it was added, x would be back at 50.
    run_for(1.5);
    EXPECT_NEAR(n->position.x, 100, 1e-6);
    EXPECT_NEAR(n->position.y, 50, 1e-6);
}

TEST_F(TweenTest, CallbacksAndIntervalsKeepTheirPlace) {
    auto* n = add("N");
    std::vector<std::string> order;
    Tween* t = n->create_tween();
    t->callback([&] { order.push_back("start"); });
    t->interval(0.5);
    t->callback([&] { order.push_back("half"); });
    t->value(0, 10, 0.5, [&](double v) {
        // The setter gets many values on the way; the exact compare asks that 10 itself is
        // delivered, and just once.
        if (v == 10) order.push_back("ten");
    });
    run_for(0.45);
    EXPECT_EQ(order, std::vector<std::string>{"start"});
    run_for(0.1);
    EXPECT_EQ(order, (std::vector<std::string>{"start", "half"}));
    run_for(0.5);
    EXPECT_EQ(order, (std::vector<std::string>{"start", "half", "ten"}));
}

TEST_F(TweenTest, TargetFreedMidTweenIsSkipped) {
    auto* owner = add("Owner");
    auto* target = add("Target");
    Tween* t = owner->create_tween();
    t->property(target, Tween::Property::Position, Vec2{100, 0}, 1.0);
    t->property(target, Tween::Property::Scale, 2.0, 1.0);
    int done = 0;
    t->finished.connect([&] { ++done; });
    run_for(0.5);
    target->queue_free();
    // The steps aimed at the freed node do nothing, but the tween still comes to its end and emits
    // finished once.
    run_for(2);  // must not touch the freed target
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, OwnerFreedMidTweenEndsItWithoutCallbacks) {
    auto* owner = add("Owner");
    bool called = false;
    // The callback is due at 1 s but the owner goes at 0.5 s, so the tween ends with it and the
    // callback is never reached.
    owner->create_tween()->interval(1.0).callback([&] { called = true; });
    run_for(0.5);
    owner->queue_free();
    run_for(1);
    EXPECT_FALSE(called);
}

TEST_F(TweenTest, KilledTweenStopsAndNullTargetKeepsTiming) {
    auto* n = add("N");
    Tween* killed = n->create_tween();
    killed->property(n, Tween::Property::Rotation, 90.0, 1.0);
    int killed_done = 0;
    killed->finished.connect([&] { ++killed_done; });
    run_for(0.5);
    // Killing leaves the property at the value it had reached, neither reset nor moved to the end,
    // and finished is not emitted.
    const double at_kill = n->rotation;
    n->kill_tweens();
    run_for(1);
    EXPECT_EQ(n->rotation, at_kill);
    EXPECT_EQ(killed_done, 0);

    Tween* t = n->create_tween();
    int done = 0;
    // A step without a target still takes its 0.5 s: finished is absent at 0.4 s and there at 0.5
    // s.
    t->property(nullptr, Tween::Property::Position, Vec2{1, 1}, 0.5);
    t->finished.connect([&] { ++done; });
    run_for(0.4);
    EXPECT_EQ(done, 0);
    run_for(0.1);
    EXPECT_EQ(done, 1);
}
