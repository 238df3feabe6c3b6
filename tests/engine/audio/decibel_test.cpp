/*
 * Checks the step from decibels to linear gain and the step from gain to an integer mixer volume
 * between 0 and 128.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/Decibel.h"

namespace engine {
namespace {

TEST(Decibel, GainOfALevel) {
    struct Case {
        double db, gain;
    };
    // Just above -60 dB the formula 10^(dB/20) still holds; from -60 down the gain is exactly cut
    // to 0. The formula would give 0.001 at -60, which the 1e-4 tolerance tells apart from 0. NaN
    // also counts as silence.
    for (const Case& c : {Case{0.0, 1.0}, Case{-6.0206, 0.5}, Case{-20.0, 0.1}, Case{-40.0, 0.01}, Case{6.0206, 2.0},
                          Case{-59.9, std::pow(10.0, -59.9 / 20.0)}, Case{-60.0, 0.0}, Case{-80.0, 0.0},
                          Case{-std::numeric_limits<double>::infinity(), 0.0},
                          Case{std::numeric_limits<double>::quiet_NaN(), 0.0}})
        EXPECT_NEAR(db_to_gain(c.db), c.gain, 1e-4) << c.db << " dB";
}

TEST(Decibel, MixerVolumeOfAGain) {
    struct Case {
        double gain;
        int volume;
    };
    // Gains outside 0..1 are clamped and the product with 128 is rounded: -20 dB gives 0.1 * 128 =
    // 12.8, so 13, while -50 dB gives about 0.4, so 0.
    for (const Case& c : {Case{1.0, 128}, Case{0.5, 64}, Case{0.0, 0}, Case{2.0, 128}, Case{-1.0, 0},
                          Case{db_to_gain(-20.0), 13}, Case{db_to_gain(-50.0), 0},
                          Case{std::numeric_limits<double>::quiet_NaN(), 0}})
        EXPECT_EQ(mixer_volume(c.gain), c.volume) << c.gain;
}

}  // namespace
}  // namespace engine
