/*
 * Generates audio samples from a phase that runs from 0 to 1 per cycle. next() returns one sample
 * at a given frequency, while add_block() adds a run of samples to a buffer with gliding pitch and
 * gain. Both continue from the same stored phase and noise state, so one call picks up where the
 * last left off. Square and saw edges are smoothed by poly_blep(); sines come from a lookup table
 * built on first use.
 */
#include "engine/audio/Oscillator.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr int kTableSize = 4096;

const std::array<float, kTableSize + 1>& sine_table() {
    static const std::array<float, kTableSize + 1> table = [] {
        // One entry more than a cycle needs, so interpolation from the last step can read i + 1
        // without wrapping.
        std::array<float, kTableSize + 1> t{};
        for (int i = 0; i <= kTableSize; ++i)
            t[i] = static_cast<float>(std::sin(2.0 * M_PI * i / kTableSize));
        return t;
    }();
    return table;
}

// Smooths the jump of a naive waveform at phase t (step = phase increment per sample).
double poly_blep(double t, double step) {
    // Covers the one sample on either side of the jump at phase 0. At t = 0 it returns -1, which
    // turns a saw's -1 into 0, the middle of its jump. A step of 0 matches neither test, so
    // nothing is divided by it.
    if (t < step) {
        t /= step;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - step) {
        t = (t - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// For phase already in [0, 1).
inline float table_sine(double phase) {
    const double x = phase * kTableSize;
    const int i = static_cast<int>(x);
    const float frac = static_cast<float>(x - i);
    const auto& t = sine_table();
    return t[i] + (t[i + 1] - t[i]) * frac;
}

}  // namespace

float sine_at(double phase) {
    // Drops whole cycles, so callers may pass a phase that keeps growing.
    phase -= std::floor(phase);
    const double x = phase * kTableSize;
    const int i = static_cast<int>(x);
    const float frac = static_cast<float>(x - i);
    const auto& t = sine_table();
    return t[i] + (t[i + 1] - t[i]) * frac;
}

// A noise seed of 0 is replaced because the shift-and-xor generator would stay at 0 forever. The
// duty limits keep both halves of a square wave present.
Oscillator::Oscillator(Waveform wave, int sample_rate, double duty, std::uint32_t noise_seed)
    : m_wave(wave),
      m_rate(sample_rate > 0 ? sample_rate : 44100),
      m_duty(std::clamp(duty, 0.05, 0.95)),
      m_noise_state(noise_seed != 0 ? noise_seed : 0x9e3779b9u) {}

float Oscillator::next(double freq_hz) {
    // Half a cycle per sample is the highest pitch the rate can carry; the cap also means one
    // subtraction is enough to wrap the phase.
    const double step = std::clamp(freq_hz / m_rate, 0.0, 0.5);
    // Noise gets the unclamped step, since a step of 1 or more asks for a new value at each
    // sample.
    if (m_wave == Waveform::noise) return next_noise(freq_hz / m_rate);
    const double p = m_phase;
    double out = 0.0;
    switch (m_wave) {
        case Waveform::sine:
            out = sine_at(p);
            break;
        case Waveform::square: {
            out = p < m_duty ? 1.0 : -1.0;
            out += poly_blep(p, step);
            // q is the phase counted from the falling edge: with duty 0.25, phase 0.1 gives 0.85.
            // That edge jumps down, so its correction is subtracted.
            double q = p - m_duty;
            if (q < 0.0) q += 1.0;
            out -= poly_blep(q, step);
            break;
        }
        case Waveform::triangle:
            out = p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
            break;
        case Waveform::saw:
            out = 2.0 * p - 1.0 - poly_blep(p, step);
            break;
        case Waveform::noise:
            break;
    }
    m_phase += step;
    if (m_phase >= 1.0) m_phase -= 1.0;
    return static_cast<float>(out);
}

template <typename Shape>
void Oscillator::run(float* out, int channels, std::size_t n, double& freq_hz, double ratio, double pitch_factor,
                     float gain, float gain_step, Shape shape) {
    // Cycles per sample for each Hz. Only an upper limit is applied to the step below, so the
    // frequency must not be negative, or the phase would leave its 0 to 1 range.
    const double to_step = pitch_factor / m_rate;
    double phase = m_phase;
    double freq = freq_hz;
    if (channels == 1 && ratio == 1.0) {
        // The common case, a steady pitch into a mono sound: the step is fixed.
        const double step = std::min(freq * to_step, 0.5);
        for (std::size_t i = 0; i < n; ++i) {
            out[i] += static_cast<float>(shape(phase, step)) * gain;
            gain += gain_step;
            phase += step;
            if (phase >= 1.0) phase -= 1.0;
        }
    } else {
        for (std::size_t i = 0; i < n; ++i) {
            const double step = std::min(freq * to_step, 0.5);
            const float v = static_cast<float>(shape(phase, step)) * gain;
            for (int c = 0; c < channels; ++c) out[i * channels + c] += v;
            gain += gain_step;
            phase += step;
            if (phase >= 1.0) phase -= 1.0;
            // Glides by a constant ratio per sample; the final value goes back to the caller, so
            // the next block carries on from it.
            freq *= ratio;
        }
    }
    m_phase = phase;
    freq_hz = freq;
}

void Oscillator::add_block(float* out, int channels, std::size_t n, double& freq_hz, double ratio,
                           double pitch_factor, float gain, float gain_step) {
    const double duty = m_duty;
    switch (m_wave) {
        case Waveform::sine:
            run(out, channels, n, freq_hz, ratio, pitch_factor, gain, gain_step,
                [](double p, double) { return static_cast<double>(table_sine(p)); });
            break;
        case Waveform::square:
            run(out, channels, n, freq_hz, ratio, pitch_factor, gain, gain_step, [duty](double p, double step) {
                double q = p - duty;
                if (q < 0.0) q += 1.0;
                return (p < duty ? 1.0 : -1.0) + poly_blep(p, step) - poly_blep(q, step);
            });
            break;
        case Waveform::triangle:
            run(out, channels, n, freq_hz, ratio, pitch_factor, gain, gain_step,
                [](double p, double) { return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p; });
            break;
        case Waveform::saw:
            run(out, channels, n, freq_hz, ratio, pitch_factor, gain, gain_step,
                [](double p, double step) { return 2.0 * p - 1.0 - poly_blep(p, step); });
            break;
        case Waveform::noise: {
            // The noise's "phase" counts towards its next sample-and-hold step.
            std::uint32_t state = m_noise_state;
            float held = m_noise_value;
            const double to_hold = pitch_factor / m_rate;
            // At a quarter of the sample rate the step is 0.25, so a value is held for four
            // samples.
            double hold = m_phase;
            for (std::size_t i = 0; i < n; ++i) {
                const double step = freq_hz * to_hold;
                hold += step;
                if (hold >= 1.0 || step >= 1.0) {
                    hold -= std::floor(hold);
                    state ^= state << 13;
                    state ^= state >> 17;
                    state ^= state << 5;
                    // Dividing by 2 to the 31st and taking 1 off maps the 32-bit range onto -1 to
                    // 1.
                    held = static_cast<float>(state) / 2147483648.0f - 1.0f;
                }
                const float v = held * gain;
                for (int c = 0; c < channels; ++c) out[i * channels + c] += v;
                gain += gain_step;
                freq_hz *= ratio;
            }
            m_noise_state = state;
            m_noise_value = held;
            m_phase = hold;
            break;
        }
    }
}

float Oscillator::next_noise(double step) {
    m_phase += step;
    // A step of zero or less also draws a new value on each call, rather than holding one forever.
    if (m_phase >= 1.0 || step >= 1.0 || step <= 0.0) {
        m_phase -= std::floor(m_phase);
        std::uint32_t x = m_noise_state;
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        m_noise_state = x;
        m_noise_value = static_cast<float>(x) / 2147483648.0f - 1.0f;
    }
    return m_noise_value;
}

}  // namespace engine
