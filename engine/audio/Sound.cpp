/*
 * Keeps samples in whole frames: the constructor settles the rate and channel count before
 * trimming, and frames_for rounds times to the nearest frame for callers that size a sound in
 * seconds.
 */
#include "engine/audio/Sound.h"

#include <algorithm>
#include <cmath>

namespace engine {

Sound::Sound(int sample_rate, int channels, std::vector<float> samples)
    : m_rate(sample_rate > 0 ? sample_rate : kDefaultRate),
      m_channels(channels == 2 ? 2 : 1),
      m_samples(std::move(samples)) {
    // A stray half frame would shift every later frame between channels.
    m_samples.resize(m_samples.size() - m_samples.size() % static_cast<std::size_t>(m_channels));
}

Sound Sound::silence(double seconds, int sample_rate, int channels) {
    Sound s(sample_rate, channels, {});
    s.resize_frames(s.frames_for(seconds));
    return s;
}

void Sound::resize_frames(std::size_t frames) {
    m_samples.resize(frames * static_cast<std::size_t>(m_channels), 0.0f);
}

std::size_t Sound::frames_for(double seconds) const {
    // The negated test sends NaN to 0 as well. Half a second at 44100 Hz gives 22050 frames.
    if (!(seconds > 0.0)) return 0;
    return static_cast<std::size_t>(std::llround(seconds * m_rate));
}

float Sound::peak() const {
    float p = 0.0f;
    // std::max keeps p when the sample is NaN, so NaN samples do not affect the peak.
    for (float v : m_samples) p = std::max(p, std::fabs(v));
    return p;
}

double Sound::rms() const {
    if (m_samples.empty()) return 0.0;
    double sum = 0.0;
    for (float v : m_samples) sum += static_cast<double>(v) * v;
    return std::sqrt(sum / static_cast<double>(m_samples.size()));
}

}  // namespace engine
