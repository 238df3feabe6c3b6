/*
 * Drives MusicStream without an audio device by calling mix() and reading the 16-bit samples it
 * writes. Time passes only through the number of frames mixed, so positions, glides and voice ends
 * can be worked out exactly. A clip must be added under a name before a voice can start on it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/MusicStream.h"

namespace engine {
namespace {

// A clip whose samples count up, so the mix tells where a voice is.
Sound ramp(int frames, int rate) {
    Sound s = Sound::silence(static_cast<double>(frames) / rate, rate);
    // Values rise from 0 towards 0.5 without reaching it, so each frame of a loop has its own
    // level.
    for (int i = 0; i < frames; ++i) s.samples()[static_cast<std::size_t>(i)] = 0.5f * i / frames;
    return s;
}

std::vector<std::int16_t> mix(MusicStream& stream, int frames, int rate = 44100, int channels = 2) {
    // The filler 1234 makes a sample that mix() fails to write show up.
    std::vector<std::int16_t> out(static_cast<std::size_t>(frames * channels), 1234);
    stream.mix(out.data(), frames, rate, channels);
    return out;
}

TEST(MusicStream, PlaysAClipAtItsOwnRateIntoEveryChannel) {
    // A sample of 0.25 comes out as 0.25 * 32768 = 8192.
    MusicStream stream;
    ASSERT_TRUE(stream.add("a", Sound(22050, 1, std::vector<float>(22050, 0.25f))));
    ASSERT_TRUE(stream.start(1, "a", 1, 0.0, false, 1.0));
    // One second of a 22.05 kHz clip lasts one second of a 44.1 kHz device.
    auto out = mix(stream, 44000);
    EXPECT_TRUE(stream.playing(1));
    EXPECT_NEAR(out[0], 8192, 1);
    EXPECT_EQ(out[0], out[1]);
    // 44000 + 200 frames pass the 44100 that the clip lasts on this device, so the voice, which
    // does not loop, ends.
    mix(stream, 200);
    EXPECT_FALSE(stream.playing(1));
    // Nothing playing writes silence over whatever the buffer held.
    EXPECT_EQ(mix(stream, 4)[0], 0);
    EXPECT_FALSE(stream.start(2, "missing", 1, 0.0, false, 1.0));
    EXPECT_FALSE(stream.add("", Sound{}));
}

TEST(MusicStream, ARemovedClipStopsItsVoicesUntilAddedAgain) {
    MusicStream stream;
    const Sound clip(22050, 1, std::vector<float>(22050, 0.25f));
    ASSERT_TRUE(stream.add("a", clip));
    // The voice loops, so only the removal can end it.
    ASSERT_TRUE(stream.start(1, "a", 1, 0.0, true, 1.0));
    stream.remove("a");
    EXPECT_FALSE(stream.playing(1));
    EXPECT_FALSE(stream.has("a"));
    EXPECT_EQ(mix(stream, 4)[0], 0);
    EXPECT_FALSE(stream.start(2, "a", 1, 0.0, true, 1.0));
    ASSERT_TRUE(stream.add("a", clip));
    EXPECT_TRUE(stream.start(3, "a", 1, 0.0, true, 1.0));
    EXPECT_NEAR(mix(stream, 4)[0], 8192, 1);
}

TEST(MusicStream, GlidesReachTheirGainAndMayEndTheVoice) {
    MusicStream stream;
    stream.add("a", Sound(44100, 1, std::vector<float>(44100, 0.5f)));
    stream.start(1, "a", 1, 0.0, true, 0.0);
    // 0.5 s is 22050 frames at 44100 Hz. The clip's 0.5 gives 16384 at full gain, hence 8192 at
    // frame 11025, where the gain is half.
    stream.glide(1, 1.0, 0.5, false);
    auto out = mix(stream, 22050, 44100, 1);
    EXPECT_LT(out[10], 100);
    EXPECT_NEAR(out[11025], 8192, 40);  // half way up
    EXPECT_NEAR(out[22049], 16384, 40);
    // Bus gain multiplies the voice's own: 16384 * 0.5 = 8192.
    stream.set_bus_gain(1, 0.5);
    EXPECT_NEAR(mix(stream, 1, 44100, 1)[0], 8192, 2);
    // The last argument ends the voice once the glide is done, here after 0.1 s or 4410 frames;
    // the glide above passed false and the voice played on.
    stream.glide(1, 0.0, 0.1, true);
    mix(stream, 4410, 44100, 1);
    EXPECT_FALSE(stream.playing(1));
}

TEST(MusicStream, ALayerStartsInStepWithItsTrackAndLoopsWithIt) {
    MusicStream stream;
    stream.add("track", ramp(1000, 44100));
    stream.add("layer", ramp(1000, 44100));
    stream.start(1, "track", 1, 0.0, true, 1.0);
    // 1700 frames into a 1000-frame loop leaves the track at frame 700, where the layer has to
    // join.
    mix(stream, 1700, 44100, 1);  // past one loop
    ASSERT_TRUE(stream.start_alongside(2, "layer", 1, 1.0));
    // With the track stopped only the layer is heard, and it must match, sample for sample, a
    // voice started at frame 700.
    stream.stop(1);
    const auto alone = mix(stream, 500, 44100, 1);
    MusicStream reference;
    reference.add("track", ramp(1000, 44100));
    reference.start(1, "track", 1, 700.0 / 44100, true, 1.0);
    EXPECT_EQ(alone, mix(reference, 500, 44100, 1));
    // There is no voice 99 to keep step with, so the start is refused.
    EXPECT_FALSE(stream.start_alongside(3, "layer", 99, 1.0));
}

}  // namespace
}  // namespace engine
