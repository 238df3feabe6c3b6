/*
 * Checks Slider and Switch through pointer events, direct setters and the JSON they describe
 * themselves with. Signals are collected in vectors, so the tests can tell a change that is
 * announced from one that is silent. Slider values follow the pointer at once, while the switch
 * changes state at once and its knob catches up over the following frames.
 */
#include <nlohmann/json.hpp>

#include "UiTest.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Switch.h"

using engine::Slider;
using engine::Switch;
using engine::Vec2;

class SliderTest : public UiTest {
protected:
    void SetUp() override {
        // Track from x = 120 to 520 (knob radius 20 inset from a 440 wide rect at 100).
        slider = add<Slider>("Volume", Vec2{440, 60});
        slider->position = {100, 100};
        slider->knob_radius = 20;
        slider->min_value = 0;
        slider->max_value = 100;
        slider->value_changed.connect(slider->life(), [this](double v) { changes.push_back(v); });
    }
    Slider* slider = nullptr;
    std::vector<double> changes;
};

TEST_F(SliderTest, SetValueClampsSnapsAndRaisesOnlyOnChange) {
    slider->step = 10;
    struct Case {
        double set, want;
    };
    // Values snap to the nearest step and are held in the range: 44 becomes 40, 46 becomes 50. NaN
    // follows 100, so its 0 is a change and is recorded.
    for (Case c : {Case{44, 40}, Case{46, 50}, Case{-3, 0}, Case{250, 100}, Case{std::nan(""), 0}}) {
        slider->set_value(c.set);
        EXPECT_DOUBLE_EQ(slider->value(), c.want) << c.set;
    }
    // Already 0, so nothing is added to the five changes.
    slider->set_value(0);
    EXPECT_EQ(changes, (std::vector<double>{40, 50, 0, 100, 0}));
    // The silent setter moves the value, but the list of changes keeps its size.
    slider->set_value_no_signal(70);
    EXPECT_DOUBLE_EQ(slider->ratio(), 0.7);
    EXPECT_EQ(changes.size(), 5u);
}

TEST_F(SliderTest, PressAndDragAlongTheTrack) {
    int ended = 0;
    slider->drag_ended.connect(slider->life(), [&](double v) {
        ++ended;
        EXPECT_DOUBLE_EQ(v, 100);
    });
    // (220 - 120) / 400 is a quarter of the track, so 25; x = 420 gives 300 / 400, so 75.
    down({220, 130});
    EXPECT_DOUBLE_EQ(slider->value(), 25);
    move({420, 400});  // vertical wander does not matter while dragging
    EXPECT_DOUBLE_EQ(slider->value(), 75);
    // Past the end of the track the value stops at the maximum, and the release reports that same
    // 100.
    move({9000, 130});
    up({9000, 130});
    EXPECT_DOUBLE_EQ(slider->value(), 100);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(slider->is_dragging());
    move({120, 130});  // no longer held
    EXPECT_DOUBLE_EQ(slider->value(), 100);
}

TEST_F(SliderTest, DisabledSliderIgnoresThePointer) {
    slider->set_disabled(true);
    click({220, 130});
    EXPECT_TRUE(changes.empty());
    nlohmann::json j;
    slider->describe(j);
    EXPECT_EQ(j["disabled"], true);
    EXPECT_EQ(j["max"], 100);
}

TEST_F(SliderTest, MinimumAboveZeroIsRespectedFromTheStart) {
    slider->min_value = 10;
    // No set_value was called: the value read must already lie in the new range.
    EXPECT_DOUBLE_EQ(slider->value(), 10);
    // With both ends at 5 the span is zero, so the ratio is defined as 0 and any place on the
    // track means 5.
    slider->min_value = slider->max_value = 5;  // empty range: no division by zero
    EXPECT_DOUBLE_EQ(slider->ratio(), 0);
    EXPECT_DOUBLE_EQ(slider->value_at(300), 5);
}

class SwitchTest : public UiTest {};

TEST_F(SwitchTest, PressTogglesAndTheKnobSlides) {
    auto* sw = add<Switch>("Music", false);
    sw->slide_time = 0.2;
    std::vector<bool> toggles;
    sw->toggled.connect(sw->life(), [&](bool on) { toggles.push_back(on); });
    click(centre_of(*sw));
    EXPECT_TRUE(sw->is_on());
    // The state has changed but no frame has run, so the knob has not moved yet.
    EXPECT_DOUBLE_EQ(sw->knob_position(), 0);
    // Six frames are half of the 0.2 slide time, so each frame counts as 1/60. The sum of such
    // steps is not exact, hence the tolerance.
    run_frames(6);
    EXPECT_NEAR(sw->knob_position(), 0.5, 1e-9);
    run_frames(6);
    EXPECT_DOUBLE_EQ(sw->knob_position(), 1);
    click(centre_of(*sw));
    EXPECT_FALSE(sw->is_on());
    EXPECT_EQ(toggles, (std::vector<bool>{true, false}));

    // The silent setter also skips the slide: the knob is at its end without a frame.
    sw->set_on_no_signal(true);
    EXPECT_DOUBLE_EQ(sw->knob_position(), 1);
    EXPECT_EQ(toggles.size(), 2u);
    sw->set_disabled(true);
    click(centre_of(*sw));
    EXPECT_TRUE(sw->is_on());
    nlohmann::json j;
    sw->describe(j);
    EXPECT_EQ(j["on"], true);
    EXPECT_EQ(j["pressed"], true);
}
