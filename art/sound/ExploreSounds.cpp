#include "art/sound/EffectRecipes.h"
#include "art/sound/RecipeKit.h"

namespace game {

using namespace recipe;
using engine::Adsr;
using engine::Sound;
using engine::Tone;
using engine::Waveform;

// A world comes into view: a low swell that rises into a bright, open chord.
Sound explore_planet_sound() {
    Sound s = Sound::silence(0.0);
    for (double n : notes({"A2", "E3"})) {
        Tone swell = tone(Waveform::triangle, engine::midi_to_hz(n), 0.7, Adsr{0.5, 0.2, 0.8, 0.5}, 0.3);
        add_tone(s, swell, 0.0);
    }
    Tone rise = tone(Waveform::sine, 300.0, 0.6, Adsr{0.3, 0.2, 0.7, 0.2}, 0.12);
    rise.freq_end = 1200.0;
    add_tone(s, rise, 0.0);
    low_pass(s, 2000.0);
    for (double n : notes({"A5", "C#6", "E6", "A6"})) add_bell(s, engine::midi_to_hz(n), 0.62, 0.9, 0.2);
    echo(s, 0.16, 0.35, 0.3);
    return finish_effect(s);
}

// Something strange out there: a wavering pad with bells on odd intervals.
Sound explore_thing_sound() {
    Sound s = Sound::silence(0.0);
    Sound pad = Sound::silence(0.0);
    for (double n : notes({"D4", "F4", "A4"})) {
        Tone voice = tone(Waveform::triangle, engine::midi_to_hz(n), 0.8, Adsr{0.3, 0.2, 0.7, 0.4}, 0.14);
        voice.vibrato_hz = 5.0;
        voice.vibrato_cents = 15.0;
        add_tone(pad, voice, 0.0);
    }
    low_pass(pad, 1500.0);
    mix_into(s, pad, 0.0);
    const auto bells = notes({"D6", "A5", "F5", "G#5"});
    for (std::size_t i = 0; i < bells.size(); ++i) add_bell(s, engine::midi_to_hz(bells[i]), 0.1 + 0.2 * i, 0.5, 0.28);
    echo(s, 0.15, 0.4, 0.35);
    return finish_effect(s);
}

}  // namespace game
