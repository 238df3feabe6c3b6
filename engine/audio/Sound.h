#pragma once
#include <cstddef>
#include <vector>

namespace engine {

// PCM float samples in memory, interleaved when stereo. Values are meant to stay in
// [-1, 1]; anything beyond clips when the sound is converted for output.
class Sound {
public:
    static constexpr int kDefaultRate = 44100;

    Sound() = default;
    Sound(int sample_rate, int channels, std::vector<float> samples);
    // A silent sound of the given length.
    static Sound silence(double seconds, int sample_rate = kDefaultRate, int channels = 1);

    int sample_rate() const { return m_rate; }
    int channels() const { return m_channels; }
    std::size_t frame_count() const { return m_samples.size() / static_cast<std::size_t>(m_channels); }
    double duration() const { return static_cast<double>(frame_count()) / m_rate; }
    bool empty() const { return m_samples.empty(); }

    const std::vector<float>& samples() const { return m_samples; }
    std::vector<float>& samples() { return m_samples; }

    // Grows (with silence) or cuts to exactly this many frames.
    void resize_frames(std::size_t frames);
    std::size_t frames_for(double seconds) const;

    float peak() const;
    double rms() const;

private:
    int m_rate = kDefaultRate;
    int m_channels = 1;
    std::vector<float> m_samples;
};

}  // namespace engine
