#include <string>

#include "art/sound/MusicRecipes.h"
#include "art/sound/RecipeKit.h"

namespace game {

using namespace recipe;
using engine::Adsr;
using engine::Instrument;
using engine::Song;
using engine::Track;
using engine::Waveform;

// Driving: D minor at 140, i-VI-VII-V two bars each, four-on-the-floor drums, a pumping
// octave bass and a square-wave riff. About fourteen seconds.
engine::Sound battle_bgm() {
    Song song;
    song.bpm = 140.0;
    song.beats = 32.0;
    const char* roots[] = {"D", "Bb", "C", "A"};

    Instrument kick_drum;
    kick_drum.wave = Waveform::sine;
    kick_drum.env = Adsr{0.001, 0.18, 0.0, 0.04};
    kick_drum.gain = 0.7;
    kick_drum.sweep_semitones = 24.0;
    kick_drum.sweep_time = 0.05;
    Track kick{kick_drum, {}};
    for (int bar = 0; bar < 8; ++bar) add_pattern(kick, bar * 4.0, 1.0, "x x x x", note("A1"));

    Instrument snare_drum;
    snare_drum.wave = Waveform::noise;
    snare_drum.env = Adsr{0.001, 0.13, 0.0, 0.04};
    snare_drum.gain = 0.3;
    snare_drum.high_pass_hz = 1200.0;
    snare_drum.low_pass_hz = 8000.0;
    Track snare{snare_drum, {}};
    Instrument snare_body;
    snare_body.wave = Waveform::triangle;
    snare_body.env = Adsr{0.001, 0.07, 0.0, 0.03};
    snare_body.gain = 0.25;
    snare_body.sweep_semitones = 5.0;
    snare_body.sweep_time = 0.03;
    Track body{snare_body, {}};
    for (int bar = 0; bar < 8; ++bar) {
        add_pattern(snare, bar * 4.0, 1.0, ". x . x", 150.0);
        add_pattern(body, bar * 4.0, 1.0, ". x . x", note("G3"));
    }

    Instrument hat_noise;
    hat_noise.wave = Waveform::noise;
    hat_noise.env = Adsr{0.001, 0.03, 0.0, 0.02};
    hat_noise.gain = 0.12;
    hat_noise.high_pass_hz = 7500.0;
    Track hats{hat_noise, {}};
    for (int bar = 0; bar < 8; ++bar) add_pattern(hats, bar * 4.0, 0.5, "o x o x o x o x", 150.0);

    Instrument pump;
    pump.wave = Waveform::saw;
    pump.env = Adsr{0.003, 0.12, 0.5, 0.05};
    pump.gain = 0.3;
    pump.low_pass_hz = 650.0;
    Track bass{pump, {}};
    for (int chord = 0; chord < 4; ++chord) {
        const std::string r = roots[chord];
        const std::string bar = r + "2 " + r + "2 " + r + "3 " + r + "2 " + r + "2 " + r + "3 " + r + "2 " + r + "3";
        add_pattern(bass, chord * 8.0, 0.5, bar);
        add_pattern(bass, chord * 8.0 + 4.0, 0.5, bar);
    }

    Instrument riff;
    riff.wave = Waveform::square;
    riff.duty = 0.25;
    riff.env = Adsr{0.008, 0.1, 0.6, 0.08};
    riff.gain = 0.16;
    riff.low_pass_hz = 3000.0;
    riff.echo_beats = 0.75;
    riff.echo_feedback = 0.2;
    riff.echo_mix = 0.2;
    Track lead{riff, {}};
    add_pattern(lead, 0.0, 0.5,
                "D5 - F5 - A5 - G5 F5 | E5 - F5 - D5 - - . | D5 - F5 - Bb5 - A5 G5 | F5 - G5 - D5 - - . | "
                "E5 - G5 - C6 - Bb5 A5 | G5 - A5 - E5 - - . | C#5 - E5 - A5 - G5 F5 | E5 - - - C#5 - E5 -");

    Instrument strings;
    strings.wave = Waveform::saw;
    strings.env = Adsr{0.15, 0.3, 0.8, 0.4};
    strings.gain = 0.07;
    strings.low_pass_hz = 1400.0;
    Track pad{strings, {}};
    add_chord(pad, 0.0, 8.0, {"D4", "F4", "A4"});
    add_chord(pad, 8.0, 8.0, {"D4", "F4", "Bb4"});
    add_chord(pad, 16.0, 8.0, {"E4", "G4", "C5"});
    add_chord(pad, 24.0, 8.0, {"C#4", "E4", "A4"});

    song.tracks = {kick, snare, body, hats, bass, lead, pad};
    engine::Sound s = engine::render_loop(song);
    normalize(s, 0.6f);
    return s;
}

}  // namespace game
