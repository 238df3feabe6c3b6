/*
 * Builds the battle's one-shot effects from synthesised notes and tones. The victory and defeat
 * pieces are written as songs, timed in beats, and rendered once; the blows, shots and death are
 * tones timed in seconds and added to a buffer that starts empty. Each sound goes through
 * `finish_effect` last. A filter or echo works on what the buffer holds at that moment, so its
 * place among the additions shapes the result.
 */
#include "art/sound/EffectRecipes.h"
#include "art/sound/RecipeKit.h"

namespace game {

using namespace recipe;
using engine::Adsr;
using engine::Instrument;
using engine::Note;
using engine::Song;
using engine::Sound;
using engine::Tone;
using engine::Track;
using engine::Waveform;

namespace {

// The fanfare's lead uses this as it stands, and its pad starts from a copy and replaces the
// waveform, gain and envelope.
Instrument brass() {
    return {.wave = Waveform::saw, .env = {0.02, 0.12, 0.75, 0.12}, .gain = 0.3, .detune_cents = 7.0,
            .low_pass_hz = 2600.0};
}

}  // namespace

// Victory fanfare: a triplet pickup into a held high note over a major chord.
Sound battle_win_sound() {
    Song song;
    song.bpm = 150.0;
    // Six beats at 150 a minute last 2.4 seconds; the final notes are written to end at beat 5.6,
    // leaving some room after them.
    song.beats = 6.0;
    Track lead{brass(), {}};
    const double third = 1.0 / 3.0;
    const auto line = notes({"G4", "C5", "E5", "G5", "E5", "G5", "C6"});
    // The starts and lengths run parallel to `line`, whose size bounds the loop, so a note added
    // there needs an entry in both. Three thirds of a beat fill the pickup, and the fourth note
    // falls on beat 1.
    const double starts[] = {0.0, third, 2 * third, 1.0, 2.0, 2.5, 3.0};
    const double lengths[] = {third, third, third, 0.9, 0.45, 0.45, 2.6};
    for (std::size_t i = 0; i < line.size(); ++i) lead.notes.push_back({starts[i], lengths[i], line[i], 1.0});
    Instrument pad = brass();
    pad.wave = Waveform::triangle;
    pad.gain = 0.22;
    pad.env = Adsr{0.05, 0.2, 0.8, 0.4};
    Track chord{pad, {}};
    // Starts and ends with the lead's held C6, so melody and harmony arrive together.
    for (double n : notes({"C4", "E4", "G4", "C5"})) chord.notes.push_back({3.0, 2.6, n, 1.0});
    const Instrument drum{.wave = Waveform::sine, .env = {0.001, 0.25, 0.0, 0.05}, .gain = 0.7,
                          .sweep_semitones = 12.0, .sweep_time = 0.08};
    // The two strokes mark the ends of the rising runs, beat 1 under G5 and beat 3 under C6.
    Track timpani{drum, {{1.0, 0.3, note("C2"), 0.8}, {3.0, 0.5, note("C2"), 1.0}}};
    song.tracks = {lead, chord, timpani};
    Sound s = engine::render_once(song);
    echo(s, 0.2, 0.2, 0.15);
    return finish_effect(s);
}

// Defeat: three sinking steps and a long, wobbling last note.
Sound battle_fail_sound() {
    Song song;
    song.bpm = 100.0;
    song.beats = 5.0;
    const Instrument horn{.wave = Waveform::triangle, .env = {0.03, 0.15, 0.7, 0.25}, .gain = 0.45, .vibrato_hz = 5.0,
                          .vibrato_cents = 12.0, .detune_cents = 10.0, .low_pass_hz = 1800.0};
    Track line{horn, {}};
    const auto steps = notes({"G4", "F#4", "F4", "E4"});
    // Each step lasts 0.42 of its half beat, which leaves a small gap before the next. The loop
    // stops at three because the fourth note is written separately, starting at beat 1.5 and held
    // for 2.2.
    for (std::size_t i = 0; i < 3; ++i) line.notes.push_back({0.5 * i, 0.42, steps[i], 1.0});
    line.notes.push_back({1.5, 2.2, steps[3], 1.0});
    // Copying the horn keeps its envelope and vibrato, so the bass wavers at the same rate as the
    // line above it.
    Instrument low = horn;
    low.wave = Waveform::sine;
    low.gain = 0.35;
    low.detune_cents = 0.0;
    Track bass{low, {{0.0, 1.4, note("C3"), 1.0}, {1.5, 2.2, note("C3"), 1.0}}};
    song.tracks = {line, bass};
    return finish_effect(engine::render_once(song));
}

// A melee blow: a short swipe of air and a dull thud.
Sound role_short_attack_sound() {
    Sound s = Sound::silence(0.0);
    // The swipe has its own buffer so that the band-pass sweep touches the noise alone. Added
    // before the filter, the thud, which falls from 170 to 55 Hz, would lie far below the band and
    // be mostly lost.
    Sound swipe = Sound::silence(0.0);
    Tone air = tone(Waveform::noise, 44100, 0.06, Adsr{0.01, 0.05, 0.2, 0.03}, 0.9);
    air.seed = 31;
    add_tone(swipe, air, 0.0);
    band_pass_sweep(swipe, 3000.0, 800.0, 1.5);
    mix_into(s, swipe, 0.0);
    Tone thud = tone(Waveform::sine, 170.0, 0.08, Adsr{0.002, 0.08, 0.0, 0.04}, 0.8);
    thud.freq_end = 55.0;
    // Begins before the 0.06-second swipe is over, so the two overlap and read as one blow.
    add_tone(s, thud, 0.035);
    return finish_effect(s);
}

// A unit's shot: a clean, bright "pew".
Sound role_high_attack_sound() {
    Sound s = Sound::silence(0.0);
    Tone pew = tone(Waveform::square, 1500.0, 0.1, Adsr{0.002, 0.08, 0.3, 0.04}, 0.35);
    pew.duty = 0.3;
    pew.freq_end = 360.0;
    add_tone(s, pew, 0.0);
    // An octave below the square tone at both ends of the fall, 750 against 1500 Hz and 180
    // against 360, with the same length and envelope, so they fuse into one sound.
    Tone body = tone(Waveform::sine, 750.0, 0.1, Adsr{0.002, 0.08, 0.3, 0.04}, 0.3);
    body.freq_end = 180.0;
    add_tone(s, body, 0.0);
    low_pass(s, 4000.0);
    return finish_effect(s);
}

// An enemy's shot: lower and rougher, with a wobble, so the two sides sound apart.
Sound enemy_high_attack_sound() {
    Sound s = Sound::silence(0.0);
    Tone blast = tone(Waveform::saw, 620.0, 0.18, Adsr{0.004, 0.1, 0.4, 0.06}, 0.4);
    blast.freq_end = 120.0;
    blast.vibrato_hz = 28.0;
    blast.vibrato_cents = 60.0;
    add_tone(s, blast, 0.0);
    Tone crackle = tone(Waveform::noise, 2200.0, 0.1, strike(0.1), 0.18);
    crackle.seed = 41;
    add_tone(s, crackle, 0.0);
    // Comes after both tones, so the noise is dulled along with the blast. The cutoff is well
    // below the 4000 Hz of the unit's shot.
    low_pass(s, 2200.0, 2);
    return finish_effect(s);
}

// A unit falls: a squelch and a sinking, wavering whine.
Sound role_die_sound() {
    Sound s = Sound::silence(0.0);
    Tone fall = tone(Waveform::triangle, 520.0, 0.42, Adsr{0.005, 0.2, 0.6, 0.12}, 0.5);
    fall.freq_end = 90.0;
    fall.vibrato_hz = 12.0;
    fall.vibrato_cents = 80.0;
    add_tone(s, fall, 0.0);
    // Starts with the whine but lasts 0.08 seconds against 0.42, so it colours just the onset.
    Tone squish = tone(Waveform::noise, 900.0, 0.08, strike(0.08), 0.35);
    squish.seed = 53;
    add_tone(s, squish, 0.0);
    low_pass(s, 2500.0);
    return finish_effect(s);
}

}  // namespace game
