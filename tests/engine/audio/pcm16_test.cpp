#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/Pcm16.h"

namespace engine {
namespace {

TEST(Pcm16, SamplesAreClippedAndSilentWhenNotANumber) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float in;
        std::int16_t out;
    } cases[] = {{0.0f, 0}, {1.0f, 32767}, {-1.0f, -32767}, {0.5f, 16384}, {3.0f, 32767}, {-7.0f, -32767}, {nan, 0}};
    for (const auto& c : cases) EXPECT_EQ(pcm16(c.in), c.out) << c.in;
}

// The mixer plays these in place, so the interleaving must be the device's.
TEST(Pcm16, MonoIsSpreadOverTheChannelsAndMatchingChannelsAreKept) {
    const Sound mono(44100, 1, {0.0f, 1.0f, -1.0f});
    const Sound stereo(44100, 2, {1.0f, 0.0f, 0.0f, -1.0f});
    EXPECT_EQ(pcm16_samples(mono, 2), (std::vector<std::int16_t>{0, 0, 32767, 32767, -32767, -32767}));
    EXPECT_EQ(pcm16_samples(mono, 1), (std::vector<std::int16_t>{0, 32767, -32767}));
    EXPECT_EQ(pcm16_samples(stereo, 2), (std::vector<std::int16_t>{32767, 0, 0, -32767}));
    EXPECT_TRUE(pcm16_samples(stereo, 1).empty());  // no down-mix: the caller converts another way
    EXPECT_TRUE(pcm16_samples(mono, 0).empty());
}

}  // namespace
}  // namespace engine
