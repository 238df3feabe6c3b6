#include <string>

#include "art/sound/MusicRecipes.h"
#include "art/sound/RecipeKit.h"

namespace game {

using namespace recipe;
using engine::Track;
using engine::Waveform;

// Driving: D minor at 140, i-VI-VII-V two bars each, four-on-the-floor drums, a pumping
// octave bass and a square-wave riff. About fourteen seconds.
engine::Sound battle_bgm() {
    constexpr int bars = 8;
    const char* roots[] = {"D", "Bb", "C", "A"};

    Track kick{{.wave = Waveform::sine, .env = {0.001, 0.18, 0.0, 0.04}, .gain = 0.7, .sweep_semitones = 24.0,
                .sweep_time = 0.05}};
    add_bars(kick, bars, "x x x x", note("A1"), 1.0);

    Track snare{{.wave = Waveform::noise, .env = {0.001, 0.13, 0.0, 0.04}, .gain = 0.3, .low_pass_hz = 8000.0,
                 .high_pass_hz = 1200.0}};
    add_bars(snare, bars, ". x . x", 150.0, 1.0);
    Track body{{.wave = Waveform::triangle, .env = {0.001, 0.07, 0.0, 0.03}, .gain = 0.25, .sweep_semitones = 5.0,
                .sweep_time = 0.03}};
    add_bars(body, bars, ". x . x", note("G3"), 1.0);

    Track hats{{.wave = Waveform::noise, .env = {0.001, 0.03, 0.0, 0.02}, .gain = 0.12, .high_pass_hz = 7500.0}};
    add_bars(hats, bars, "o x o x o x o x", 150.0);

    Track bass{{.wave = Waveform::saw, .env = {0.003, 0.12, 0.5, 0.05}, .gain = 0.3, .low_pass_hz = 650.0}};
    for (int chord = 0; chord < 4; ++chord) {
        const std::string r = roots[chord];
        const std::string bar = r + "2 " + r + "2 " + r + "3 " + r + "2 " + r + "2 " + r + "3 " + r + "2 " + r + "3";
        add_pattern(bass, chord * 8.0, 0.5, bar);
        add_pattern(bass, chord * 8.0 + 4.0, 0.5, bar);
    }

    Track lead{{.wave = Waveform::square, .env = {0.008, 0.1, 0.6, 0.08}, .gain = 0.16, .duty = 0.25,
                .low_pass_hz = 3000.0, .echo_beats = 0.75, .echo_feedback = 0.2, .echo_mix = 0.2}};
    add_pattern(lead, 0.0, 0.5,
                "D5 - F5 - A5 - G5 F5 | E5 - F5 - D5 - - . | D5 - F5 - Bb5 - A5 G5 | F5 - G5 - D5 - - . | "
                "E5 - G5 - C6 - Bb5 A5 | G5 - A5 - E5 - - . | C#5 - E5 - A5 - G5 F5 | E5 - - - C#5 - E5 -");

    Track pad{{.wave = Waveform::saw, .env = {0.15, 0.3, 0.8, 0.4}, .gain = 0.07, .low_pass_hz = 1400.0}};
    add_chord(pad, 0.0, 8.0, {"D4", "F4", "A4"});
    add_chord(pad, 8.0, 8.0, {"D4", "F4", "Bb4"});
    add_chord(pad, 16.0, 8.0, {"E4", "G4", "C5"});
    add_chord(pad, 24.0, 8.0, {"C#4", "E4", "A4"});

    return music_loop(140.0, bars * 4.0, {kick, snare, body, hats, bass, lead, pad});
}

}  // namespace game
