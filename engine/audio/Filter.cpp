/*
 * Filters and echoes a sound in place, working on interleaved samples. The filters keep separate
 * running state for each channel, starting from zero on each pass, so channels never mix. The
 * low-pass and high-pass share one smoothing coefficient, while the sweep and the echo have their
 * own arithmetic; only the echo changes the sound's length.
 */
#include "engine/audio/Filter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// Share of the gap to the input that the filter closes per sample: 1000 Hz at a rate of 48000
// gives 1 - exp(-0.131), about 0.123.
double one_pole_coefficient(double cutoff_hz, int rate) {
    const double x = std::exp(-2.0 * M_PI * std::clamp(cutoff_hz, 1.0, rate * 0.49) / rate);
    return 1.0 - x;
}

void low_pass_once(Sound& sound, float a) {
    const int ch = sound.channels();
    auto& s = sound.samples();
    for (int c = 0; c < ch; ++c) {
        float y = 0.0f;
        for (std::size_t i = c; i < s.size(); i += ch) {
            y += a * (s[i] - y);
            s[i] = y;
        }
    }
}

// Both poles in one pass over the samples.
void low_pass_twice(Sound& sound, float a) {
    const int ch = sound.channels();
    auto& s = sound.samples();
    for (int c = 0; c < ch; ++c) {
        float y1 = 0.0f, y2 = 0.0f;
        for (std::size_t i = c; i < s.size(); i += ch) {
            y1 += a * (s[i] - y1);
            y2 += a * (y1 - y2);
            s[i] = y2;
        }
    }
}

}  // namespace

void low_pass(Sound& sound, double cutoff_hz, int poles) {
    const auto a = static_cast<float>(one_pole_coefficient(cutoff_hz, sound.sample_rate()));
    int left = poles;
    // Five poles run as two double passes and one single; zero or fewer leave the sound untouched.
    for (; left >= 2; left -= 2) low_pass_twice(sound, a);
    if (left == 1) low_pass_once(sound, a);
}

void high_pass(Sound& sound, double cutoff_hz, int poles) {
    const double a = one_pole_coefficient(cutoff_hz, sound.sample_rate());
    const int ch = sound.channels();
    auto& s = sound.samples();
    for (int p = 0; p < poles; ++p) {
        for (int c = 0; c < ch; ++c) {
            float low = 0.0f;
            const auto af = static_cast<float>(a);
            for (std::size_t i = c; i < s.size(); i += ch) {
                low += af * (s[i] - low);
                s[i] -= low;
            }
        }
    }
}

void band_pass_sweep(Sound& sound, double from_hz, double to_hz, double q) {
    const std::size_t frames = sound.frame_count();
    // Written as negated comparisons so that NaN is refused too.
    if (frames == 0 || !(from_hz > 0.0) || !(to_hz > 0.0)) return;
    const int rate = sound.sample_rate();
    const int ch = sound.channels();
    const double damping = 1.0 / std::max(q, 0.5);
    // Equal ratio per frame: a sweep from 200 to 800 Hz passes 400 Hz halfway.
    const double ratio = std::pow(to_hz / from_hz, 1.0 / static_cast<double>(frames));
    auto& s = sound.samples();
    for (int c = 0; c < ch; ++c) {
        // Chamberlin state-variable filter; its band output is the band-pass.
        double low = 0.0, band = 0.0, centre = from_hz;
        for (std::size_t i = 0; i < frames; ++i) {
            // The cap at a sixth of the rate holds f to at most 2 sin(pi/6) = 1.
            const double f = 2.0 * std::sin(M_PI * std::min(centre, rate / 6.0) / rate);
            low += f * band;
            const double high = s[i * ch + c] - low - damping * band;
            band += f * high;
            s[i * ch + c] = static_cast<float>(band);
            centre *= ratio;
        }
    }
}

void echo(Sound& sound, double delay_seconds, double feedback, double mix) {
    const std::size_t delay = sound.frames_for(delay_seconds);
    if (delay == 0 || mix <= 0.0) return;
    feedback = std::clamp(feedback, 0.0, 0.95);
    // Ring out until the repeats fall below about -40 dB.
    std::size_t repeats = 1;
    // Feedback 0.5 gives 7 repeats, as 0.5 to the 7th is the first level under 0.01; 0.95 stops at
    // the cap of 64.
    for (double level = feedback; level > 0.01 && repeats < 64; level *= feedback) ++repeats;
    const std::size_t dry_frames = sound.frame_count();
    sound.resize_frames(dry_frames + delay * repeats);
    const int ch = sound.channels();
    auto& s = sound.samples();
    std::vector<float> wet(s.size(), 0.0f);
    const std::size_t d = delay * ch;
    // Fills wet completely before s changes, because each step reads the dry sample and the wet
    // one from a delay earlier.
    for (std::size_t i = d; i < s.size(); ++i)
        wet[i] = static_cast<float>(s[i - d] + feedback * wet[i - d]);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] += static_cast<float>(mix * wet[i]);
}

}  // namespace engine
