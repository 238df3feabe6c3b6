/*
 * Drives a ScrollList with simulated pointer events and frames, and reads back its offset, its
 * drag state and the item presses. Moving the pointer up raises the offset, and the content's y is
 * the negative of it. Pointer travel reaches the offset when a frame runs, so the tests call
 * run_frames between a move and the check. The numbers rest on the fixture: a view of 800 over
 * 2190 of content leaves offsets from 0 to 1390.
 */
#include <nlohmann/json.hpp>

#include "UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/BoxContainer.h"

using engine::Button;
using engine::Control;
using engine::ScrollList;
using engine::Vec2;

// A list 600 x 800 at (50, 100) holding 20 items of 100 high, 10 apart: 2190 of content.
class ScrollListTest : public UiTest {
protected:
    void SetUp() override {
        list = add<ScrollList>("List", Vec2{600, 800});
        list->position = {50, 100};
        // Without inertia the offset stays where a drag left it, so exact values can be checked;
        // the glide test turns it back on.
        list->inertia = false;
        auto* box = list->content_as<engine::BoxContainer>();
        box->spacing = 10;
        for (int i = 0; i < 20; ++i) {
            auto* b = box->add<Button>("Item" + std::to_string(i), "", Vec2{600, 100});
            b->pressed.connect(b->life(), [this, i] { pressed.push_back(i); });
        }
        // Leaves the pointer at a known place inside the list: the follow test counts its travel
        // from y = 500. The frame lets the new items be laid out.
        move({300, 500});
        run_frames(1);
    }
    Button* item(int i) { return list->content()->find_as<Button>("Item" + std::to_string(i)); }

    ScrollList* list = nullptr;
    std::vector<int> pressed;
};

TEST_F(ScrollListTest, OffsetIsClampedToTheContent) {
    EXPECT_DOUBLE_EQ(list->max_offset(), 2190 - 800);
    struct Case {
        double set, want;
    };
    // The order matters for the last case: NaN comes after 1390, so the expected 0 is a real reset
    // and not a value left over.
    for (Case c : {Case{-50, 0}, Case{300, 300}, Case{5000, 1390}, Case{1390, 1390}, Case{std::nan(""), 0}}) {
        list->set_scroll_offset(c.set);
        EXPECT_DOUBLE_EQ(list->scroll_offset(), c.want) << c.set;
        EXPECT_DOUBLE_EQ(list->content()->position.y, -c.want);
    }
    list->set_scroll_offset(100);
    list->scroll_by(-30);
    EXPECT_DOUBLE_EQ(list->scroll_offset(), 70);
}

TEST_F(ScrollListTest, ShrinkingContentPullsTheOffsetBack) {
    list->set_scroll_offset(1390);
    // queue_free does not remove the items at once, so frames must run before the content shrinks
    // and the offset is pulled back.
    for (int i = 10; i < 20; ++i) item(i)->queue_free();
    run_frames(2);
    // 10 items: 1090 of content, 290 more than the view.
    EXPECT_DOUBLE_EQ(list->max_offset(), 290);
    EXPECT_DOUBLE_EQ(list->scroll_offset(), 290);
    // Hidden items take no room: Item9 alone is 100 high, less than the view, so the range becomes
    // empty and the offset 0.
    for (int i = 0; i < 9; ++i) item(i)->visible = false;
    run_frames(2);
    EXPECT_DOUBLE_EQ(list->scroll_offset(), 0);
}

TEST_F(ScrollListTest, FollowModeTracksThePointerEveryFrame) {
    list->follow_pointer(true);
    EXPECT_TRUE(list->is_following());
    move({300, 450});
    run_frames(1);
    EXPECT_DOUBLE_EQ(list->scroll_offset(), 50) << "pointer up 50: content up 50";
    // Steps of 150 and 50 within one frame add 200 to the offset of 50.
    move({300, 300});
    move({300, 250});
    run_frames(1);
    EXPECT_DOUBLE_EQ(list->scroll_offset(), 250) << "moves between frames add up";
    move({300, 350});
    run_frames(1);
    EXPECT_DOUBLE_EQ(list->scroll_offset(), 150);
    // A travel of 5350 is cut at the end of the range.
    move({300, -5000});
    run_frames(1);
    EXPECT_DOUBLE_EQ(list->scroll_offset(), 1390);
    list->follow_pointer(false);
    move({300, 900});
    run_frames(1);
    EXPECT_DOUBLE_EQ(list->scroll_offset(), 1390);
}

TEST_F(ScrollListTest, ItemsRaiseDragOnEnterAndStopOnLeave) {
    // The game's pattern: an item's enter turns following on, its leave turns it off.
    for (int i = 0; i < 20; ++i) {
        Button* b = item(i);
        b->mouse_entered.connect(b->life(), [this] { list->follow_pointer(true); });
        b->mouse_exited.connect(b->life(), [this] { list->follow_pointer(false); });
    }
    // The setup left the pointer over the list, so it first goes outside; the next move then
    // enters an item afresh.
    move({700, 500});  // outside the list
    run_frames(1);
    move({300, 150});  // enters Item0
    run_frames(1);
    EXPECT_TRUE(list->is_following());
    // The move that entered does not count, so 150 to 120 gives 30. Item0 then covers 70 to 170
    // and is still under the pointer, so no leave is raised.
    move({300, 120});
    run_frames(1);
    EXPECT_DOUBLE_EQ(list->scroll_offset(), 30);
    move({700, 120});  // leaves
    run_frames(1);
    EXPECT_FALSE(list->is_following());
    EXPECT_DOUBLE_EQ(list->scroll_offset(), 30);
}

