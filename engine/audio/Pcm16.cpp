/*
 * Turns float samples into signed 16-bit ones, singly or for a whole sound, where mono can be
 * spread over the wanted channels.
 */
#include "engine/audio/Pcm16.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::int16_t pcm16(float sample) {
    const float c = std::isnan(sample) ? 0.0f : std::clamp(sample, -1.0f, 1.0f);
    // The scale is 32767 on both sides, so -1 becomes -32767 and -32768 never appears.
    return static_cast<std::int16_t>(std::lround(c * 32767.0f));
}

std::vector<std::int16_t> pcm16_samples(const Sound& sound, int channels) {
    const int own = sound.channels();
    if (channels <= 0 || (own != 1 && own != channels)) return {};
    const int copies = own == channels ? 1 : channels;
    std::vector<std::int16_t> out;
    out.reserve(sound.samples().size() * static_cast<std::size_t>(copies));
    for (float v : sound.samples()) out.insert(out.end(), static_cast<std::size_t>(copies), pcm16(v));
    return out;
}

}  // namespace engine
