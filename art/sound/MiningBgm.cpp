#include "art/sound/MusicRecipes.h"
#include "art/sound/RecipeKit.h"

namespace game {

using namespace recipe;
using engine::Track;
using engine::Waveform;

// Calm and warm: four bars in C major at an easy pace, a plucked pentatonic tune with
// echo over soft chords, a round bass and a light shaker. Twelve seconds.
engine::Sound mining_bgm() {
    Track tune{{.wave = Waveform::triangle, .env = {0.004, 0.5, 0.15, 0.35}, .gain = 0.3, .low_pass_hz = 3500.0,
                .echo_beats = 0.75, .echo_feedback = 0.35, .echo_mix = 0.35}};
    add_pattern(tune, 0.0, 0.5,
                "G5 - E5 . D5 E5 G5 - | C6 - A5 . G5 - E5 . | A5 - G5 E5 - . C5 D5 | D5 - - . B4 - D5 .");

    Track sparkle{{.wave = Waveform::sine, .env = {0.002, 0.25, 0.0, 0.2}, .gain = 0.07}};
    add_pattern(sparkle, 0.0, 0.5,
                "G6 . E6 . D6 E6 G6 . | C7 . A6 . G6 . E6 . | A6 . G6 E6 . . C6 D6 | D6 . . . B5 . D6 .");

    Track pad{{.wave = Waveform::triangle, .env = {0.5, 0.5, 0.8, 0.9}, .gain = 0.1, .low_pass_hz = 1600.0}};
    add_chord(pad, 0.0, 4.0, {"C4", "E4", "G4", "B4"});
    add_chord(pad, 4.0, 4.0, {"A3", "C4", "E4", "G4"});
    add_chord(pad, 8.0, 4.0, {"F3", "A3", "C4", "E4"});
    add_chord(pad, 12.0, 4.0, {"G3", "B3", "D4", "G4"});

    Track bass{{.wave = Waveform::sine, .env = {0.01, 0.3, 0.6, 0.2}, .gain = 0.4}};
    add_pattern(bass, 0.0, 0.5,
                "C3 - - . G2 - C3 . | A2 - - . E2 - A2 . | F2 - - . C3 - F2 . | G2 - - . D3 - G2 .");

    Track shake{{.wave = Waveform::noise, .env = {0.002, 0.04, 0.0, 0.02}, .gain = 0.06, .high_pass_hz = 6000.0}};
    add_bars(shake, 4, "o x o x o x o x", 150.0);

    return music_loop(80.0, 16.0, {tune, sparkle, pad, bass, shake});
}

}  // namespace game
