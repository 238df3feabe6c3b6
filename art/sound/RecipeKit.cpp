/*
 * Turns note names and text patterns into track notes, and builds the short synthesised strikes
 * that recipes layer into a sound. Pitch names go through note(), which answers A4 for a bad name,
 * so a typo is heard as a wrong note and raises no error. The strike helpers mix into the caller's
 * sound at a time in seconds. finish_effect or finish_loop comes last, after all mixing and
 * filtering, because the lead-in it puts in front shifts every time in the body.
 */
#include "art/sound/RecipeKit.h"

#include <cctype>

namespace game::recipe {

using engine::Adsr;
using engine::Sound;
using engine::Tone;
using engine::Waveform;

double note(std::string_view name) {
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2) return 69.0;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return 69.0;
    int semitone = kSemitone[letter - 'A'];
    std::size_t i = 1;
    if (name[i] == '#') semitone += 1, ++i;
    else if (name[i] == 'b') semitone -= 1, ++i;
    // A letter without an octave, such as "C#", counts as a bad name too.
    if (i >= name.size()) return 69.0;
    int octave = 0;
    bool negative = false;
    if (name[i] == '-') negative = true, ++i;
    for (; i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return 69.0;
        octave = octave * 10 + (name[i] - '0');
    }
    if (negative) octave = -octave;
    // "C4" gives 12 * 5 + 0 = 60 and "Bb5" gives 12 * 6 + 10 = 82. An accidental may cross the
    // octave: "Cb4" is 59, the same as "B3".
    return 12.0 * (octave + 1) + semitone;
}

std::vector<double> notes(std::initializer_list<std::string_view> names) {
    std::vector<double> out;
    for (auto n : names) out.push_back(note(n));
    return out;
}

void add_pattern(engine::Track& track, double start_beat, double step_beats, std::string_view pattern,
                 double hit_midi) {
    double beat = start_beat;
    // An index, not a pointer: adding notes moves the vector.
    const std::size_t none = static_cast<std::size_t>(-1);
    std::size_t last = none;
    std::size_t i = 0;
    while (i < pattern.size()) {
        if (pattern[i] == ' ' || pattern[i] == '|') {
            ++i;
            continue;
        }
        std::size_t end = pattern.find_first_of(" |", i);
        if (end == std::string_view::npos) end = pattern.size();
        const std::string_view token = pattern.substr(i, end - i);
        i = end;
        if (token == "-") {
            // Only a note added by this call can be held: a "-" that opens the pattern or follows
            // a rest just lets a step pass.
            if (last != none) track.notes[last].beats += step_beats;
        } else if (token == ".") {
            last = none;
        } else {
            const bool hit = token == "x" || token == "o";
            const double midi = hit ? hit_midi : note(token);
            track.notes.push_back({beat, step_beats, midi, token == "o" ? 0.5 : 1.0});
            last = track.notes.size() - 1;
        }
        beat += step_beats;
    }
}

void add_bars(engine::Track& track, int bars, std::string_view pattern, double hit_midi, double step_beats) {
    // The pattern is not cut to its bar: at the default step of 0.5 it takes eight tokens to fill
    // four beats, and more would run into the next bar.
    for (int bar = 0; bar < bars; ++bar) add_pattern(track, bar * 4.0, step_beats, pattern, hit_midi);
}

void add_chord(engine::Track& track, double beat, double beats, std::initializer_list<std::string_view> names,
               double velocity) {
    for (auto n : names) track.notes.push_back({beat, beats, note(n), velocity});
}

Tone tone(Waveform wave, double freq, double gate, Adsr env, double gain) {
    Tone t;
    t.wave = wave;
    t.freq = freq;
    t.gate = gate;
    t.env = env;
    t.gain = gain;
    return t;
}

// The 2 ms rise avoids the click of a sudden start; with no sustain, the length comes from
// `decay`, which callers here also pass as the gate.
Adsr strike(double decay) { return Adsr{0.002, decay, 0.0, 0.01}; }

namespace {
// A struck sine partial: `ratio` times the pitch, at `level` of the gain, dying in `decay`
// of the strike's decay.
struct Partial {
    double ratio, level, decay;
};

template <std::size_t N>
void add_partials(Sound& into, double freq, double at, double decay, double gain, const Partial (&partials)[N]) {
    for (const Partial& p : partials) {
        // At 44100 Hz the limit is 19845 Hz, a little under half the rate, so a 5000 Hz bell loses
        // its 4.17 partial (20850 Hz), which would otherwise fold back as a false pitch.
        if (freq * p.ratio > into.sample_rate() * 0.45) continue;  // above what the rate can carry
        add_tone(into, tone(Waveform::sine, freq * p.ratio, decay * p.decay, strike(decay * p.decay), gain * p.level), at);
    }
}
}  // namespace

void add_bell(Sound& into, double freq, double at, double decay, double gain) {
    static constexpr Partial partials[] = {{1.0, 1.0, 1.0}, {2.0, 0.45, 0.6}, {3.01, 0.2, 0.35}, {4.17, 0.1, 0.2}};
    add_partials(into, freq, at, decay, gain, partials);
}

void add_tick(Sound& into, double freq, double at, double gain) {
    Tone body = tone(Waveform::triangle, freq, 0.012, strike(0.012), gain);
    body.freq_end = freq * 0.6;
    add_tone(into, body, at);
    Tone grit = tone(Waveform::noise, into.sample_rate(), 0.004, strike(0.004), gain * 0.35);
    // Seeding from the pitch gives ticks of different whole-number frequencies different noise,
    // yet the same tick is identical on each run.
    grit.seed = static_cast<std::uint32_t>(freq) + 7u;
    add_tone(into, grit, at);
}

void add_clink(Sound& into, double freq, double at, double decay, double gain) {
    static constexpr Partial partials[] = {{1.0, 1.0, 1.0}, {1.59, 0.6, 0.7}, {2.41, 0.4, 0.45}, {3.27, 0.22, 0.3}};
    add_partials(into, freq, at, decay, gain, partials);
}

Sound finish_effect(Sound body) {
    fade_out(body, 0.005);
    return with_lead_in(body, kLeadIn);
}

Sound finish_loop(Sound body, double loop_seconds) {
    // The fold must come before the lead-in, since the loop length is measured from the start of
    // the body. A 0.96 s loop leaves here 1.36 s long.
    fold_loop(body, loop_seconds);
    return with_lead_in(body, kLeadIn);
}

}  // namespace game::recipe
