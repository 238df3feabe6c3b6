#include "art/sound/MusicRecipes.h"
#include "art/sound/RecipeKit.h"

namespace game {

using namespace recipe;
using engine::Adsr;
using engine::Instrument;
using engine::Song;
using engine::Track;
using engine::Waveform;

// Mysterious and spacious: slow open chords in A minor under a dark pad, far-off bells
// with long echoes and a low wind. About thirteen seconds.
engine::Sound explore_bgm() {
    Song song;
    song.bpm = 72.0;
    song.beats = 16.0;

    Instrument haze;
    haze.wave = Waveform::saw;
    haze.env = Adsr{1.0, 0.5, 0.8, 1.4};
    haze.gain = 0.08;
    haze.vibrato_hz = 0.3;
    haze.vibrato_cents = 6.0;
    haze.low_pass_hz = 900.0;
    Track pad{haze, {}};
    add_chord(pad, 0.0, 4.0, {"A3", "C4", "E4", "B4"});
    add_chord(pad, 4.0, 4.0, {"F3", "A3", "E4", "B4"});
    add_chord(pad, 8.0, 4.0, {"D3", "F3", "C4", "E4"});
    add_chord(pad, 12.0, 4.0, {"E3", "A3", "B3", "D4"});

    Instrument bell;
    bell.wave = Waveform::sine;
    bell.env = Adsr{0.003, 0.9, 0.0, 0.5};
    bell.gain = 0.22;
    bell.echo_beats = 0.75;
    bell.echo_feedback = 0.5;
    bell.echo_mix = 0.45;
    Track bells{bell, {}};
    add_pattern(bells, 0.0, 0.5,
                ". . E6 . . B5 . . | C6 . . . A5 . . . | . . F5 . . A5 . D6 | B5 . . . E5 . . .");
    Instrument glass = bell;
    glass.gain = 0.06;
    glass.env = Adsr{0.002, 0.4, 0.0, 0.3};
    Track overtone{glass, {}};
    add_pattern(overtone, 0.0, 0.5,
                ". . E7 . . B6 . . | C7 . . . A6 . . . | . . F6 . . A6 . D7 | B6 . . . E6 . . .");

    Instrument deep;
    deep.wave = Waveform::sine;
    deep.env = Adsr{0.4, 0.5, 0.8, 0.8};
    deep.gain = 0.35;
    Track drone{deep, {}};
    add_pattern(drone, 0.0, 4.0, "A2 F2 D2 E2");

    Instrument wind;
    wind.wave = Waveform::noise;
    wind.env = Adsr{2.0, 1.0, 0.6, 2.0};
    wind.gain = 0.25;
    wind.low_pass_hz = 450.0;
    Track air{wind, {}};
    air.notes = {{0.0, 6.0, 150.0, 1.0}, {8.0, 6.0, 150.0, 0.8}};

    song.tracks = {pad, bells, overtone, drone, air};
    engine::Sound s = engine::render_loop(song);
    normalize(s, 0.6f);
    return s;
}

}  // namespace game
