#include <string>
#include <vector>

#include "SceneTest.h"
#include "engine/scene/Tween.h"
#include "engine/ui/BoxContainer.h"

using engine::Node;

class TreeTest : public SceneTest {};

namespace {
// Runs `on_process` in its process().
class Scripted : public Node {
public:
    Scripted(std::string name, std::function<void()> fn, int* runs = nullptr)
        : Node(std::move(name)), m_fn(std::move(fn)), m_runs(runs) {}
    void process(double) override {
        if (m_runs) ++*m_runs;
        if (m_fn) m_fn();
    }

private:
    std::function<void()> m_fn;
    int* m_runs;
};
}  // namespace

TEST_F(TreeTest, QueueFreeDuringProcessWaitsForTheFrameEnd) {
    bool a_gone = false, b_gone = false;
    auto* a = add<WatchedNode>("A", &a_gone);
    Node* b = nullptr;
    int b_runs = 0;
    bool a_alive_in_frame = false;
    add<Scripted>("Killer", [&] {
        a->queue_free();
        b->queue_free();
        a->queue_free();  // twice is fine
        a_alive_in_frame = !a_gone;
    });
    b = add<Scripted>("B", nullptr, &b_runs);
    b->add<WatchedNode>("BChild", &b_gone);

    run_frames(1);
    EXPECT_TRUE(a_alive_in_frame);
    EXPECT_EQ(b_runs, 0) << "a node freed earlier in the frame does not process";
    EXPECT_TRUE(a_gone);
    EXPECT_TRUE(b_gone);
    EXPECT_EQ(tree.root().find_child("A"), nullptr);
    EXPECT_EQ(tree.root().find_child("B"), nullptr);
}

TEST_F(TreeTest, QueuedNodeIsHiddenFromLookupsAtOnce) {
    auto* a = add("A");
    a->add_to_group("g");
    a->queue_free();
    EXPECT_EQ(tree.root().find_child("A"), nullptr);
    EXPECT_EQ(tree.root().find_path("A"), nullptr);
    EXPECT_TRUE(tree.nodes_in_group("g").empty());
    EXPECT_FALSE(a->is_visible_in_tree());
}

TEST_F(TreeTest, ParentAndChildBothQueuedAreFreedOnce) {
    bool p_gone = false, c_gone = false;
    auto* p = add<WatchedNode>("P", &p_gone);
    auto* c = p->add<WatchedNode>("C", &c_gone);
    c->queue_free();
    p->queue_free();
    run_frames(1);
    EXPECT_TRUE(p_gone);
    EXPECT_TRUE(c_gone);
}

TEST_F(TreeTest, NodeQueuedOutsideTheTreeGoesWhenItEnters) {
    bool gone = false;
    auto loose = std::make_unique<WatchedNode>("Loose", &gone);
    loose->queue_free();
    tree.root().add_child(std::move(loose));
    run_frames(1);
    EXPECT_TRUE(gone);
}

TEST_F(TreeTest, FindPathTakesTheFirstNameAnywhereThenDescendants) {
    // root
    //   Screen
    //     Panel
    //       Item   (first "Item" depth first)
    //         Label
    //     List
    //       Item
    //         Icon
    //           Label
    Node* screen = add("Screen");
    Node* panel = screen->add<Node>("Panel");
    Node* item1 = panel->add<Node>("Item");
    Node* label1 = item1->add<Node>("Label");
    Node* list = screen->add<Node>("List");
    Node* item2 = list->add<Node>("Item");
    Node* icon = item2->add<Node>("Icon");
    Node* label2 = icon->add<Node>("Label");

    struct Case {
        const char* path;
        Node* want;
    };
    const Case cases[] = {
        {"Screen", screen},
        {"Item", item1},
        {"Label", label1},
        {"List/Item", item2},
        {"List/Label", label2},    // descendant, not only a child
        {"Item/Icon", nullptr},    // the first Item has no Icon: no retry on the second
        {"List/Item/Icon/Label", label2},
        {"Screen/List", list},
        {"root/Screen", screen},   // the first name may be the node itself
        {"/Screen//List/", list},  // empty parts are ignored
        {"Nope", nullptr},
        {"List/Nope", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(tree.root().find_path(c.path), c.want) << c.path;
    // From a node below the root the search starts there.
    EXPECT_EQ(list->find_path("Label"), label2);
    EXPECT_EQ(panel->find_path("List"), nullptr);
}

TEST_F(TreeTest, ProcessRunsParentsBeforeChildrenInChildOrder) {
    std::vector<std::string> order;
    auto* a = add<Scripted>("A", [&] { order.push_back("A"); });
    a->add<Scripted>("A1", [&] { order.push_back("A1"); });
    add<Scripted>("B", [&] { order.push_back("B"); });
    run_frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"A", "A1", "B"}));
}

