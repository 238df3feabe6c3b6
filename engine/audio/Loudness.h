#pragma once
#include "engine/audio/Sound.h"

namespace engine {

// Integrated loudness in LUFS, the broadcast way: K-weighted mean square over 400 ms
// blocks a tenth of a second apart, gated at -70 LUFS and then 10 LU below the mean.
// A sound shorter than one block is measured as a single block of its own length, so a
// click has a loudness too. Channels are summed; silence reads kSilentLufs.
double integrated_lufs(const Sound& sound);

inline constexpr double kSilentLufs = -120.0;

}  // namespace engine
