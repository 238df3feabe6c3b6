/*
 * Measures how loud a sound seems by filtering each channel, squaring and summing the result per
 * frame, averaging that power over overlapping blocks and then averaging the blocks that pass a
 * gate. Values stay in linear power along the way; they become LUFS only for comparison with a
 * gate and for the final answer.
 */
#include "engine/audio/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>


namespace engine {
namespace {

struct Biquad {
    double b0, b1, b2, a1, a2;  // normalised so a0 is 1
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    // Runs one sample through the filter. The four history values carry over between calls, so
    // samples must arrive in order.
    double step(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

Biquad normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
    return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
}

// The head's effect on what we hear: a shelf of about +4 dB above 1.7 kHz, designed so
// that at 48 kHz it gives the published reference coefficients exactly.
Biquad k_shelf(double rate) {
    const double f0 = 1681.974450955533, gain_db = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double vh = std::pow(10.0, gain_db / 20.0), vb = std::pow(vh, 0.4996667741545416);
    return normalised(vh + vb * k / q + k * k, 2.0 * (k * k - vh), vh - vb * k / q + k * k, 1.0 + k / q + k * k,
                      2.0 * (k * k - 1.0), 1.0 - k / q + k * k);
}

// Low rumble counts for little: a gentle high-pass near 38 Hz.
Biquad k_high_pass(double rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double a0 = 1.0 + k / q + k * k;
    // Once divided by a0 the numerator is 1, -2, 1, which sums to zero, so a constant input
    // settles to silence.
    return normalised(a0, -2.0 * a0, a0, a0, 2.0 * (k * k - 1.0), 1.0 - k / q + k * k);
}

// K-weighted squares, summed over channels, one value a frame.
std::vector<double> weighted_power(const Sound& sound) {
    const int channels = sound.channels();
    const std::size_t frames = sound.frame_count();
    std::vector<double> power(frames, 0.0);
    for (int ch = 0; ch < channels; ++ch) {
        // Fresh filters per channel, so no history leaks from one into the next.
        Biquad shelf = k_shelf(sound.sample_rate()), hp = k_high_pass(sound.sample_rate());
        for (std::size_t f = 0; f < frames; ++f) {
            const double y = hp.step(shelf.step(sound.samples()[f * channels + ch]));
            power[f] += y * y;
        }
    }
    return power;
}

double to_lufs(double mean_square) { return mean_square > 0.0 ? -0.691 + 10.0 * std::log10(mean_square) : kSilentLufs; }

std::vector<double> block_means(const std::vector<double>& power, std::size_t block, std::size_t hop) {
    // Running totals make each block's sum one subtraction, however much the blocks overlap.
    std::vector<double> prefix(power.size() + 1, 0.0);
    for (std::size_t i = 0; i < power.size(); ++i) prefix[i + 1] = prefix[i] + power[i];
    if (power.size() <= block) return {power.empty() ? 0.0 : prefix.back() / static_cast<double>(power.size())};
    std::vector<double> means;
    // Whole blocks only: one second at 48000 Hz, with blocks of 19200 and a hop of 4800, gives 7.
    for (std::size_t start = 0; start + block <= power.size(); start += hop)
        means.push_back((prefix[start + block] - prefix[start]) / static_cast<double>(block));
    return means;
}

// Averages power, not decibels, over the blocks above the gate; 0 when none passes, which reads as
// silence.
double gated_mean(const std::vector<double>& blocks, double gate_lufs) {
    double sum = 0.0;
    int count = 0;
    for (double z : blocks)
        if (to_lufs(z) > gate_lufs) {
            sum += z;
            ++count;
        }
    return count ? sum / count : 0.0;
}

}  // namespace

double integrated_lufs(const Sound& sound) {
    if (sound.empty()) return kSilentLufs;
    const auto rate = static_cast<std::size_t>(sound.sample_rate());
    const std::vector<double> blocks = block_means(weighted_power(sound), rate * 4 / 10, rate / 10);
    const double absolute = gated_mean(blocks, -70.0);
    if (absolute <= 0.0) return kSilentLufs;
    // The second gate depends on the first result: a mean of -20 LUFS drops blocks at or below
    // -30.
    return to_lufs(gated_mean(blocks, to_lufs(absolute) - 10.0));
}

}  // namespace engine
