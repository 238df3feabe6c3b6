#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/Sound.h"

namespace engine {

// One sample as 16-bit PCM, clipped to [-1, 1]; NaN is silence.
std::int16_t pcm16(float sample);

// The sound as interleaved 16-bit PCM of `channels` channels: a mono sound is copied to
// every channel, a sound of that many channels kept as it is. Empty for any other pair.
std::vector<std::int16_t> pcm16_samples(const Sound& sound, int channels);

}  // namespace engine
