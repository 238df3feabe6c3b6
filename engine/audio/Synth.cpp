/*
 * Adds synthesised tones to a sound, growing it when a tone runs past the end. Each tone is cut
 * into short blocks: envelope, vibrato and sweep are settled per block, and the oscillator fills
 * in the samples.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Note 69 is 440 Hz and twelve semitones double it, so 81 is 880 Hz.
double midi_to_hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

void add_tone(Sound& into, const Tone& tone, double at_seconds) {
    const int rate = into.sample_rate();
    const std::size_t start = into.frames_for(at_seconds);
    const std::size_t length = into.frames_for(tone.env.length(tone.gate));
    if (length == 0 || !(tone.freq > 0.0)) return;
    if (into.frame_count() < start + length) into.resize_frames(start + length);

    Oscillator osc(tone.wave, rate, tone.duty, tone.seed);
    const bool sweeping = tone.freq_end > 0.0 && tone.freq_end != tone.freq;
    const double sweep_time = tone.sweep_time > 0.0 ? tone.sweep_time : tone.gate;
    const std::size_t sweep_frames = sweeping ? std::max<std::size_t>(into.frames_for(sweep_time), 1) : 0;
    // Multiplying by a fixed ratio each sample is an exponential glide without pow().
    const double ratio = sweeping ? std::pow(tone.freq_end / tone.freq, 1.0 / static_cast<double>(sweep_frames)) : 1.0;
    // Turns cents into a fraction of the frequency by a linear approximation that holds for small
    // depths: 20 cents give about 0.0116.
    const double vibrato_depth = tone.vibrato_cents * std::log(2.0) / 1200.0;
    const int channels = into.channels();
    // Taken only after the resize above, which may move the buffer.
    float* out = into.samples().data() + start * channels;

    // Envelope and vibrato change slowly: work them out once per block and ramp the gain
    // in between, which keeps the per-sample loop to the oscillator alone.
    constexpr std::size_t kBlock = 32;
    double freq = tone.freq;
    for (std::size_t at = 0; at < length; at += kBlock) {
        // The last block may be shorter: 100 frames make blocks of 32, 32, 32 and 4.
        const std::size_t n = std::min(kBlock, length - at);
        const double t0 = static_cast<double>(at) / rate;
        const double t1 = static_cast<double>(at + n) / rate;
        const float g0 = static_cast<float>(tone.env.level(t0, tone.gate) * tone.gain);
        // The gain at the block's end is also the next block's start, so the ramps join without a
        // step.
        const float g1 = static_cast<float>(tone.env.level(t1, tone.gate) * tone.gain);
        const double pitch = vibrato_depth != 0.0 ? 1.0 + vibrato_depth * sine_at(t0 * tone.vibrato_hz) : 1.0;
        const double block_ratio = at < sweep_frames ? ratio : 1.0;
        // freq carries the glide from block to block, while pitch is passed separately so that
        // vibrato never builds up in it.
        osc.add_block(out + at * channels, channels, n, freq, block_ratio, pitch, g0, (g1 - g0) / static_cast<float>(n));
    }
}

Sound render_tone(const Tone& tone, int sample_rate) {
    Sound s(sample_rate, 1, {});
    add_tone(s, tone, 0.0);
    return s;
}

}  // namespace engine
