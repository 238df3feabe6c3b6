#pragma once
#include "engine/audio/Sound.h"

namespace engine {

// One-pole filters, 6 dB per octave per pole; `poles` runs them in series for a steeper
// slope.
void low_pass(Sound& sound, double cutoff_hz, int poles = 1);
void high_pass(Sound& sound, double cutoff_hz, int poles = 1);
// Resonant band-pass whose centre glides exponentially from from_hz to to_hz over the
// sound; q around 1 is broad, 5 and up is a narrow, whistling band.
void band_pass_sweep(Sound& sound, double from_hz, double to_hz, double q);
// Feedback echo: repeats every delay_seconds, each `feedback` times the last, mixed in at
// `mix`. The sound grows to let the repeats ring out.
void echo(Sound& sound, double delay_seconds, double feedback, double mix);

}  // namespace engine
