/*
 * Edits and combines interleaved sample buffers: adding one sound into another, scaling, fading
 * and looping. Positions are counted in whole frames, so channels stay aligned. Apart from
 * with_lead_in(), which builds a new sound, the functions change their first argument in place.
 */
#include "engine/audio/Mixing.h"

#include <algorithm>

namespace engine {

void mix_into(Sound& dst, const Sound& src, double at_seconds, float gain) {
    const std::size_t start = dst.frames_for(at_seconds);
    const std::size_t frames = src.frame_count();
    if (frames == 0) return;
    if (dst.frame_count() < start + frames) dst.resize_frames(start + frames);
    const int dc = dst.channels();
    const int sc = src.channels();
    // Taken after the resize, which may move the samples.
    float* d = dst.samples().data() + start * dc;
    const float* s = src.samples().data();
    if (dc == sc) {
        const std::size_t count = frames * static_cast<std::size_t>(dc);
        for (std::size_t i = 0; i < count; ++i) d[i] += s[i] * gain;
        return;
    }
    for (std::size_t i = 0; i < frames; ++i) {
        if (dc == 2) {
            d[i * 2] += s[i] * gain;
            d[i * 2 + 1] += s[i] * gain;
        } else {
            d[i] += 0.5f * (s[i * 2] + s[i * 2 + 1]) * gain;
        }
    }
}

void scale(Sound& sound, float gain) {
    for (float& v : sound.samples()) v *= gain;
}

void normalize(Sound& sound, float peak) {
    const float p = sound.peak();
    if (p > 0.0f) scale(sound, peak / p);
}

Sound with_lead_in(const Sound& sound, double seconds) {
    Sound out = Sound::silence(seconds, sound.sample_rate(), sound.channels());
    // Starts at the silence's real length in frames, not at `seconds`, which need not be a whole
    // number of frames.
    mix_into(out, sound, static_cast<double>(out.frame_count()) / sound.sample_rate());
    return out;
}

void fade_in(Sound& sound, double seconds) {
    const std::size_t n = std::min(sound.frames_for(seconds), sound.frame_count());
    const int ch = sound.channels();
    // Frame 0 is multiplied by 0 and frame n, the first untouched one, would get 1; n of 0 skips
    // the loop and its division.
    for (std::size_t i = 0; i < n; ++i)
        for (int c = 0; c < ch; ++c) sound.samples()[i * ch + c] *= static_cast<float>(i) / n;
}

void fade_out(Sound& sound, double seconds) {
    const std::size_t total = sound.frame_count();
    const std::size_t n = std::min(sound.frames_for(seconds), total);
    const int ch = sound.channels();
    // Counts back from the end, so the last frame becomes 0.
    for (std::size_t i = 0; i < n; ++i)
        for (int c = 0; c < ch; ++c) sound.samples()[(total - 1 - i) * ch + c] *= static_cast<float>(i) / n;
}

void fold_loop(Sound& sound, double loop_seconds) {
    const std::size_t loop = sound.frames_for(loop_seconds);
    if (loop == 0) return;
    const int ch = sound.channels();
    auto& s = sound.samples();
    const std::size_t total = sound.frame_count();
    // With a loop of 100 frames, frame 230 lands on frame 30. The sound is cut only afterwards,
    // since the tail is still being read here.
    for (std::size_t i = loop; i < total; ++i)
        for (int c = 0; c < ch; ++c) s[(i % loop) * ch + c] += s[i * ch + c];
    sound.resize_frames(loop);
}

}  // namespace engine
