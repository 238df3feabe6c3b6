#include "art/sound/EffectRecipes.h"
#include "art/sound/RecipeKit.h"

namespace game {

using namespace recipe;
using engine::Adsr;
using engine::Sound;
using engine::Tone;
using engine::Waveform;

// A box shaken in anticipation: wooden rattles with a glint now and then. Loops until
// the box has opened.
Sound open_gift_sound() {
    constexpr double kLoop = 1.2;
    Sound s = Sound::silence(kLoop);
    Sound rattle = Sound::silence(kLoop);
    for (int i = 0; i < 12; ++i) {
        Tone knock = tone(Waveform::noise, 44100, 0.035, strike(0.035), i % 2 == 0 ? 0.8 : 0.5);
        knock.seed = 100u + static_cast<std::uint32_t>(i);
        add_tone(rattle, knock, 0.1 * i);
        Tone wood = tone(Waveform::sine, i % 2 == 0 ? 330.0 : 290.0, 0.04, strike(0.04), 0.4);
        add_tone(rattle, wood, 0.1 * i);
    }
    band_pass_sweep(rattle, 1400.0, 1400.0, 1.2);
    mix_into(s, rattle, 0.0);
    const auto glints = notes({"E6", "B6", "G#6", "E7"});
    for (std::size_t i = 0; i < glints.size(); ++i) add_bell(s, engine::midi_to_hz(glints[i]), 0.05 + 0.3 * i, 0.25, 0.15);
    return finish_loop(s, kLoop);
}

// The card turns over: a quick "ta-da" arpeggio and a sparkling chord.
Sound gift_get_sound() {
    Sound s = Sound::silence(0.0);
    const auto up = notes({"G5", "B5", "D6", "G6"});
    for (std::size_t i = 0; i < up.size(); ++i) add_bell(s, engine::midi_to_hz(up[i]), 0.05 * i, 0.4, 0.3);
    for (double n : notes({"G5", "D6", "G6", "B6"})) add_bell(s, engine::midi_to_hz(n), 0.22, 0.8, 0.17);
    Sound shine = Sound::silence(0.0);
    Tone fizz = tone(Waveform::noise, 44100, 0.25, Adsr{0.02, 0.2, 0.2, 0.2}, 0.2);
    fizz.seed = 23;
    add_tone(shine, fizz, 0.0);
    high_pass(shine, 6000.0, 2);
    mix_into(s, shine, 0.2);
    echo(s, 0.11, 0.25, 0.22);
    return finish_effect(s);
}

}  // namespace game
