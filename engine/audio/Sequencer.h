#pragma once
#include <vector>

#include "engine/audio/Synth.h"

namespace engine {

// How one track's notes sound.
struct Instrument {
    Waveform wave = Waveform::triangle;
    Adsr env;
    double gain = 0.3;
    double duty = 0.5;
    // Each note starts this many semitones above its pitch and falls to it over
    // sweep_time: a small value gives a pluck, a large one a drum.
    double sweep_semitones = 0.0;
    double sweep_time = 0.0;
    double vibrato_hz = 0.0;
    double vibrato_cents = 0.0;
    // A second voice this many cents sharp, for a fuller sound (0: one voice).
    double detune_cents = 0.0;
    // Whole-track filters (0: off) and an echo timed in beats (0: off).
    double low_pass_hz = 0.0;
    double high_pass_hz = 0.0;
    double echo_beats = 0.0;
    double echo_feedback = 0.0;
    double echo_mix = 0.0;
};

struct Note {
    double beat;   // start, from 0
    double beats;  // held length
    double midi;   // pitch; for noise, the sample-and-hold rate follows it too
    double velocity = 1.0;
};

struct Track {
    Instrument instrument;
    std::vector<Note> notes{};
};

// A short piece that repeats: `beats` long at `bpm`.
struct Song {
    double bpm = 120.0;
    double beats = 16.0;
    std::vector<Track> tracks;
};

double beats_to_seconds(const Song& song, double beats);

// Renders one pass of the song as a seamless loop, exactly `beats` long: tails and echoes
// that run past the end come back in at the start. Mono, unnormalised.
Sound render_loop(const Song& song, int sample_rate = Sound::kDefaultRate);
// Renders the song once, with its tails and echoes ringing out past the last beat: for
// one-shot phrases such as a fanfare. Mono, unnormalised.
Sound render_once(const Song& song, int sample_rate = Sound::kDefaultRate);

}  // namespace engine
