/*
 * Turns decibel levels into linear gain and gain into mixer steps: -6 dB gives about 0.501, then
 * 64.
 */
#include "engine/audio/Decibel.h"

#include <algorithm>
#include <cmath>

namespace engine {

double db_to_gain(double db) {
    if (std::isnan(db) || db <= kSilentDb) return 0.0;
    return std::pow(10.0, db / 20.0);
}

int mixer_volume(double gain) {
    if (std::isnan(gain) || gain <= 0.0) return 0;
    return static_cast<int>(std::lround(std::min(gain, 1.0) * 128.0));
}

}  // namespace engine
