#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/audio/Loudness.h"

namespace engine {
namespace {

Sound sine(double hz, double amplitude, double seconds, int rate = 48000) {
    Sound s = Sound::silence(seconds, rate);
    for (std::size_t i = 0; i < s.samples().size(); ++i)
        s.samples()[i] = static_cast<float>(amplitude * std::sin(2.0 * std::numbers::pi * hz * i / rate));
    return s;
}

// The meter's reference: a full-scale 997 Hz tone in one channel reads -3.01 LUFS; the
// K-weighting lifts highs and cuts the deepest bass.
TEST(Loudness, ReadsReferenceTonesAtEitherRate) {
    struct Case {
        double hz, amplitude;
        int rate;
        double lufs, tolerance;
    };
    for (const Case c : {Case{997, 1.0, 48000, -3.01, 0.05}, Case{997, 0.1, 48000, -23.01, 0.05},
                         Case{997, 1.0, 44100, -3.01, 0.05}, Case{997, 0.5, 22050, -9.03, 0.1},
                         Case{8000, 0.1, 44100, -19.66, 0.1}, Case{20, 0.1, 44100, -37.0, 2.0}}) {
        EXPECT_NEAR(integrated_lufs(sine(c.hz, c.amplitude, 3.0, c.rate)), c.lufs, c.tolerance)
            << c.hz << " Hz at " << c.rate;
    }
}

TEST(Loudness, SilenceIsGatedOutAndShortSoundsStillMeasure) {
    EXPECT_EQ(integrated_lufs(Sound::silence(2.0)), kSilentLufs);
    EXPECT_EQ(integrated_lufs(Sound{}), kSilentLufs);
    // Long pauses around a tone hardly make it quieter: only the blocks across its edges count.
    Sound padded = Sound::silence(30.0, 48000);
    const Sound tone = sine(997, 0.1, 10.0);
    std::copy(tone.samples().begin(), tone.samples().end(), padded.samples().begin() + 480000);
    EXPECT_NEAR(integrated_lufs(padded), -23.01, 0.25);
    // Shorter than a block: measured over its own length.
    EXPECT_NEAR(integrated_lufs(sine(997, 0.1, 0.1)), -23.01, 0.1);
}

}  // namespace
}  // namespace engine
