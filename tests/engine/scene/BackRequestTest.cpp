#include <string>
#include <vector>

#include "SceneTest.h"

// Which node a back request closes: the topmost shown one with a handler, by drawing order.
class BackRequestTest : public SceneTest {
protected:
    engine::Node* closable(engine::Node& parent, const std::string& name) {
        auto* n = parent.add<engine::Node>(name);
        n->on_back = [this, name] { closed.push_back(name); };
        return n;
    }
    std::vector<std::string> closed;
};

TEST_F(BackRequestTest, TheTopmostShownPanelCloses) {
    auto* screen = add("Screen");
    auto* early = closable(*screen, "Early");
    auto* nested = closable(*early, "Nested");
    auto* late = closable(tree.root(), "Late");
    auto* layered = closable(tree.root(), "Layered");
    layered->canvas_layer = 10;
    // Layered nodes are drawn over everything, even when they come first in the tree.
    tree.root().move_child(layered, 0);

    struct Case {
        std::vector<engine::Node*> hidden;
        std::string want;  // empty: nothing to close
    };
    const std::vector<Case> cases = {
        {{}, "Layered"},
        {{layered}, "Late"},
        {{layered, late}, "Nested"},
        {{layered, late, nested}, "Early"},
        {{layered, late, early}, ""},  // a hidden parent hides what it holds
    };
    for (const auto& c : cases) {
        for (auto* n : {early, nested, late, layered}) n->visible = true;
        for (auto* n : c.hidden) n->visible = false;
        closed.clear();
        EXPECT_EQ(tree.back(), !c.want.empty()) << c.want;
        EXPECT_EQ(closed, c.want.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.want});
    }
}

TEST_F(BackRequestTest, AHandlerMayFreeItsOwnNode) {
    auto* dialog = add("Dialog");
    dialog->on_back = [dialog] { dialog->queue_free(); };
    EXPECT_TRUE(tree.back());
    run_frames(1);
    EXPECT_EQ(tree.root().find_child("Dialog"), nullptr);
    EXPECT_FALSE(tree.back());
}