TEST_F(ScrollListTest, PressedDragScrollsAndIsNotAClick) {
    down({300, 650});
    run_frames(1);
    move({300, 600});
    run_frames(1);
    // 650 to 450 in two moves is 200 in total.
    move({300, 450});
    run_frames(1);
    EXPECT_TRUE(list->is_dragging());
    EXPECT_DOUBLE_EQ(list->scroll_offset(), 200);
    up({300, 450});
    run_frames(1);
    EXPECT_TRUE(pressed.empty());
    EXPECT_FALSE(list->is_dragging());
    run_frames(10);
    EXPECT_DOUBLE_EQ(list->scroll_offset(), 200) << "no glide with inertia off";

    // A small wobble stays a click.
    const Vec2 at = centre_of(*item(4));
    down(at);
    run_frames(1);
    move({at.x, at.y + 5});
    run_frames(1);
    up({at.x, at.y + 5});
    EXPECT_EQ(pressed, std::vector<int>{4});
    EXPECT_DOUBLE_EQ(list->scroll_offset(), 200);
}

TEST_F(ScrollListTest, GlideAfterAFlingStopsAtTheEnd) {
    list->inertia = true;
    down({300, 800});
    // Fifteen moves, from 780 to 220, with a frame after each so that the list can measure a
    // speed. The whole pull is 600, well short of 1390, which leaves room to glide after the
    // release.
    for (int y = 780; y >= 200; y -= 40) {
        move({300, double(y)});
        run_frames(1);
    }
    up({300, 200});
    const double at_release = list->scroll_offset();
    run_frames(5);
    EXPECT_GT(list->scroll_offset(), at_release);
    // Long enough for the glide to end, either by slowing down or at the end of the range.
    run_frames(600);
    EXPECT_DOUBLE_EQ(list->velocity(), 0);
    EXPECT_LE(list->scroll_offset(), list->max_offset());
}

TEST_F(ScrollListTest, ItemsOutsideTheViewCannotBePressed) {
    // Item9 starts at 990 in the content, below the 800 view: (300, 1150) is under it but clipped.
    click({300, 1150});
    EXPECT_TRUE(pressed.empty());
    list->scroll_to_show(item(9));
    // The smallest scroll that shows the whole item: its lower edge at 1090 meets the bottom of
    // the view.
    EXPECT_DOUBLE_EQ(list->scroll_offset(), 1090 - 800);
    click(centre_of(*item(9)));
    EXPECT_EQ(pressed, std::vector<int>{9});
}

TEST_F(ScrollListTest, PopupOverTheListDoesNotScrollIt) {
    auto* popup = add<Control>("Popup", Vec2{750, 1334});
    // Added after the list, the popup lies over it; Stop keeps the press and the moves from the
    // list below.
    popup->mouse_filter = Control::MouseFilter::Stop;
    down({300, 650});
    move({300, 300});
    run_frames(2);
    up({300, 300});
    EXPECT_DOUBLE_EQ(list->scroll_offset(), 0);
}

TEST_F(ScrollListTest, DescribeReportsOffsetAndRange) {
    list->set_scroll_offset(42);
    nlohmann::json j;
    list->describe(j);
    EXPECT_EQ(j["value"], 42);
    EXPECT_EQ(j["max"], 1390);
    EXPECT_EQ(j["type"], "ScrollList");
}

TEST_F(ScrollListTest, WhileFollowingAPressThatTravelsIsNotAClick) {
    // Following turned on before the press (a hovering mouse) and after it (a held finger):
    // travel is counted from the press, so a hover before it never cancels a click.
    for (bool follow_first : {true, false}) {
        SCOPED_TRACE(follow_first ? "follow, then press" : "press, then follow");
        pressed.clear();
        list->set_scroll_offset(0);
        const Vec2 at = centre_of(*item(2));
        if (follow_first) {
            list->follow_pointer(true);
            move({at.x, at.y + 40});
            run_frames(1);
            move(at);
            run_frames(1);
            // The hover down by 40 was stopped at offset 0, but the way back up scrolled by 40.
            // The reset puts the item's centre under `at` again.
            list->set_scroll_offset(0);
        }
        down(at);
        run_frames(1);
        if (!follow_first) list->follow_pointer(true);
        move({at.x, at.y + 5});
        run_frames(1);
        up({at.x, at.y + 5});
        run_frames(1);
        EXPECT_EQ(pressed, std::vector<int>{2}) << "a wobble is a click";

        pressed.clear();
        down(at);
        run_frames(1);
        // A travel of 60 is a drag where the 5 above was still a click; the limit lies between
        // them.
        move({at.x, at.y - 60});
        run_frames(1);
        EXPECT_TRUE(list->is_dragging());
        up({at.x, at.y - 60});
        run_frames(1);
        EXPECT_TRUE(pressed.empty()) << "the button under the finger is cancelled";
        EXPECT_FALSE(list->is_dragging());
        // Ends the round with following off, so the second order starts without it.
        list->follow_pointer(false);
    }
}
