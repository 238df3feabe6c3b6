/*
 * Builds the interface sounds: the panel swish, click, notice, reward and typing ticks. Each
 * recipe starts from silence, mixes in tones at times in seconds, filters the result and hands it
 * to finish_effect, or to finish_loop for the typing loop. Noise seeds are fixed, so a sound comes
 * out the same each time.
 */
#include <utility>

#include "art/sound/EffectRecipes.h"
#include "art/sound/RecipeKit.h"

namespace game {

using namespace recipe;
using engine::Adsr;
using engine::Sound;
using engine::Tone;
using engine::Waveform;

// A soft swish for panels sliding in and out.
Sound enter_scene_sound() {
    Sound s = Sound::silence(0.0);
    Sound air = Sound::silence(0.0);
    Tone breath = tone(Waveform::noise, 44100, 0.16, Adsr{0.07, 0.09, 0.35, 0.09}, 0.8);
    breath.seed = 11;
    add_tone(air, breath, 0.0);
    // The sweep filters everything in its buffer, so the noise has one of its own; the sine lift
    // is added to `s` afterwards and stays unfiltered.
    band_pass_sweep(air, 600.0, 3200.0, 2.2);
    mix_into(s, air, 0.0);
    Tone lift = tone(Waveform::sine, 360.0, 0.12, Adsr{0.03, 0.08, 0.3, 0.08}, 0.12);
    lift.freq_end = 720.0;
    add_tone(s, lift, 0.02);
    return finish_effect(s);
}

// A short, dry click.
Sound press_button_sound() {
    Sound s = Sound::silence(0.0);
    Tone body = tone(Waveform::triangle, 1700.0, 0.018, strike(0.018), 0.7);
    body.freq_end = 850.0;
    add_tone(s, body, 0.0);
    Tone grit = tone(Waveform::noise, 44100, 0.004, strike(0.004), 0.25);
    grit.seed = 3;
    add_tone(s, grit, 0.0);
    high_pass(s, 300.0);
    return finish_effect(s);
}

// A gentle two-note "bloop", falling: a notice, not an alarm.
Sound toast_sound() {
    Sound s = Sound::silence(0.0);
    const double first = engine::midi_to_hz(note("A5"));
    const double second = engine::midi_to_hz(note("E5"));
    for (auto [freq, at] : {std::pair{first, 0.0}, std::pair{second, 0.1}}) {
        // Each note starts 6% sharp, about a semitone, and drops to pitch in 20 ms: A5 goes from
        // 933 to 880 Hz. That quick slide makes the "bloop".
        Tone pop = tone(Waveform::triangle, freq * 1.06, 0.07, Adsr{0.004, 0.07, 0.2, 0.08}, 0.5);
        pop.freq_end = freq;
        pop.sweep_time = 0.02;
        add_tone(s, pop, at);
        add_bell(s, freq, at, 0.18, 0.18);
    }
    low_pass(s, 4000.0);
    return finish_effect(s);
}

// A bright three-note sparkle for a reward.
Sound get_item_sound() {
    Sound s = Sound::silence(0.0);
    const auto arpeggio = notes({"C6", "E6", "G6", "C7"});
    for (std::size_t i = 0; i < arpeggio.size(); ++i) {
        // The closing top note is softer, 0.22 against 0.4, so it does not stick out.
        const double gain = i + 1 == arpeggio.size() ? 0.22 : 0.4;
        add_bell(s, engine::midi_to_hz(arpeggio[i]), 0.06 * i, 0.35, gain);
    }
    // Applied after all the bells so that the whole run is repeated.
    echo(s, 0.09, 0.28, 0.3);
    return finish_effect(s);
}

// Typewriter ticks at an uneven pace, one second long, looping while text is typed.
Sound input_text_sound() {
    // The last tick falls at 0.89, which leaves 0.07 s before the first one comes round again, in
    // line with the 0.06 to 0.09 s gaps between the others. Keep that when moving ticks, or the
    // seam will be heard.
    constexpr double kLoop = 0.96;
    Sound s = Sound::silence(kLoop);
    static constexpr double kTicks[][2] = {
        {0.00, 2900}, {0.07, 3300}, {0.15, 2700}, {0.21, 3100}, {0.30, 2800}, {0.37, 3400}, {0.45, 2600},
        {0.52, 3000}, {0.59, 3200}, {0.67, 2750}, {0.74, 3150}, {0.82, 2850}, {0.89, 3350}};
    for (const auto& t : kTicks) add_tick(s, t[1], t[0], 0.5);
    high_pass(s, 500.0);
    return finish_loop(s, kLoop);
}

}  // namespace game
