#pragma once
#include <cstddef>
#include <cstdint>

namespace engine {

enum class Waveform { sine, square, triangle, saw, noise };

// sin(2 pi phase) from a table, for phase in [0, 1); much cheaper than std::sin per sample.
float sine_at(double phase);

// One periodic voice, advanced one sample at a time. Square and saw are band-limited
// (polyBLEP) so high notes stay smooth. Noise is a fixed xorshift sequence from its seed,
// a signal like an old sound chip's, not a source of chance: same seed, same sound. Its
// frequency is a sample-and-hold rate; at or above the sample rate it is white.
class Oscillator {
public:
    Oscillator(Waveform wave, int sample_rate, double duty = 0.5, std::uint32_t noise_seed = 1);

    float next(double freq_hz);
    // Adds n samples times a gain ramp (gain, then gain + gain_step each sample) into
    // every one of `channels` interleaved channels of out. The frequency is freq_hz *
    // pitch_factor, and freq_hz is multiplied by `ratio` after each sample (a glide); it
    // is left at its value after the block.
    void add_block(float* out, int channels, std::size_t n, double& freq_hz, double ratio, double pitch_factor,
                   float gain, float gain_step);

private:
    template <typename Shape>
    void run(float* out, int channels, std::size_t n, double& freq_hz, double ratio, double pitch_factor, float gain,
             float gain_step, Shape shape);
    float next_noise(double step);

    Waveform m_wave;
    double m_rate;
    double m_duty;
    double m_phase = 0.0;
    std::uint32_t m_noise_state;
    float m_noise_value = 0.0f;
};

}  // namespace engine
