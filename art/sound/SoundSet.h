#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/Sound.h"

namespace game {

struct SoundEntry {
    std::string name;
    engine::Sound sound;
    bool loop = false;
};

// How one sound is made, and its length, known without making it.
struct SoundRecipe {
    const char* name;
    engine::Sound (*make)();
    bool loop;
    std::size_t frames;  // at engine::Sound::kDefaultRate
    bool music;

    double seconds() const { return static_cast<double>(frames) / engine::Sound::kDefaultRate; }
};

// Every effect and music track of the game, synthesised, under the names callers use.
struct SoundSet {
    std::vector<SoundEntry> effects;
    std::vector<SoundEntry> music;

    const SoundEntry* find_effect(const std::string& name) const;
    const SoundEntry* find_music(const std::string& name) const;
};

// Every recipe, effects first, in the fixed order of the names below.
const std::vector<SoundRecipe>& sound_recipes();

// The names of the vocabulary, in a fixed order.
std::vector<std::string> effect_names();
std::vector<std::string> music_names();

// Synthesises everything; deterministic, and quick enough to run at every start-up.
SoundSet make_game_sounds();

}  // namespace game
