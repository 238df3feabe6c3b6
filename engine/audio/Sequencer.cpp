/*
 * Renders a song by adding each track's notes to a buffer of its own, filtering and echoing that
 * buffer, then summing the tracks. Beats become seconds through the tempo, and tails may run
 * beyond the last beat. A one-shot keeps those tails, while a loop is the same render folded to
 * the song's length.
 */
#include "engine/audio/Sequencer.h"

#include <cmath>

#include "engine/audio/Filter.h"
#include "engine/audio/Mixing.h"

namespace engine {
namespace {

Tone note_tone(const Instrument& in, const Note& note, double seconds_per_beat, double cents) {
    Tone t;
    t.wave = in.wave;
    const double hz = midi_to_hz(note.midi + cents / 100.0);
    // With sweep_semitones at 12 the tone starts at twice hz and falls to hz. A freq_end of 0
    // tells add_tone not to sweep.
    t.freq = in.sweep_semitones != 0.0 ? hz * std::pow(2.0, in.sweep_semitones / 12.0) : hz;
    t.freq_end = in.sweep_semitones != 0.0 ? hz : 0.0;
    t.sweep_time = in.sweep_time;
    t.gate = note.beats * seconds_per_beat;
    t.env = in.env;
    t.gain = in.gain * note.velocity;
    t.duty = in.duty;
    t.vibrato_hz = in.vibrato_hz;
    t.vibrato_cents = in.vibrato_cents;
    // Each noise note gets its own stretch of noise, still the same on every render.
    t.seed = static_cast<std::uint32_t>(note.beat * 997.0 + note.midi * 131.0) + 1u;
    return t;
}

Sound render_track(const Track& track, const Song& song, int rate) {
    const Instrument& in = track.instrument;
    const double spb = 60.0 / song.bpm;
    Sound out(rate, 1, {});
    out.resize_frames(out.frames_for(song.beats * spb));
    for (const Note& note : track.notes) {
        const double at = note.beat * spb;
        if (in.detune_cents != 0.0) {
            add_tone(out, note_tone(in, note, spb, 0.0), at);
            add_tone(out, note_tone(in, note, spb, in.detune_cents), at);
        } else {
            add_tone(out, note_tone(in, note, spb, 0.0), at);
        }
    }
    // The filters run before the echo, so the repeats carry the filtered sound.
    if (in.high_pass_hz > 0.0) high_pass(out, in.high_pass_hz);
    if (in.low_pass_hz > 0.0) low_pass(out, in.low_pass_hz, 2);
    if (in.echo_beats > 0.0 && in.echo_mix > 0.0) echo(out, in.echo_beats * spb, in.echo_feedback, in.echo_mix);
    return out;
}

}  // namespace

double beats_to_seconds(const Song& song, double beats) { return beats * 60.0 / song.bpm; }

Sound render_once(const Song& song, int sample_rate) {
    Sound mix(sample_rate, 1, {});
    // The negated comparisons turn away NaN along with zero and negative values.
    if (!(song.bpm > 0.0) || !(song.beats > 0.0)) return mix;
    for (const Track& track : song.tracks) mix_into(mix, render_track(track, song, sample_rate), 0.0);
    return mix;
}

Sound render_loop(const Song& song, int sample_rate) {
    Sound mix = render_once(song, sample_rate);
    fold_loop(mix, beats_to_seconds(song, song.beats));
    return mix;
}

}  // namespace engine
