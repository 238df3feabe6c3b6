#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/Sound.h"

namespace engine {

// The sound as a 16-bit PCM WAV file image, samples clipped to [-1, 1].
std::vector<std::uint8_t> encode_wav(const Sound& sound);

}  // namespace engine
