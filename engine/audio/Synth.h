#pragma once
#include <cstdint>

#include "engine/audio/Envelope.h"
#include "engine/audio/Oscillator.h"
#include "engine/audio/Sound.h"

namespace engine {

// One synthesised note: an oscillator shaped by an envelope, with an optional pitch sweep
// and vibrato. Rendering is deterministic: same tone, same samples.
struct Tone {
    Waveform wave = Waveform::sine;
    double freq = 440.0;
    // Exponential glide from freq to freq_end over sweep_time (0: over the whole note).
    // freq_end <= 0 keeps the pitch.
    double freq_end = 0.0;
    double sweep_time = 0.0;
    double gate = 0.2;  // seconds held; the note then releases
    Adsr env;
    double gain = 0.5;
    double duty = 0.5;  // square only
    double vibrato_hz = 0.0;
    double vibrato_cents = 0.0;
    std::uint32_t seed = 1;  // noise only
};

double midi_to_hz(double midi);

// Mixes the tone into `into` starting at `at_seconds`, growing it as needed.
void add_tone(Sound& into, const Tone& tone, double at_seconds);
// The tone alone, as long as it sounds (gate + release), mono.
Sound render_tone(const Tone& tone, int sample_rate = Sound::kDefaultRate);

}  // namespace engine
