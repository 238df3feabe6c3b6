#include <string>
#include <vector>

#include "UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/PressPoint.h"

using engine::Button;
using engine::Control;
using engine::Vec2;

class InputRoutingTest : public UiTest {
protected:
    // Two buttons on the same spot; `top` is added last, so it is drawn over `bottom`.
    void SetUp() override {
        bottom = add<Button>("Bottom", "b", Vec2{200, 100});
        top = add<Button>("Top", "t", Vec2{200, 100});
        bottom->pressed.connect(bottom->life(), [this] { log.push_back("bottom"); });
        top->pressed.connect(top->life(), [this] { log.push_back("top"); });
    }
    Button* bottom = nullptr;
    Button* top = nullptr;
    std::vector<std::string> log;
};

TEST_F(InputRoutingTest, TopmostVisibleEnabledControlActs) {
    struct Case {
        const char* what;
        bool top_visible, top_disabled;
        std::vector<std::string> want;
    };
    const std::vector<Case> cases = {
        {"top takes it", true, false, {"top"}},
        {"hidden top lets it through", false, false, {"bottom"}},
        // A disabled control still covers what is beneath it.
        {"disabled top swallows it", true, true, {}},
    };
    for (const Case& c : cases) {
        log.clear();
        top->visible = c.top_visible;
        top->set_disabled(c.top_disabled);
        click({100, 50});
        EXPECT_EQ(log, c.want) << c.what;
    }
}

TEST_F(InputRoutingTest, ReleaseOutsideDoesNotAct) {
    down({100, 50});
    EXPECT_TRUE(top->is_held());
    move({500, 500});
    up({500, 500});
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(top->is_held());
}

TEST_F(InputRoutingTest, HiddenParentHidesItsButtons) {
    auto* panel = add<Control>("Panel", Vec2{300, 300});
    auto* inner = panel->add<Button>("Inner", "i", Vec2{50, 50});
    inner->position = {400, 400};
    int inner_pressed = 0;
    inner->pressed.connect(inner->life(), [&] { ++inner_pressed; });
    panel->visible = false;
    click({420, 420});
    EXPECT_EQ(inner_pressed, 0);
    panel->visible = true;
    click({420, 420});
    EXPECT_EQ(inner_pressed, 1);
}

TEST_F(InputRoutingTest, PressAnywhereListenersHearPrimaryPressesFirst) {
    tree.pointer_pressed.connect([this](Vec2 p) { log.push_back("anywhere " + std::to_string(int(p.x))); });
    top->button_down.connect(top->life(), [this] { log.push_back("top down"); });
    click({100, 50});
    click({600, 900});
    pointer(engine::PointerEvent::Kind::Down, {600, 900}, false);
    EXPECT_EQ(log, (std::vector<std::string>{"anywhere 100", "top down", "top", "anywhere 600"}));
}

TEST_F(InputRoutingTest, LayeredControlGetsThePointerWhereverItStands) {
    // A popup early in the tree but on a layer is above later, unlayered buttons.
    auto* popup = add<Control>("Popup", Vec2{750, 1334});
    popup->canvas_layer = 1;
    tree.root().move_child(popup, 0);
    auto* ok = popup->add<Button>("Ok", "ok", Vec2{200, 100});
    int ok_pressed = 0;
    ok->pressed.connect(ok->life(), [&] { ++ok_pressed; });
    // A layer nested in a layer is a layer of its own.
    auto* toast = popup->add<Control>("Toast");
    toast->canvas_layer = 2;
    auto* toast_button = toast->add<Button>("ToastButton", "x", Vec2{50, 50});
    toast_button->position = {500, 500};
    int toast_pressed = 0;
    toast_button->pressed.connect(toast_button->life(), [&] { ++toast_pressed; });

    click({100, 50});
    EXPECT_EQ(ok_pressed, 1);
    EXPECT_TRUE(log.empty());
    click({520, 520});
    EXPECT_EQ(toast_pressed, 1);
    popup->visible = false;
    click({100, 50});
    click({520, 520});
    EXPECT_EQ(log, std::vector<std::string>{"top"});
    EXPECT_EQ(toast_pressed, 1);
}

TEST_F(InputRoutingTest, EnterAndLeaveFollowThePointer) {
    std::vector<std::string> events;
    top->mouse_entered.connect(top->life(), [&] { events.push_back("enter"); });
    top->mouse_exited.connect(top->life(), [&] { events.push_back("exit"); });
    move({10, 10});
    move({20, 20});
    EXPECT_EQ(events, std::vector<std::string>{"enter"});
    EXPECT_TRUE(top->is_hovered());
    move({400, 400});
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "exit"}));
    move({20, 20});
    top->visible = false;  // a hidden control is left at the next pointer event
    move({21, 21});
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "exit", "enter", "exit"}));
    EXPECT_FALSE(top->is_hovered());
}

TEST_F(InputRoutingTest, ControlFreedWhileHeldIsForgotten) {
    down({100, 50});
    top->queue_free();
    run_frames(1);
    up({100, 50});  // must not reach the freed button
    EXPECT_TRUE(log.empty());
    click({100, 50});
    EXPECT_EQ(log, std::vector<std::string>{"bottom"});
}

TEST_F(InputRoutingTest, ButtonDestroyedInItsOwnPressIsSafe) {
    top->pressed.connect(top->life(), [this] { top->queue_free(); });
    click({100, 50});
    run_frames(1);
    click({100, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"top", "bottom"}));
}

TEST_F(InputRoutingTest, ABackdropHiddenByAPressAnywhereListenerKeepsThatPress) {
    // A panel that closes when its backdrop is pressed: the same press must not also act on
    // the button the backdrop covered.
    auto* backdrop = add<Control>("Backdrop", Vec2{750, 1334});
    backdrop->mouse_filter = Control::MouseFilter::Stop;
    tree.pointer_pressed.connect([&](Vec2 p) {
        if (tree.node_at(p) == backdrop) backdrop->visible = false;
    });
    click({100, 50});
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(backdrop->visible);
    click({100, 50});
    EXPECT_EQ(log, std::vector<std::string>{"top"});
}

TEST_F(InputRoutingTest, PressPointFindsWhereAPressReachesTheControl) {
    auto* backdrop = add<Control>("Backdrop", Vec2{750, 1334});
    backdrop->mouse_filter = Control::MouseFilter::Stop;
    auto* panel = add<Control>("Panel", Vec2{700, 1000});
    panel->position = {25, 167};
    panel->mouse_filter = Control::MouseFilter::Stop;
    auto* inner = panel->add<Button>("Inner", "i", Vec2{50, 50});
    inner->position = {300, 400};

    EXPECT_EQ(engine::press_point(tree, *panel), centre_of(*panel));
    EXPECT_EQ(engine::press_point(tree, *inner), centre_of(*inner));
    // The backdrop's middle lies under the panel: the point is beside the panel, on the backdrop.
    const Vec2 p = engine::press_point(tree, *backdrop);
    EXPECT_EQ(tree.node_at(p), backdrop);
    // Nothing reaches a control entirely covered: its centre, where a press does nothing for it.
    EXPECT_EQ(engine::press_point(tree, *bottom), centre_of(*bottom));
}