TEST_F(TreeTest, PhysicsRunsAtSixtyStepsPerSecond) {
    struct Counter : Node {
        int steps = 0;
        void physics_process(double) override { ++steps; }
    };
    auto* c = add<Counter>();
    run_frames(60);
    EXPECT_EQ(c->steps, 60);
    run_frames(60, 1.0 / 30.0);
    EXPECT_EQ(c->steps, 180);
}

// A callback that destroys its own node outright (not queue_free) must be the last thing
// the frame does with that node; the sanitizer build shows any later touch.
TEST_F(TreeTest, ACallbackThatDestroysItsNodeEndsThatNodesFrame) {
    struct Case {
        const char* what;
        std::function<void(Node*, std::function<void()>)> arm;
    };
    const Case cases[] = {
        {"scheduled callback", [](Node* n, std::function<void()> kill) { n->schedule(0, kill); }},
        {"tween finished", [](Node* n, std::function<void()> kill) {
             n->create_tween()->interval(0.01).finished.connect(kill);
         }},
        {"its own frame, from a child", [](Node* n, std::function<void()> kill) {
             n->add<Scripted>("Child", [kill, done = false]() mutable {
                 if (!done) { done = true; kill(); }
             });
             n->add<Scripted>("Younger", nullptr);
         }},
    };
    for (const Case& c : cases) {
        bool gone = false;
        auto* victim = add<WatchedNode>("Victim", &gone);
        c.arm(victim, [this, victim] { tree.root().remove_child(victim); });
        int sibling_runs = 0;
        auto* sibling = add<Scripted>("Sibling", nullptr, &sibling_runs);
        run_frames(3);
        EXPECT_TRUE(gone) << c.what;
        EXPECT_EQ(sibling_runs, 3) << c.what << ": the rest of the tree runs on";
        tree.root().remove_child(sibling);
    }
}

// The walks pass by subtrees with nothing to do; whatever gains work later, however it is
// moved about, must still be reached in the same frame order.
TEST_F(TreeTest, QuietSubtreesArePassedByYetWorkAddedAnywhereRuns) {
    struct Stepper : Node {
        int steps = 0;
        void physics_process(double) override { ++steps; }
    };
    auto* quiet = add<Node>("Quiet");
    Node* deep = quiet->add<Node>("Deep")->add<Node>("Deeper");
    auto* other = add<Node>("Other");
    run_frames(2);  // everything is plain: the walks learn that

    // A tween started on a deep plain node from a later node's frame runs from the next.
    double value = 0;
    int fired = 0;
    add<Scripted>("Starter", [&] {
        if (fired++ == 0) deep->create_tween()->value(0.0, 1.0, 0.5, [&](double v) { value = v; });
    });
    run_frames(2);
    EXPECT_GT(value, 0.0);
    run_frames(60);
    EXPECT_DOUBLE_EQ(value, 1.0);

    // Scheduled work on a plain node, then a move of that node into another quiet subtree.
    bool called = false;
    deep->schedule(0.1, [&] { called = true; });
    other->add_child(quiet->remove_child(quiet->find_child("Deep")));
    run_frames(10);
    EXPECT_TRUE(called);

    // Physics below quiet nodes, added after the walks learnt they were quiet, and moved.
    auto* stepper = deep->add<Stepper>();
    run_frames(6);
    EXPECT_EQ(stepper->steps, 6);
    quiet->add_child(other->remove_child(other->find_child("Deep")));
    run_frames(6);
    EXPECT_EQ(stepper->steps, 12);
    auto gone = quiet->remove_child(quiet->find_child("Deep"));
    run_frames(6);
    EXPECT_EQ(stepper->steps, 12);  // out of the tree: not stepped
    EXPECT_EQ(fired, 2 + 60 + 10 + 6 + 6 + 6);
}

