#pragma once
#include "engine/audio/Sound.h"

namespace engine {

// Adds src into dst from at_seconds on, growing dst as needed. A mono source feeds both
// channels of a stereo target; a stereo source is averaged into a mono one.
void mix_into(Sound& dst, const Sound& src, double at_seconds, float gain = 1.0f);
void scale(Sound& sound, float gain);
// Scales so the loudest sample is `peak` (a silent sound stays silent).
void normalize(Sound& sound, float peak);
// The same sound after `seconds` of silence.
Sound with_lead_in(const Sound& sound, double seconds);
void fade_in(Sound& sound, double seconds);
void fade_out(Sound& sound, double seconds);
// Makes a seamless loop `loop_seconds` long: whatever rings on past the end is added
// back onto the start, as it would be when the loop repeats.
void fold_loop(Sound& sound, double loop_seconds);

}  // namespace engine
