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

// What a sound is for, which decides how loud it is (SoundLevels.h).
enum class SoundKind {
    ui,           // presses, typing, notices
    feedback,     // what the game answers with: ore, coins, hits
    ambience,     // loops under a wait
    moment,       // a level, a discovery, a battle's end
    music,        // the tracks
    music_layer,  // a part a track adds at times, played in step with it
};

// How one sound is made, and its length, known without making it.
struct SoundRecipe {
    const char* name;
    engine::Sound (*make)();
    bool loop;
    std::size_t frames;  // at `rate`
    SoundKind kind;
    int rate = engine::Sound::kDefaultRate;
    // A music layer's track.
    const char* layer_of = nullptr;

    bool music() const { return kind == SoundKind::music || kind == SoundKind::music_layer; }
    double seconds() const { return static_cast<double>(frames) / rate; }
};

// Every effect and music track of the game, synthesised, under the names callers use.
struct SoundSet {
    std::vector<SoundEntry> effects;
    std::vector<SoundEntry> music;
    std::vector<SoundEntry> layers;  // parts that tracks add at times

    const SoundEntry* find_effect(const std::string& name) const;
    const SoundEntry* find_music(const std::string& name) const;
    const SoundEntry* find_layer(const std::string& name) const;
};

// Every recipe, effects first, in the fixed order of the names below.
const std::vector<SoundRecipe>& sound_recipes();
const SoundRecipe* find_recipe(const std::string& name);

// The names of the vocabulary, in a fixed order; music names only the tracks, not their layers.
std::vector<std::string> effect_names();
std::vector<std::string> music_names();

// Synthesises everything; deterministic, and quick enough to run at every start-up.
SoundSet make_game_sounds();

}  // namespace game
