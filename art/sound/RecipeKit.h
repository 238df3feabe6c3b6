#pragma once
#include <string_view>
#include <vector>

#include "engine/audio/Filter.h"
#include "engine/audio/Mixing.h"
#include "engine/audio/Sequencer.h"
#include "engine/audio/Synth.h"

// Shared pieces for the sound recipes.
namespace game::recipe {

// Effects are started this far in, so each one opens with this much silence.
inline constexpr double kLeadIn = 0.4;

// MIDI number of a note name such as "C4" (60), "F#3" or "Bb5"; 69 (A4) for a bad name.
double note(std::string_view name);
std::vector<double> notes(std::initializer_list<std::string_view> names);

// Adds a line of notes to a track, one token per step of `step_beats` from `start_beat`:
// a note name starts a note, "-" holds the last one a step longer, "." rests, "x" is a
// hit at `hit_midi` and "o" a softer one (for drums).
void add_pattern(engine::Track& track, double start_beat, double step_beats, std::string_view pattern,
                 double hit_midi = 60.0);
// The same one-bar (four-beat) pattern in each of the first `bars` bars.
void add_bars(engine::Track& track, int bars, std::string_view pattern, double hit_midi, double step_beats = 0.5);
// A chord: every note of `names` from `beat`, held `beats`.
void add_chord(engine::Track& track, double beat, double beats, std::initializer_list<std::string_view> names,
               double velocity = 1.0);

// A tone with the fields recipes set most often.
engine::Tone tone(engine::Waveform wave, double freq, double gate, engine::Adsr env, double gain);
// Envelope of a struck sound: instant attack, falls to nothing over `decay`.
engine::Adsr strike(double decay);

// A struck bell or chime: a sine with a few slightly stretched partials.
void add_bell(engine::Sound& into, double freq, double at, double decay, double gain);
// A short bright tick, for clicks and typing.
void add_tick(engine::Sound& into, double freq, double at, double gain);
// A small metal hit (coin, pick on ore): inharmonic partials that die fast.
void add_clink(engine::Sound& into, double freq, double at, double decay, double gain);

// Last steps of a one-shot effect: tidy the tail, add the lead-in. Its level is set later,
// by the kind of sound it is (SoundLevels.h).
engine::Sound finish_effect(engine::Sound body);
// Last steps of a looping effect: fold the body into a seamless loop `loop_seconds` long,
// add the lead-in (the loop repeats only what follows the lead-in).
engine::Sound finish_loop(engine::Sound body, double loop_seconds);

}  // namespace game::recipe
