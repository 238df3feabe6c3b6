#include "art/sound/MusicRecipes.h"
#include "art/sound/RecipeKit.h"

namespace game {

using namespace recipe;
using engine::Instrument;
using engine::Track;
using engine::Waveform;

// Mysterious and spacious: slow open chords in A minor under a dark pad, far-off bells
// with long echoes and a low wind. About thirteen seconds.
engine::Sound explore_bgm() {
    Track pad{{.wave = Waveform::saw, .env = {1.0, 0.5, 0.8, 1.4}, .gain = 0.08, .vibrato_hz = 0.3,
               .vibrato_cents = 6.0, .low_pass_hz = 900.0}};
    add_chord(pad, 0.0, 4.0, {"A3", "C4", "E4", "B4"});
    add_chord(pad, 4.0, 4.0, {"F3", "A3", "E4", "B4"});
    add_chord(pad, 8.0, 4.0, {"D3", "F3", "C4", "E4"});
    add_chord(pad, 12.0, 4.0, {"E3", "A3", "B3", "D4"});

    const Instrument bell{.wave = Waveform::sine, .env = {0.003, 0.9, 0.0, 0.5}, .gain = 0.22, .echo_beats = 0.75,
                          .echo_feedback = 0.5, .echo_mix = 0.45};
    Track bells{bell};
    add_pattern(bells, 0.0, 0.5,
                ". . E6 . . B5 . . | C6 . . . A5 . . . | . . F5 . . A5 . D6 | B5 . . . E5 . . .");
    Instrument glass = bell;
    glass.gain = 0.06;
    glass.env = {0.002, 0.4, 0.0, 0.3};
    Track overtone{glass};
    add_pattern(overtone, 0.0, 0.5,
                ". . E7 . . B6 . . | C7 . . . A6 . . . | . . F6 . . A6 . D7 | B6 . . . E6 . . .");

    Track drone{{.wave = Waveform::sine, .env = {0.4, 0.5, 0.8, 0.8}, .gain = 0.35}};
    add_pattern(drone, 0.0, 4.0, "A2 F2 D2 E2");

    Track air{{.wave = Waveform::noise, .env = {2.0, 1.0, 0.6, 2.0}, .gain = 0.25, .low_pass_hz = 450.0}};
    air.notes = {{0.0, 6.0, 150.0, 1.0}, {8.0, 6.0, 150.0, 0.8}};

    return music_loop(72.0, 16.0, {pad, bells, overtone, drone, air});
}

}  // namespace game
