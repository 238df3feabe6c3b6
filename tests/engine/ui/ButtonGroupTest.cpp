/*
 * Checks that buttons sharing a group have at most one pressed, whether the press comes from a
 * click or from code. The setup joins three buttons to one group and logs each toggle as the
 * button's index with + or -, so tests can check the order of changes as well as the final state.
 */
#include <string>
#include <vector>

#include "UiTest.h"
#include "engine/ui/Button.h"

using engine::Button;
using engine::ButtonGroup;
using engine::Vec2;

class ButtonGroupTest : public UiTest {
protected:
    void SetUp() override {
        group = std::make_shared<ButtonGroup>();
        for (int i = 0; i < 3; ++i) {
            auto* b = add<Button>("Tab" + std::to_string(i), "", Vec2{100, 100});
            // Buttons 100 wide at steps of 120 do not overlap, so a click at a centre meets one
            // button.
            b->position = {i * 120.0, 0};
            b->set_group(group);
            // The index is copied because the handler runs after the loop variable has gone.
            b->toggled.connect(b->life(), [this, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
            tabs.push_back(b);
        }
    }
    std::shared_ptr<ButtonGroup> group;
    std::vector<Button*> tabs;
    std::vector<std::string> log;
};

TEST_F(ButtonGroupTest, OnlyOneStaysPressed) {
    click(centre_of(*tabs[0]));
    EXPECT_EQ(group->pressed_button(), tabs[0]);
    click(centre_of(*tabs[2]));
    EXPECT_EQ(group->pressed_button(), tabs[2]);
    EXPECT_FALSE(tabs[0]->is_pressed());
    // Pressing the pressed one keeps it pressed and raises no toggle.
    click(centre_of(*tabs[2]));
    EXPECT_TRUE(tabs[2]->is_pressed());
    // The old button reports its release before the new one reports its press.
    EXPECT_EQ(log, (std::vector<std::string>{"0+", "0-", "2+"}));
    int pressed_count = 0;
    for (Button* b : tabs) pressed_count += b->is_pressed();
    EXPECT_EQ(pressed_count, 1);
}

TEST_F(ButtonGroupTest, SetPressedInCodeIsExclusiveToo) {
    tabs[1]->set_pressed(true);
    tabs[0]->set_pressed(true);
    EXPECT_FALSE(tabs[1]->is_pressed());
    EXPECT_EQ(group->pressed_button(), tabs[0]);
}

TEST_F(ButtonGroupTest, FreedMemberLeavesTheGroup) {
    tabs[1]->set_pressed(true);
    tabs[1]->queue_free();
    run_frames(1);
    EXPECT_EQ(group->buttons().size(), 2u);
    // When the pressed member is freed, no other takes its place.
    EXPECT_EQ(group->pressed_button(), nullptr);
    tabs[0]->set_pressed(true);  // must not touch the freed one
    EXPECT_EQ(group->pressed_button(), tabs[0]);
}

TEST_F(ButtonGroupTest, DisabledMemberCannotBeChosen) {
    tabs[0]->set_pressed(true);
    tabs[1]->set_disabled(true);
    click(centre_of(*tabs[1]));
    EXPECT_EQ(group->pressed_button(), tabs[0]);
}
