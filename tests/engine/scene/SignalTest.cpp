/*
 * Checks who hears a signal when listeners, owners or the signal itself come and go, also in the
 * middle of a delivery. A connection may be tied to a node's life, held by a handle, or closed by
 * a scope. Listeners run in the order they were connected, and several tests rely on this to make
 * an earlier one affect a later one.
 */
#include <string>
#include <vector>

#include "SceneTest.h"

using engine::Node;
using engine::Signal;

TEST(Signal, ConnectionEndsWithItsOwner) {
    Signal<int> sig;
    std::vector<int> heard;
    auto owner = std::make_unique<Node>("owner");
    sig.connect(owner->life(), [&](int v) { heard.push_back(v); });
    sig.emit(1);
    owner.reset();
    sig.emit(2);
    EXPECT_EQ(heard, std::vector<int>{1});
    EXPECT_EQ(sig.listener_count(), 0u);
}

TEST(Signal, OwnerFreedByAnEarlierListenerIsNotCalled) {
    Signal<> sig;
    auto owner = std::make_unique<Node>("owner");
    bool late_called = false;
    // Connected first, so it destroys the owner while the delivery is under way. The owner's life
    // must therefore be checked just before each call, not once at the start.
    sig.connect([&] { owner.reset(); });
    sig.connect(owner->life(), [&] { late_called = true; });
    sig.emit();
    EXPECT_FALSE(late_called);
}

TEST(Signal, ListenerRemovedDuringDeliveryIsNotCalledAfter) {
    Signal<> sig;
    std::vector<std::string> calls;
    // Declared ahead of the listeners because the first one captures both handles by reference.
    // They are filled in before the first emit.
    engine::Connection second, self;
    self = sig.connect([&] {
        calls.push_back("first");
        second.disconnect();
        self.disconnect();
    });
    second = sig.connect([&] { calls.push_back("second"); });
    sig.emit();
    sig.emit();
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    EXPECT_FALSE(second.connected());
}

TEST(Signal, ListenerAddedDuringDeliveryHearsTheNextRaise) {
    Signal<int> sig;
    std::vector<std::string> calls;
    bool added = false;
    sig.connect([&](int v) {
        calls.push_back("a" + std::to_string(v));
        // Adds the late listener only once; otherwise the second raise would add another.
        if (!added) {
            added = true;
            sig.connect([&](int w) { calls.push_back("late" + std::to_string(w)); });
        }
    });
    sig.emit(1);
    sig.emit(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "a2", "late2"}));
}

TEST(Signal, ReentrantRaiseDeliversTheInnerRaiseFirst) {
    Signal<int> sig;
    std::vector<std::string> calls;
    sig.connect([&](int v) {
        calls.push_back("x" + std::to_string(v));
        // Only the value 0 raises again, which ends the recursion. The inner raise reaches both
        // listeners before the outer one gets to the second, hence y1 before y0.
        if (v == 0) sig.emit(1);
    });
    sig.connect([&](int v) { calls.push_back("y" + std::to_string(v)); });
    sig.emit(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"x0", "x1", "y1", "y0"}));
}

TEST(Signal, ScopedConnectionAndDeadSignalAreSafe) {
    int heard = 0;
    engine::Connection c;
    {
        Signal<> sig;
        {
            engine::ScopedConnection scoped = sig.connect([&] { ++heard; });
            sig.emit();
        }
        // The scoped connection has ended by now, so the count stays at 1.
        sig.emit();
        c = sig.connect([&] { ++heard; });
        EXPECT_TRUE(c.connected());
    }
    // The signal is gone: its connections report so and disconnecting does nothing.
    EXPECT_FALSE(c.connected());
    c.disconnect();
    EXPECT_EQ(heard, 1);
}

// A parent's listener must not run while the parent is being destroyed (its derived
// parts are already gone when its children die).
TEST(Signal, ListenerOfADyingParentIsNotCalledByItsDyingChild) {
    // Raises the signal from its own destructor, so the signal is declared before the parent and
    // outlives it.
    struct Loud : Node {
        Signal<>* on_death;
        Loud(Signal<>* s) : Node("loud"), on_death(s) {}
        ~Loud() override { on_death->emit(); }
    };
    Signal<> death;
    auto parent = std::make_unique<Node>("parent");
    parent->add<Loud>(&death);
    bool called = false;
    death.connect(parent->life(), [&] { called = true; });
    parent.reset();
    EXPECT_FALSE(called);
}

namespace {
// Tests whether emit(1) would compile for a type, so that a missing emit can be checked without
// breaking the build.
template <class S>
concept CanRaise = requires(S s) { s.emit(1); };
}  // namespace

// Listeners handed a sink can connect but never raise the owner's signal.
TEST(Signal, ASinkConnectsToItsSignalAndCannotRaiseIt) {
    static_assert(CanRaise<Signal<int>&>);
    static_assert(!CanRaise<engine::Sink<int>>);
    Signal<int> sig;
    engine::Sink<int> sink = sig;
    std::vector<int> heard;
    auto owner = std::make_unique<Node>("owner");
    // A connection made through the sink is tied to its owner in the same way as one made on the
    // signal.
    sink.connect(owner->life(), [&](int v) { heard.push_back(v); });
    sig.emit(1);
    owner.reset();
    sig.emit(2);
    EXPECT_EQ(heard, std::vector<int>{1});
}
