/*
 * Checks how a sprite steps through the strips of an atlas as the tree's frames pass, and when it
 * raises its finished signal. The fixture fills the atlas, and sprite() sets one strip to run once
 * and another to loop, both at 10 frames per second. Each tree frame is 1/60 s, so a strip frame
 * lasts six of them.
 */
#include <memory>
#include <nlohmann/json.hpp>

#include "SceneTest.h"
#include "engine/gfx/AnimatedSprite.h"

using engine::AnimatedSprite;
using engine::Atlas;
using engine::Image;
using engine::Task;

class AnimatedSpriteTest : public SceneTest {
protected:
    AnimatedSpriteTest() {
        // Each image is one pixel wider than the last, so a test can tell from the width which
        // frame is shown.
        for (int i = 0; i < 4; ++i) atlas.add_frame("box1", std::make_shared<Image>(8 + i, 8));
        for (int i = 0; i < 3; ++i) atlas.add_frame("walk", std::make_shared<Image>(4, 4));
    }
    AnimatedSprite* sprite() {
        auto* s = add<AnimatedSprite>("Anim", &atlas);
        s->configure("box1", 10, engine::Playback::Once);
        s->configure("walk", 10, engine::Playback::Loop);
        return s;
    }
    Atlas atlas{"test"};
};

TEST_F(AnimatedSpriteTest, NonLoopingStripEndsOnceOnItsLastFrame) {
    auto* s = sprite();
    int finished = 0;
    s->finished.connect(s->life(), [&] { ++finished; });
    s->play("box1");
    EXPECT_EQ(s->animation(), "box1");
    EXPECT_EQ(s->frame(), 0);
    EXPECT_EQ(s->image()->width(), 8);
    // 0.25 s at 10 frames per second is two and a half strip frames, so frame 2 is showing. The
    // four frames end at 0.4 s, which the two shorter runs below reach in total.
    run_for(0.25);
    EXPECT_EQ(s->frame(), 2);
    run_for(0.1);
    EXPECT_EQ(s->frame(), 3);
    EXPECT_EQ(finished, 0) << "the last frame is shown for its full time";
    run_for(0.05);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(s->is_playing());
    EXPECT_EQ(s->frame(), 3);
    EXPECT_EQ(s->image()->width(), 11);
    run_for(1);
    EXPECT_EQ(finished, 1);
    // Playing it again starts it over and it ends again.
    s->play("box1");
    EXPECT_EQ(s->frame(), 0);
    run_for(0.4);
    EXPECT_EQ(finished, 2);
}

TEST_F(AnimatedSpriteTest, LoopingStripWrapsAndNeverFinishes) {
    auto* s = sprite();
    int finished = 0;
    s->finished.connect(s->life(), [&] { ++finished; });
    s->play("walk");
    // Three frames take 0.3 s, so the strip is back at frame 0 after one full round.
    run_for(0.3);
    EXPECT_EQ(s->frame(), 0);
    run_for(0.1);
    EXPECT_EQ(s->frame(), 1);
    run_for(5);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(s->is_playing());
}

TEST_F(AnimatedSpriteTest, PlayingTheSameStripGoesOnAndStopHalts) {
    auto* s = sprite();
    s->play("walk");
    run_for(0.1);
    // Asking for the strip that is already playing keeps its place; restart() is what goes back to
    // frame 0.
    s->play("walk");
    EXPECT_EQ(s->frame(), 1);
    s->restart("walk");
    EXPECT_EQ(s->frame(), 0);
    s->stop();
    run_for(1);
    EXPECT_EQ(s->frame(), 0);
    EXPECT_FALSE(s->is_playing());
}

TEST_F(AnimatedSpriteTest, PlayThenWaitForTheEnd) {
    auto* s = sprite();
    std::vector<std::string> log;
    // The coroutine reaches its captures through this lambda object, so the lambda has to live
    // until the task has ended.
    auto task = [&]() -> Task {
        s->play("box1");
        co_await engine::next(s->finished);
        log.push_back("box1 done");
        // Runs as soon as the wait ends, so a new strip can be started in answer to the end of the
        // last one.
        s->play("walk");
    };
    s->start(task());
    run_for(0.35);
    EXPECT_TRUE(log.empty());
    run_for(0.05);
    EXPECT_EQ(log, std::vector<std::string>{"box1 done"});
    EXPECT_EQ(s->animation(), "walk");
}

TEST_F(AnimatedSpriteTest, MissingStripShowsNothingAndStillFinishes) {
    auto* s = sprite();
    // The settings exist but the atlas has no frames under this name. The end is raised on the
    // next tree frame, so code that starts to wait right after play() still gets it.
    s->configure("nope", 10, engine::Playback::Once);
    int finished = 0;
    s->finished.connect(s->life(), [&] { ++finished; });
    s->play("nope");
    EXPECT_EQ(finished, 0) << "never inside play()";
    EXPECT_EQ(s->image(), nullptr);
    EXPECT_EQ(s->frame_count(), 0);
    run_frames(1);
    EXPECT_EQ(finished, 1);
    // No atlas at all is no crash either.
    auto* bare = add<AnimatedSprite>("Bare");
    // No strip was configured on this sprite, so the default decides that it plays once and can
    // end.
    bare->default_loop = false;
    bare->play("box1");
    run_frames(2);
    EXPECT_FALSE(bare->is_playing());
}

TEST_F(AnimatedSpriteTest, DescribeNamesAnimationAndFrame) {
    auto* s = sprite();
    s->play("box1");
    run_for(0.1);
    nlohmann::json j;
    s->describe(j);
    EXPECT_EQ(j["animation"], "box1");
    EXPECT_EQ(j["frame"], 1);
    EXPECT_EQ(j["type"], "AnimatedSprite");
}
