#pragma once

namespace engine {

// At or below this level a bus is silent.
inline constexpr double kSilentDb = -60.0;

// Linear gain of a level in decibels: 0 dB is 1, -60 dB or less (or no number) is 0.
double db_to_gain(double db);
// SDL_mixer's 0..128 volume for a linear gain, rounded; gains above 1 stay at 128.
int mixer_volume(double gain);

}  // namespace engine
