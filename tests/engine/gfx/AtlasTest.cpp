#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/gfx/Atlas.h"
#include "engine/platform/BackgroundJobs.h"

namespace engine {
namespace {

ImagePtr picture(int w) { return std::make_shared<const Image>(w, 1, Color(w, 0, 0)); }

TEST(AtlasPaintedStrip, PaintsEachFrameOnceOnFirstUseAndDerivedStripsFollow) {
    Atlas atlas("t");
    std::atomic<int> painted{0};
    atlas.add_painted_strip("big", 3, [&](int i) {
        ++painted;
        return picture(10 + i);
    });
    atlas.add_derived_strip("small", "big", [](const Image& src) { return picture(src.width() / 2); });
    atlas.add_painted_strip("none", 0, [](int) { return picture(1); });

    EXPECT_EQ(atlas.frame_count("big"), 3);
    EXPECT_EQ(atlas.frame_count("small"), 3);
    EXPECT_FALSE(atlas.has_strip("none"));
    EXPECT_EQ(painted, 0);  // counting frames paints nothing

    EXPECT_EQ(atlas.frame("small", 2)->width(), 6);
    EXPECT_EQ(painted, 1);  // the source frame, once
    EXPECT_EQ(atlas.frame("big", 2)->width(), 12);
    EXPECT_EQ(atlas.frame("big", 2), atlas.frame("big", 2));
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(atlas.frame("big", 3), nullptr);
    EXPECT_EQ(atlas.frame("big", -1), nullptr);
    EXPECT_EQ(atlas.painted_count(), 2);
}

// Workers paint ahead while the game asks for frames: each frame is painted exactly once,
// and whoever asks gets it complete, whichever side got there first.
TEST(AtlasPaintedStrip, WorkersAndReadersShareEachFrameOnce) {
    Atlas atlas("t");
    constexpr int frames = 64;
    std::vector<std::atomic<int>> paints(frames);
    atlas.add_painted_strip("s", frames, [&](int i) {
        ++paints[static_cast<std::size_t>(i)];
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        return picture(i + 1);
    });
    {
        BackgroundJobs workers(atlas.paint_jobs(), 3);
        for (int i = frames - 1; i >= 0; --i) ASSERT_EQ(atlas.frame("s", i)->width(), i + 1);
        workers.wait();
        EXPECT_TRUE(workers.done());
    }
    for (auto& n : paints) EXPECT_EQ(n, 1);
    EXPECT_TRUE(atlas.paint_jobs().empty());
}

// A painted frame that nobody holds or asks for goes on the second release pass and comes
// back, the same picture, when asked for; a frame in use, or asked for between the passes,
// stays; declared pictures cannot be painted again and always stay.
TEST(AtlasRelease, LetsGoOfIdlePaintedFramesAndPaintsThemAgainOnDemand) {
    Atlas atlas("t");
    std::vector<int> paints(3, 0);
    atlas.add_painted_strip("s", 3, [&](int i) {
        ++paints[static_cast<std::size_t>(i)];
        return picture(10 + i);
    });
    atlas.add_strip("declared", {picture(7)});
    ImagePtr held = atlas.frame("s", 0);
    const Color first_pixel = atlas.frame("s", 1)->get(0, 0);
    atlas.frame("s", 2);

    EXPECT_EQ(atlas.release_idle(), 0u);  // the first pass only marks
    atlas.frame("s", 2);                  // asked for again: a fresh chance
    EXPECT_EQ(atlas.release_idle(), 11u * 4);  // frame 1 (11 x 1 pixels) goes
    EXPECT_EQ(atlas.painted_count(), 3);       // frames 0 and 2, and the declared one
    EXPECT_EQ(atlas.release_idle(), 12u * 4);  // frame 2 was not asked for this time
    EXPECT_EQ(atlas.frame("s", 0), held);
    EXPECT_EQ(atlas.frame("declared", 0)->width(), 7);

    ImagePtr again = atlas.frame("s", 1);
    EXPECT_EQ(again->get(0, 0), first_pixel);
    EXPECT_EQ(again->width(), 11);
    EXPECT_EQ(paints, (std::vector<int>{1, 2, 1}));
    held.reset();
    again.reset();
    atlas.release_idle();
    atlas.release_idle();
    EXPECT_EQ(atlas.painted_count(), 1);  // the declared picture is all that is left
}

TEST(BackgroundJobsStop, GoingAwayStopsBeforeTheRemainingJobs) {
    std::atomic<int> ran{0};
    std::vector<std::function<void()>> jobs(1000, [&] {
        ++ran;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    { BackgroundJobs workers(std::move(jobs), 2); }
    EXPECT_LT(ran, 1000);
}

}  // namespace
}  // namespace engine
