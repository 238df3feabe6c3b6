#include "art/sound/MusicRecipes.h"
#include "art/sound/RecipeKit.h"

namespace game {

using namespace recipe;
using engine::Adsr;
using engine::Instrument;
using engine::Song;
using engine::Track;
using engine::Waveform;

// Calm and warm: four bars in C major at an easy pace, a plucked pentatonic tune with
// echo over soft chords, a round bass and a light shaker. Twelve seconds.
engine::Sound mining_bgm() {
    Song song;
    song.bpm = 80.0;
    song.beats = 16.0;

    Instrument pluck;
    pluck.wave = Waveform::triangle;
    pluck.env = Adsr{0.004, 0.5, 0.15, 0.35};
    pluck.gain = 0.3;
    pluck.low_pass_hz = 3500.0;
    pluck.echo_beats = 0.75;
    pluck.echo_feedback = 0.35;
    pluck.echo_mix = 0.35;
    Track tune{pluck, {}};
    add_pattern(tune, 0.0, 0.5,
                "G5 - E5 . D5 E5 G5 - | C6 - A5 . G5 - E5 . | A5 - G5 E5 - . C5 D5 | D5 - - . B4 - D5 .");

    Instrument shine;
    shine.wave = Waveform::sine;
    shine.env = Adsr{0.002, 0.25, 0.0, 0.2};
    shine.gain = 0.07;
    Track sparkle{shine, {}};
    add_pattern(sparkle, 0.0, 0.5,
                "G6 . E6 . D6 E6 G6 . | C7 . A6 . G6 . E6 . | A6 . G6 E6 . . C6 D6 | D6 . . . B5 . D6 .");

    Instrument warm;
    warm.wave = Waveform::triangle;
    warm.env = Adsr{0.5, 0.5, 0.8, 0.9};
    warm.gain = 0.1;
    warm.low_pass_hz = 1600.0;
    Track pad{warm, {}};
    add_chord(pad, 0.0, 4.0, {"C4", "E4", "G4", "B4"});
    add_chord(pad, 4.0, 4.0, {"A3", "C4", "E4", "G4"});
    add_chord(pad, 8.0, 4.0, {"F3", "A3", "C4", "E4"});
    add_chord(pad, 12.0, 4.0, {"G3", "B3", "D4", "G4"});

    Instrument round;
    round.wave = Waveform::sine;
    round.env = Adsr{0.01, 0.3, 0.6, 0.2};
    round.gain = 0.4;
    Track bass{round, {}};
    add_pattern(bass, 0.0, 0.5,
                "C3 - - . G2 - C3 . | A2 - - . E2 - A2 . | F2 - - . C3 - F2 . | G2 - - . D3 - G2 .");

    Instrument shaker;
    shaker.wave = Waveform::noise;
    shaker.env = Adsr{0.002, 0.04, 0.0, 0.02};
    shaker.gain = 0.06;
    shaker.high_pass_hz = 6000.0;
    Track shake{shaker, {}};
    for (int bar = 0; bar < 4; ++bar) add_pattern(shake, bar * 4.0, 0.5, "o x o x o x o x", 150.0);

    song.tracks = {tune, sparkle, pad, bass, shake};
    engine::Sound s = engine::render_loop(song);
    normalize(s, 0.6f);
    return s;
}

}  // namespace game
