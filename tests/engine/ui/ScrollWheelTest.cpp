/*
 * Sends wheel events at chosen points of a tree with one list nested in another, and checks which
 * of them moves. The event goes to the innermost list under the pointer that has something to
 * scroll, unless a blocking control lies on top. The amount is added directly to the offset and
 * kept within the range, a positive one moving towards the end.
 */
#include "UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/BoxContainer.h"

using engine::Button;
using engine::Control;
using engine::ScrollList;
using engine::Vec2;

// An outer list 600 x 800 at (50, 100) holding ten 100-high buttons and, below them, an
// inner list 600 x 300 of eight 100-high buttons; a blocking backdrop can cover it all.
class ScrollWheelTest : public UiTest {
protected:
    void SetUp() override {
        outer = add<ScrollList>("Outer", Vec2{600, 800});
        outer->position = {50, 100};
        auto* box = outer->content_as<engine::BoxContainer>();
        for (int i = 0; i < 10; ++i) box->add<Button>("Item" + std::to_string(i), "", Vec2{600, 100});
        inner = box->add<ScrollList>("Inner", Vec2{600, 300});
        for (int i = 0; i < 8; ++i) inner->content_as<engine::BoxContainer>()->add<Button>("Row" + std::to_string(i), "", Vec2{600, 100});
        backdrop = add<engine::Panel>("Backdrop", Vec2{750, 1334});
        backdrop->mouse_filter = Control::MouseFilter::Stop;
        // Hidden until a test shows it; added last, it would otherwise cover both lists.
        backdrop->visible = false;
        run_frames(1);
    }
    void wheel(Vec2 at, double amount) {
        engine::PointerEvent e;
        e.kind = engine::PointerEvent::Kind::Scroll;
        e.x = at.x;
        e.y = at.y;
        e.scroll = amount;
        tree.push_pointer(e);
    }

    ScrollList* outer = nullptr;
    ScrollList* inner = nullptr;
    engine::Panel* backdrop = nullptr;
};

TEST_F(ScrollWheelTest, TheListUnderThePointerScrollsByTheAmountWithinItsBounds) {
    const Vec2 on_item{300, 300};
    wheel(on_item, 96);
    EXPECT_DOUBLE_EQ(outer->scroll_offset(), 96);
    wheel(on_item, -40);
    EXPECT_DOUBLE_EQ(outer->scroll_offset(), 56);
    wheel(on_item, 1e6);
    EXPECT_DOUBLE_EQ(outer->scroll_offset(), outer->max_offset());
    // x = 20 is left of the list, which starts at 50.
    wheel({20, 300}, -500);
    EXPECT_DOUBLE_EQ(outer->scroll_offset(), outer->max_offset()) << "beside the list nothing scrolls";
}

TEST_F(ScrollWheelTest, AnInnerListScrollsFirstAndOneThatShowsAllPassesTheScrollOn) {
    // The inner list is the last child, so scrolling the outer one to its end brings it into view.
    outer->set_scroll_offset(outer->max_offset());
    const Vec2 on_inner = centre_of(*inner);
    wheel(on_inner, 50);
    EXPECT_DOUBLE_EQ(inner->scroll_offset(), 50);
    EXPECT_DOUBLE_EQ(outer->scroll_offset(), outer->max_offset());
    // With everything shown the inner list has nothing to scroll: the outer one moves.
    inner->size.y = 900;
    run_frames(1);
    // Read after that frame, because the taller inner list also changes the outer content.
    const double before = outer->scroll_offset();
    // A point near the top is used because the centre of the grown list, 450 down, is now below
    // the outer view.
    wheel({300, inner->global_rect().y + 50}, -30);  // on the inner list, inside the outer one
    EXPECT_DOUBLE_EQ(outer->scroll_offset(), before - 30);
    EXPECT_DOUBLE_EQ(inner->scroll_offset(), 0);
}

TEST_F(ScrollWheelTest, ABlockingBackdropOverTheListStopsTheWheel) {
    backdrop->visible = true;
    wheel({300, 300}, 96);
    EXPECT_DOUBLE_EQ(outer->scroll_offset(), 0);
}
