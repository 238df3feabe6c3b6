#pragma once
#include "art/sound/SoundSet.h"

// The mix: how loud each kind of sound is, as integrated loudness, so that a press, a
// coin and a battle's end each sit where they should beside the music.
namespace game {

struct LoudnessTarget {
    double lufs;
    double tolerance;  // in LU either way
};

LoudnessTarget loudness_target(SoundKind kind);

// The silence an effect opens with, which the game skips when it plays it.
double lead_in_seconds(const SoundRecipe& recipe);
// Loudness of what the player hears of the sound: the part after its lead-in.
double heard_loudness(const engine::Sound& sound, const SoundRecipe& recipe);

// The recipe's sound, levelled to its kind.
engine::Sound make_sound(const SoundRecipe& recipe);

}  // namespace game
