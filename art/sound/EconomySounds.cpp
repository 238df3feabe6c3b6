#include <cmath>

#include "art/sound/EffectRecipes.h"
#include "art/sound/RecipeKit.h"

namespace game {

using namespace recipe;
using engine::Adsr;
using engine::Sound;
using engine::Tone;
using engine::Waveform;

// A small pick-on-crystal "tink". Plays from its very start and often overlaps itself,
// so it is short and quieter than the rest.
Sound mining_sound() {
    Sound s = Sound::silence(0.0);
    add_clink(s, 1760.0, 0.0, 0.16, 0.6);
    add_clink(s, 2640.0, 0.004, 0.08, 0.25);
    Tone knock = tone(Waveform::noise, 44100, 0.003, strike(0.003), 0.3);
    knock.seed = 5;
    add_tone(s, knock, 0.0);
    high_pass(s, 400.0);
    fade_out(s, 0.005);
    normalize(s, 0.4f);
    return s;
}

// Coins tumbling out: clinks at a bouncing, slowing pace.
Sound coin_drop_sound() {
    Sound s = Sound::silence(0.0);
    static constexpr double kCoins[][3] = {  // time, pitch, level
        {0.00, 2480, 1.0}, {0.06, 3120, 0.8}, {0.11, 2790, 0.9}, {0.17, 3300, 0.7},
        {0.22, 2630, 0.75}, {0.30, 2950, 0.6}, {0.39, 3180, 0.45}, {0.50, 2700, 0.35}};
    for (const auto& c : kCoins) add_clink(s, c[1], c[0], 0.22, 0.45 * c[2]);
    // A warm ring under the first coins, the "cha-ching".
    add_bell(s, engine::midi_to_hz(note("E6")), 0.02, 0.5, 0.18);
    add_bell(s, engine::midi_to_hz(note("B6")), 0.09, 0.45, 0.12);
    high_pass(s, 500.0);
    return finish_effect(s);
}

// Glittering dust: a quick upward shimmer with twinkles on top.
Sound star_dust_drop_sound() {
    Sound s = Sound::silence(0.0);
    Tone rise = tone(Waveform::sine, 1100.0, 0.22, Adsr{0.03, 0.1, 0.5, 0.1}, 0.18);
    rise.freq_end = 2600.0;
    rise.vibrato_hz = 28.0;
    rise.vibrato_cents = 40.0;
    add_tone(s, rise, 0.0);
    const auto twinkles = notes({"E7", "B6", "G#7", "C#7", "E7"});
    for (std::size_t i = 0; i < twinkles.size(); ++i)
        add_bell(s, engine::midi_to_hz(twinkles[i]), 0.035 + 0.045 * i, 0.2, 0.22);
    echo(s, 0.07, 0.3, 0.25);
    return finish_effect(s);
}

// A rising chime that settles on a bright chord.
Sound up_level_sound() {
    Sound s = Sound::silence(0.0);
    const auto steps = notes({"C5", "E5", "G5", "C6"});
    for (std::size_t i = 0; i < steps.size(); ++i) add_bell(s, engine::midi_to_hz(steps[i]), 0.07 * i, 0.45, 0.35);
    for (double n : notes({"C6", "E6", "G6"})) add_bell(s, engine::midi_to_hz(n), 0.3, 0.8, 0.2);
    Tone sweep = tone(Waveform::triangle, 400.0, 0.28, Adsr{0.02, 0.1, 0.6, 0.1}, 0.08);
    sweep.freq_end = 1600.0;
    add_tone(s, sweep, 0.0);
    echo(s, 0.12, 0.25, 0.22);
    return finish_effect(s);
}

// The insects at work while a mine is built: a low motor hum that pulses, with light
// hammer taps. Two seconds that loop until the build ends.
Sound unlock_mine_sound() {
    constexpr double kLoop = 2.0;
    Sound s = Sound::silence(kLoop);
    const Adsr steady{0.0, 0.0, 1.0, 0.0};
    // Whole numbers of cycles in the loop, so the hum joins itself without a click.
    for (auto [freq, gain] : {std::pair{55.0, 0.5}, std::pair{110.0, 0.3}, std::pair{165.0, 0.15}, std::pair{220.0, 0.08}})
        add_tone(s, tone(Waveform::sine, freq, kLoop, steady, gain), 0.0);
    Sound drill = Sound::silence(0.0);
    Tone grind = tone(Waveform::noise, 44100, kLoop, steady, 0.5);
    grind.seed = 17;
    add_tone(drill, grind, 0.0);
    band_pass_sweep(drill, 700.0, 700.0, 1.5);
    mix_into(s, drill, 0.0, 0.35f);
    // Eight pulses per loop, also a whole number.
    auto& samples = s.samples();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / s.sample_rate();
        samples[i] *= static_cast<float>(0.75 + 0.25 * engine::sine_at(4.0 * t));
    }
    for (double at : {0.25, 0.75, 1.25, 1.75}) add_clink(s, at == 0.75 ? 1180.0 : 980.0, at, 0.1, 0.25);
    low_pass(s, 3000.0);
    return finish_loop(s, kLoop);
}

// A power-up: a quick upward zap that lands on two high chimes.
Sound click_intensify_sound() {
    Sound s = Sound::silence(0.0);
    Tone zap = tone(Waveform::square, 300.0, 0.16, Adsr{0.005, 0.05, 0.7, 0.05}, 0.22);
    zap.duty = 0.25;
    zap.freq_end = 1250.0;
    add_tone(s, zap, 0.0);
    low_pass(s, 3200.0);
    add_bell(s, engine::midi_to_hz(note("E6")), 0.15, 0.4, 0.35);
    add_bell(s, engine::midi_to_hz(note("B6")), 0.21, 0.5, 0.3);
    echo(s, 0.1, 0.2, 0.2);
    return finish_effect(s);
}

}  // namespace game
