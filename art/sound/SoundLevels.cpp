/*
 * Brings each recipe's sound to the loudness set for its kind. make_sound runs the recipe,
 * measures the part after the lead-in and applies one gain to the whole sound, so its inner
 * dynamics stay as composed.
 */
#include "art/sound/SoundLevels.h"

#include <cmath>
#include <string_view>

#include "art/sound/RecipeKit.h"
#include "engine/audio/Loudness.h"
#include "engine/audio/Mixing.h"

namespace game {

LoudnessTarget loudness_target(SoundKind kind) {
    switch (kind) {
        case SoundKind::ui: return {-21.0, 1.0};
        case SoundKind::feedback: return {-19.0, 1.0};
        case SoundKind::ambience: return {-24.0, 1.0};
        case SoundKind::moment: return {-16.5, 1.0};
        case SoundKind::music: return {-22.0, 1.0};
        case SoundKind::music_layer: return {-25.0, 1.0};
    }
    // Reached only by a value outside the enum; a new kind needs its own case above.
    return {-20.0, 1.0};
}

double lead_in_seconds(const SoundRecipe& recipe) {
    // Ore clinks come several a second and start at once; music has no lead-in.
    if (recipe.music() || std::string_view(recipe.name) == "Mining") return 0.0;
    return recipe::kLeadIn;
}

double heard_loudness(const engine::Sound& sound, const SoundRecipe& recipe) {
    // Counted in frames, then multiplied by the channels to index samples; the cap keeps the start
    // within a sound shorter than its lead-in.
    const std::size_t skip = std::min(sound.frames_for(lead_in_seconds(recipe)), sound.frame_count());
    const auto& s = sound.samples();
    const auto from = s.begin() + static_cast<std::ptrdiff_t>(skip * static_cast<std::size_t>(sound.channels()));
    return engine::integrated_lufs(engine::Sound(sound.sample_rate(), sound.channels(), {from, s.end()}));
}

engine::Sound make_sound(const SoundRecipe& recipe) {
    engine::Sound s = recipe.make();
    const double now = heard_loudness(s, recipe);
    // A silent sound is left alone, as its gain would be enormous. A ui sound measured at -15 gets
    // 10^(-6/20), about 0.5.
    if (now > engine::kSilentLufs)
        engine::scale(s, static_cast<float>(std::pow(10.0, (loudness_target(recipe.kind).lufs - now) / 20.0)));
    return s;
}

}  // namespace game