// Siblings rearranged or freed by one of them in mid-walk: each that stays runs once.
TEST_F(TreeTest, SiblingsMovedOrFreedMidWalkEachRunOnce) {
    struct Case {
        const char* what;
        std::function<void(Node& parent, Node* self)> act;
        std::vector<std::string> want;  // who ran, in order, on the frame of the act
    };
    const Case cases[] = {
        {"moves itself first", [](Node& p, Node* self) { p.move_child(self, 0); }, {"A", "B", "C", "D"}},
        {"moves itself last", [](Node& p, Node* self) { p.move_child(self, -1); }, {"A", "B", "C", "D"}},
        {"moves the next to the front", [](Node& p, Node*) { p.move_child(p.find_child("C"), 0); }, {"A", "B", "C", "D"}},
        {"adds one at the front", [](Node& p, Node*) {
             p.add<Scripted>("E", nullptr);
             p.move_child(p.find_child("E"), 0);
         }, {"A", "B", "C", "D"}},
        {"frees itself", [](Node& p, Node* self) { p.remove_child(self); }, {"A", "B", "C", "D"}},
        {"frees the next", [](Node& p, Node*) { p.remove_child(p.find_child("C")); }, {"A", "B", "D"}},
    };
    for (const Case& c : cases) {
        Node* parent = add<Node>("Parent");
        std::vector<std::string> ran;
        bool acted = false;
        for (const char* name : {"A", "B", "C", "D"}) {
            parent->add<Scripted>(name, [&, name, parent] {
                ran.push_back(name);
                if (std::string(name) == "B" && !acted) {
                    acted = true;
                    c.act(*parent, parent->find_child("B"));
                }
            });
        }
        run_frames(1);
        EXPECT_EQ(ran, c.want) << c.what;
        for (int i = 0; i < parent->child_count(); ++i)
            EXPECT_EQ(parent->child(i)->index_in_parent(), i) << c.what;
        tree.root().remove_child(parent);
    }
}

// A node with nothing to do rests: the walk passes it by, its timed work still runs, and it
// is back in the same frame order once woken.
TEST_F(TreeTest, ARestingNodeIsPassedByUntilWoken) {
    struct Sleeper : Node {
        int runs = 0;
        void process(double) override { ++runs; }
        void sleep(bool on) { rest(on); }
    };
    std::vector<std::string> order;
    auto* sleeper = add<Sleeper>();
    sleeper->add<Scripted>("Below", [&] { order.push_back("Below"); });
    run_frames(2);
    EXPECT_EQ(sleeper->runs, 2);

    sleeper->sleep(true);
    double value = 0;
    sleeper->create_tween()->value(0.0, 1.0, 0.1, [&](double v) { value = v; });
    run_frames(12);
    EXPECT_EQ(sleeper->runs, 2 + 6) << "called while its tween runs, not after";
    EXPECT_DOUBLE_EQ(value, 1.0);
    EXPECT_EQ(order.size(), 14u) << "its children run on";

    sleeper->remove_child(sleeper->find_child("Below"));
    run_frames(3);
    EXPECT_EQ(sleeper->runs, 8);
    add<Scripted>("Waker", [&] { sleeper->sleep(false); });
    run_frames(2);
    EXPECT_EQ(sleeper->runs, 9) << "woken by a later node: runs from the next frame";
}

namespace {
// A layout box that also counts its frames, calling up to the box's own hook as it must.
struct CountingBox : engine::BoxContainer {
    int runs = 0;
    void process(double dt) override {
        engine::BoxContainer::process(dt);
        ++runs;
    }
    template <class T>
    static constexpr bool can_call_box_hook = requires(T& t) { t.engine::BoxContainer::process(0.0); };
    template <class T>
    static constexpr bool can_call_node_hook = requires(T& t) { t.engine::Node::process(0.0); };
    template <class T>
    static constexpr bool can_call_node_physics_hook = requires(T& t) { t.engine::Node::physics_process(0.0); };
};
}  // namespace

// Calling up is a habit: the node's own base hooks, which mark a node idle for the walks,
// are out of an override's reach, so an override that calls up is still called every frame.
TEST_F(TreeTest, AnOverrideThatCallsUpIsCalledEveryFrame) {
    static_assert(CountingBox::can_call_box_hook<CountingBox>, "an engine class's hook can be called up to");
    static_assert(!CountingBox::can_call_node_hook<CountingBox>, "the base hook cannot");
    static_assert(!CountingBox::can_call_node_physics_hook<CountingBox>, "nor the base physics hook");
    auto* box = add<CountingBox>();
    run_frames(60);
    EXPECT_EQ(box->runs, 60);
}
