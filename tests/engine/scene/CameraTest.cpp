/*
 * Checks how the camera maps its children to the view, and how its offset is set, limited or led
 * by a followed node. The world point at the offset lands on the camera's anchor, and zoom scales
 * distances from there. Following is updated by tree frames, so those tests run frames before
 * reading the offset.
 */
#include "SceneTest.h"
#include "engine/gfx/Camera.h"

using engine::Camera;
using engine::Node;
using engine::Vec2;

class CameraTest : public SceneTest {};

TEST_F(CameraTest, ShowsTheOffsetAtTheAnchorZoomed) {
    auto* cam = add<Camera>("Camera", Vec2{375, 667});
    auto* thing = cam->add<Node>("Thing");
    thing->position = {1000, 500};
    cam->set_offset({1000, 500});
    EXPECT_EQ(thing->global_position(), (Vec2{375, 667}));
    cam->set_zoom(2);
    // 10 to the right of the offset becomes 20 at zoom 2, so x is 375 + 20 = 395.
    thing->position = {1010, 500};
    EXPECT_EQ(thing->global_position(), (Vec2{395, 667}));
    EXPECT_EQ(cam->world_to_view({1010, 500}), (Vec2{395, 667}));
    EXPECT_EQ(cam->view_to_world({395, 667}), (Vec2{1010, 500}));
    cam->set_zoom(0);  // refused
    EXPECT_EQ(cam->zoom(), 2);
}

TEST_F(CameraTest, LimitsKeepTheOffsetInside) {
    auto* cam = add<Camera>();
    cam->set_limits({0, 0, 2000, 1000});
    // Each axis is clamped by itself: -50 rises to 0 and 4000 drops to 1000.
    cam->set_offset({-50, 4000});
    EXPECT_EQ(cam->offset(), (Vec2{0, 1000}));
    cam->clear_limits();
    cam->set_offset({-50, 4000});
    EXPECT_EQ(cam->offset(), (Vec2{-50, 4000}));
}

TEST_F(CameraTest, FollowsATargetAndForgetsAFreedOne) {
    auto* cam = add<Camera>("Camera", Vec2{0, 0});
    auto* hero = cam->add<Node>("Hero");
    hero->position = {300, 200};
    cam->follow(hero);
    // Without smoothing, follow() moves the offset at once, before any frame has run.
    EXPECT_EQ(cam->offset(), (Vec2{300, 200}));
    hero->position = {400, 200};
    run_frames(1);
    EXPECT_EQ(cam->offset(), (Vec2{400, 200}));
    EXPECT_EQ(hero->global_position(), (Vec2{0, 0}));

    hero->queue_free();
    run_frames(1);
    EXPECT_EQ(cam->followed(), nullptr);
    run_frames(1);  // no touching the freed node
    EXPECT_EQ(cam->offset(), (Vec2{400, 200}));

    auto* outside = add("Outside");
    cam->follow(outside);  // not below the camera: refused
    EXPECT_EQ(cam->followed(), nullptr);
}

TEST_F(CameraTest, SmoothFollowCatchesUpGradually) {
    auto* cam = add<Camera>("Camera", Vec2{0, 0});
    auto* hero = cam->add<Node>("Hero");
    cam->follow(hero, 0.2);
    hero->position = {100, 0};
    run_frames(1);
    // One frame must make some progress without jumping to the target.
    EXPECT_GT(cam->offset().x, 0);
    EXPECT_LT(cam->offset().x, 20);
    run_for(2);
    EXPECT_NEAR(cam->offset().x, 100, 0.1);
}
